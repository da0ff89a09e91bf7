/*
 * Registers a scene under the name "Demo" whose lambda fills the given scene with a camera, a
 * light and a box. The box's turning comes from a small component private to this file.
 */
#include "app/DemoScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Time.h"

namespace tl {

namespace {
class Spin : public Component {
protected:
    // The pose comes from the absolute time, not from a step added per frame, so the frame rate
    // doesn't change the turning speed: at time 2 the middle angle is 90.
    void Update() override { node().SetLocalRotation(math::Euler(20.f, Time::time() * 45.f, 0.f)); }
};
}  // namespace

void RegisterDemoScene() {
    SceneManager::RegisterScene("Demo", [](Scene& scene) {
        GameObject* cam = GameObject::Create("Main Camera", &scene);
        cam->node().SetPosition({0, 1.5f, -4});
        cam->node().LookAt({0, 0, 0});
        auto* camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0.53f, 0.81f, 0.92f, 1};

        GameObject* sun = GameObject::Create("Sun", &scene);
        sun->node().SetRotation(math::Euler(50, -30, 0));
        sun->AddComponent<Light>();

        GameObject* cube = GameObject::Create("Cube", &scene);
        auto material = std::make_shared<Material>();
        material->SetColor({1.f, 0.62f, 0.2f, 1});
        cube->AddComponent<MeshRenderer>(meshes::Box({1.4f, 1.4f, 1.4f}), material);
        cube->AddComponent<Spin>();
    });
}

}  // namespace tl
