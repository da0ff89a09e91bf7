#pragma once
// The fighting hero on a baked island floor: a 20 x 20 floor with its top at y = 0 and its
// navigation mesh, the hero's content and target dummies (HeroFixture), and a walking hero.
#include "engine/input/Input.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavSurface.h"
#include "game/joystick/HeroMover.h"
#include "../hero/HeroFixture.h"

namespace tl::test {

class HeroMoverTest : public HeroTest {
protected:
    // Where the walkable floor ends: the 10 of the half floor less the hero's radius, which
    // the bake rounds up to whole cells (0.6), less the border cell (0.2).
    static constexpr float kEdge = 9.2f;

    void SetUp() override {
        HeroTest::SetUp();
        engine->AddModule<NavModule>();
        // A 20 x 20 floor with its top at y = 0, baked as the island's mesh would be.
        GameObject* ground = GameObject::Create("Island");
        GameObject* floor = GameObject::CreateChild(ground->node(), "Floor");
        floor->node().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
        floor->GetComponent<BoxCollider>()->Rebuild();
        ASSERT_TRUE(ground->AddComponent<NavSurface>()->BuildNavMesh());
    }
    void TearDown() override {
        HeroMover::inputBlocked = nullptr;
        HeroTest::TearDown();
    }
    PlayerController* Walker(const Vec3& at) {
        PlayerController* hero = AddHero();
        hero->node().SetPosition(at);
        hero->gameObject()->AddComponent<HeroMover>();
        return hero;
    }
    static void Keys(std::initializer_list<Key> keys, bool down) {
        for (Key k : keys) Input::InjectKey(k, down);
    }
};

}  // namespace tl::test
