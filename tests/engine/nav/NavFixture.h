#pragma once
// A small world for navigation tests: the real engine headless with the navigation module and
// physics, one fixed step per frame, floors and boxes as static colliders.
#include <algorithm>
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace tl::test {

class NavTest : public EngineTest {
protected:
    static constexpr double kStep = 0.02;  // one frame is one fixed step

    void SetUp() override {
        EngineTest::SetUp();
        PhysicsWorld::ResetSettings();
        engine->AddModule<NavModule>();  // as the game has them: agents move, then bodies follow
        engine->AddModule<PhysicsModule>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PhysicsWorld::ResetSettings();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kStep);
    }
    template <typename F> bool StepsUntil(F&& done, int maxSteps) {
        for (int i = 0; i < maxSteps; ++i) {
            if (done()) return true;
            engine->Frame(kStep);
        }
        return done();
    }

    // A static box collider whose top face is at `top` (centre x/z, size x/y/z).
    static GameObject* Box(const char* name, const Vec3& center, const Vec3& size, SceneNode* parent = nullptr) {
        GameObject* go = parent ? GameObject::CreateChild(*parent, name) : GameObject::Create(name);
        go->node().SetPosition(center);
        go->AddComponent<BoxCollider>()->size = size;
        go->GetComponent<BoxCollider>()->Rebuild();
        return go;
    }
    // A 20 x 20 floor with its top at y = 0 around `at`, with an optional 4 x 2 x 4 block in the middle.
    static GameObject* Arena(const char* name, const Vec3& at, bool block) {
        GameObject* root = GameObject::Create(name);
        root->node().SetPosition(at);
        Box("Floor", at + Vec3(0, -0.5f, 0), {20, 1, 20}, &root->node());
        if (block) Box("Block", at + Vec3(0, 1, 0), {4, 2, 4}, &root->node());
        return root;
    }
    static NavSurface* Bake(GameObject* root, const NavBakeParams& p = {}) {
        auto* s = root->AddComponent<NavSurface>(p);
        s->BuildNavMesh();
        return s;
    }
    static NavAgent* Agent(const char* name, const Vec3& at, const NavAgentParams& p = {}) {
        GameObject* go = GameObject::Create(name);
        go->node().SetPosition(at);
        return go->AddComponent<NavAgent>(p);
    }
    static float Flat(const Vec3& a, const Vec3& b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }
};

}  // namespace tl::test
