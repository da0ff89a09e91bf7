#pragma once
// The smallest arena enemies can fight in: a root with a square floor on the ground layer
// (its top at y = 0) and a navigation surface baked over it.
#include <gtest/gtest.h>
#include "engine/nav/NavSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/CombatLayers.h"

namespace tl::test {

inline GameObject* MakeArenaFloor(float size, NavSurface** surfaceOut = nullptr) {
    GameObject* arena = GameObject::Create("Arena");
    GameObject* floor = GameObject::CreateChild(arena->node(), "Floor");
    floor->SetLayer(kLayerGround);
    floor->node().SetLocalPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {size, 1, size};
    auto* surface = arena->AddComponent<NavSurface>();
    EXPECT_TRUE(surface->BuildNavMesh());
    if (surfaceOut) *surfaceOut = surface;
    return arena;
}

}  // namespace tl::test
