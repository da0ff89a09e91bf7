#pragma once
// Small scene helpers shared by the render tests.
#include <memory>
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl::test {

// A main camera at `pos` looking at `target`.
inline Camera* MakeCamera(const Vec3& pos, const Vec3& target = {0, 0, 0}) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->node().SetPosition(pos);
    go->node().LookAt(target);
    return go->AddComponent<Camera>();
}

inline MeshRenderer* MakeBox(const Vec3& pos, std::shared_ptr<Material> mat = nullptr, const char* name = "Box") {
    GameObject* go = GameObject::Create(name);
    go->node().SetPosition(pos);
    return go->AddComponent<MeshRenderer>(meshes::Box(), mat ? mat : std::make_shared<Material>("Lit"));
}

}  // namespace tl::test
