#pragma once
// A small arena for enemy tests: the real engine headless with Bullet, the enemy kinds of
// content/enemies registered, an EnemyController in the scene, a floor, and a stand-in hero
// (a capsule on the "Player" layer, optionally with a second collider on its own body) that
// records every hit it takes.
#include <memory>
#include <string>
#include <vector>
#include "engine/core/ContentReader.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/enemies/CombatLayers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/enemies/EnemyLogic.h"
#include "game/enemies/EnemyLogicStates.h"
#include "game/rewards/Reward.h"
#include "support/EngineFixture.h"
#include "tests/game/enemies/ArenaFloor.h"

namespace tl::test {

struct HeroHit {
    float damage;
    Enemy* attacker;
};

class TestHero : public EnemyHero {
public:
    Ref<GameObject> hero;
    std::vector<HeroHit> hits;
    std::vector<float> healed;
    bool dead = false;
    int missingExperience = 0;

    bool Present() override { return static_cast<bool>(hero); }
    Vec3 Position() override { return hero ? hero->node().position() : Vec3(0); }
    bool IsDead() override { return dead; }
    GameObject* HeroObject() override { return hero.get(); }
    void Hit(float damage, Enemy* attacker) override { hits.push_back({damage, attacker}); }
    void Lifesteal(float amount) override { healed.push_back(amount); }
    int MissingExperienceToLevelUp() override { return missingExperience; }
};

class TestRewards : public EnemyRewards {
public:
    std::vector<Reward> pickups;
    void SpawnPickup(const Vec3&, const Reward& r) override { pickups.push_back(r); }
};

class EnemyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddModule<NavModule>();  // agents step before the bodies that follow them
        engine->AddModule<PhysicsModule>();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        ContentProblems problems;
        std::vector<TemplateRef> refs;
        LoadEnemyContent(problems, &refs);
        Resources::CheckTemplates(refs, problems);
        ASSERT_TRUE(problems.empty()) << problems.First();
        GameObject::Create("EnemyController")->AddComponent<EnemyController>();
        arena = MakeArenaFloor(40, &surface);
        hero = std::make_shared<TestHero>();
        rewards = std::make_shared<TestRewards>();
        EnemyHero::Install(hero);
        EnemyRewards::Install(rewards);
        MakeHero({0, 0, 0}, false);
    }
    void TearDown() override {
        EnemyHero::Install(nullptr);
        EnemyRewards::Install(nullptr);
        EngineTest::TearDown();
    }

    // The stand-in hero: a capsule body, and with `twoBodies` a second collider on a child with
    // its own body (both on the Player layer).
    GameObject* MakeHero(const Vec3& at, bool twoBodies) {
        if (GameObject* old = hero->hero.get()) GameObject::DestroyImmediate(old);
        GameObject* h = GameObject::Create("Hero");
        h->SetActive(false);  // its body is made kinematic from the start
        h->SetLayer(kLayerPlayer);
        h->node().SetPosition(at);
        auto* body = h->AddComponent<Rigidbody>();  // kinematic like the real hero's: not baked into the floor
        body->isKinematic = true;
        body->useGravity = false;
        auto* c = h->AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 1.2f;
        c->center = {0, 0.6f, 0};
        if (twoBodies) {
            GameObject* extra = GameObject::CreateChild(h->node(), "Shield");
            extra->SetLayer(kLayerPlayer);
            extra->node().SetLocalPosition({0, 0.6f, 0});
            extra->AddComponent<SphereCollider>()->radius = 0.5f;
        }
        h->SetActive(true);
        hero->hero = h;
        return h;
    }

    // An enemy of a content kind under the arena, started unless told otherwise.
    Enemy* Spawn(const std::string& kind, const Vec3& at, bool start = true) {
        GameObject* go = Resources::Instantiate(EnemyTemplateName(kind), at, math::Identity(), &arena->node());
        Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
        if (e && start) e->StartArena();
        return e;
    }

    // The name of the chain state the enemy is in ("" when none).
    static std::string Current(const Enemy& e) {
        const EnemyLogicStateBase* s = e.enemyLogic ? e.enemyLogic->currentState.get() : nullptr;
        return s ? s->gameObject()->name() : std::string();
    }

    // Runs fixed steps of the engine (0.02 s each at 60 fps frames) until `seconds` passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    GameObject* arena = nullptr;
    NavSurface* surface = nullptr;
    std::shared_ptr<TestHero> hero;
    std::shared_ptr<TestRewards> rewards;
};

}  // namespace tl::test
