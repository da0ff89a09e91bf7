#pragma once
// A headless engine with physics, the shipped perk catalogue and the hero's and rock's content,
// a fresh in-memory store, and target dummies: enemies reduced to what the hero sees (a body
// on the enemy layer, health, the weapon-hit rule, joining the active list when started).
#include <gtest/gtest.h>
#include <vector>
#include "engine/core/ContentReader.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/assets/GameAssets.h"
#include "game/hero/CombatLayers.h"
#include "game/hero/Damageable.h"
#include "game/hero/HeroContent.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/WeaponHit.h"
#include "game/perks/PlayerPerks.h"
#include "game/pools/ObjectPool.h"
#include "../perks/PerksFixture.h"

namespace tl::test {

class Dummy : public Damageable {
public:
    float health = 3;
    std::vector<float> hits;       // final damage of each hit
    std::vector<bool> weaponHits;
    int stuns = 0;
    bool dead = false;
    struct Debuff {
        DebuffType type;
        float duration, frequency, damage, damageMult;
        int stackMax;
    };
    std::vector<Debuff> debuffs;
    struct Push {
        Vec3 direction;
        float distance, duration;
    };
    std::vector<Push> pushes;

    void Hit(float damage, bool weaponAttack, bool /*isDot*/) override {
        if (dead) return;
        if (weaponAttack) damage = WeaponHit::Resolve(damage, *this).damage;
        hits.push_back(damage);
        weaponHits.push_back(weaponAttack);
        health -= damage;
        if (health <= 0) {
            dead = true;
            LeaveActive();
            GameObject::Destroy(gameObject(), 0.5f);
        }
    }
    void Stun(float) override { ++stuns; }
    void AddStackingDOTDebuff(DebuffType type, float duration, float frequency, float damage, float damageMult,
                              int stackMax) override {
        debuffs.push_back({type, duration, frequency, damage, damageMult, stackMax});
    }
    void Knockback(const Vec3& direction, float distance, float duration) override {
        pushes.push_back({direction, distance, duration});
    }
    bool IsDead() const override { return dead; }

protected:
    void OnEnable() override { JoinActive(); }
    void OnDisable() override { LeaveActive(); }
};

class HeroTest : public PerksTest {
protected:
    void SetUp() override {
        PerksTest::SetUp();
        engine->AddModule<PhysicsModule>();
        LoadShipped();
        RegisterPerkTemplates();
        PlayerHealth::Install();
        PlayerHealth::ResetHealth = true;
        PlayerHealth::talentMaxHealth = 0;
        ContentProblems problems;
        std::vector<TemplateRef> templates;
        CheckPoolContent(problems, templates);
        ASSERT_TRUE(LoadGameAssets(problems)) << problems.First();  // its templates are the board's
        CheckHeroContent(problems);
        RegisterPoolTemplates();
        RegisterHeroTemplates();
        // The pickup the pool lends is the arena's, checked with the arena's templates.
        std::erase_if(templates, [](const TemplateRef& t) { return t.name.starts_with("Arena/"); });
        Resources::CheckTemplates(templates, problems);
        ASSERT_TRUE(problems.empty()) << problems.First();
        perks = PlayerPerks::Instance();
        ASSERT_NE(perks, nullptr);
        PlayerController::showGameOverLost = [this] { ++gameOvers; };
        PlayerController::registeredEnemyCount = nullptr;
    }
    void TearDown() override {
        PlayerController::showGameOverLost = nullptr;
        PlayerController::registeredEnemyCount = nullptr;
        PlayerPerks::recomputeHeroHealth = nullptr;
        PerksTest::TearDown();
        Resources::ClearTemplates();
        Resources::ClearAssets();
    }

    // A started dummy (a Dummy or a kind of it) at `pos` with a capsule reaching the floor.
    template <typename D = Dummy>
    D* AddEnemy(const Vec3& pos, float health = 3) {
        GameObject* go = GameObject::Create("Enemy");
        go->SetLayer(combat_layers::kEnemy);
        go->node().SetPosition(pos);
        go->AddComponent<Rigidbody>()->SetKinematic(true);  // already built: the field alone is too late
        auto* col = go->AddComponent<CapsuleCollider>();
        col->radius = 0.5f;
        col->height = 2;
        col->center = {0, 1, 0};
        col->Rebuild();  // live already: the fields alone would leave it centred on the feet
        auto* d = go->AddComponent<D>();
        d->health = health;
        return d;
    }
    // The fighting hero at the origin, started.
    PlayerController* AddHero(bool start = true) {
        GameObject* go = Resources::Instantiate("Hero/Player");
        EXPECT_NE(go, nullptr);
        if (start) PlayerController::StartArena();
        return go ? go->GetComponent<PlayerController>() : nullptr;
    }
    static int Coins() { return PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins); }
    // Physics steps of 0.02 s: frames of 1/60 s until `steps` more have run.
    void Steps(int steps) {
        const float until = Time::fixedTime() + 0.02f * static_cast<float>(steps) - 0.001f;
        while (Time::fixedTime() < until) Frames(1);
    }

    PlayerPerks* perks = nullptr;
    int gameOvers = 0;
};

}  // namespace tl::test
