// The thrown weapons besides the rock on the real engine: each hits the nearest enemy and pays a
// coin for its weapon hits, and each perk upgrade changes the throw as it says (the spear's
// pierce, damage and bleed; the blow pipe's damage, speed and poison); the shuriken bounces
// from enemy to enemy.
#include <set>
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "game/hero/BlowPipe.h"
#include "game/hero/Shuriken.h"
#include "game/hero/Spear.h"
#include "game/perks/PerkIds.h"
#include "game/perks/Perks.h"
#include "HeroFixture.h"

namespace tl::test {
namespace {

class RangedWeaponTest : public HeroTest {
protected:
    // The hero with the weapon of `perkIds`' first perk, taken through the run's perks.
    PlayerController* HeroWithPerks(const std::vector<const char*>& perkIds, bool start = true) {
        Perks::ResetPerks();
        for (const char* id : perkIds) Perks::SelectedPerk(id);
        perks->OnPerksChanged();
        PlayerController* hero = AddHero(start);
        hero->OnPerksChanged();
        return hero;
    }
    template <typename T>
    T* Weapon(PlayerController* hero) {
        return hero->gameObject()->GetComponentInChildren<T>();
    }
};

// Every throw copies its projectile's template: the copies of one kind share a single mesh of
// the kind's size (the first copy's going leaves it to the others), each kind its own.
TEST_F(RangedWeaponTest, CopiesOfAProjectileShareOneMeshOfTheirKind) {
    struct Kind {
        const char* path;
        std::vector<Vec3> sizes;  // of the root's mesh, then of the children's (a faceted sphere's a little less)
    };
    const Kind kinds[] = {
        {"Weapons/RockProjectile", {Vec3(0.44f)}},
        {"Weapons/RockShard", {Vec3(0.24f)}},
        {"Weapons/SpearProjectile", {{0.08f, 0.08f, 1.4f}}},
        {"Weapons/ShurikenProjectile", {{0.5f, 0.04f, 0.12f}, {0.12f, 0.04f, 0.5f}}},
        {"Weapons/BlowPipeDart", {{0.06f, 0.06f, 0.5f}}},
    };
    auto meshesOf = [](GameObject* go) {
        std::vector<std::shared_ptr<Mesh>> out;
        for (const MeshRenderer* r : go->GetComponentsInChildren<MeshRenderer>()) out.push_back(r->mesh());
        return out;
    };
    std::set<const Mesh*> seen;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.path);
        GameObject* first = Resources::Instantiate(kind.path, Vec3(0, -20, 0), math::Identity());
        GameObject* second = Resources::Instantiate(kind.path, Vec3(0, -20, 0), math::Identity());
        ASSERT_TRUE(first && second);
        const auto meshes = meshesOf(first);
        ASSERT_EQ(meshes.size(), kind.sizes.size());
        EXPECT_EQ(meshesOf(second), meshes);
        for (size_t i = 0; i < meshes.size(); ++i) {
            EXPECT_NEAR(glm::distance(meshes[i]->bounds().size(), kind.sizes[i]), 0.f, 0.025f) << i;
            EXPECT_TRUE(seen.insert(meshes[i].get()).second) << "a mesh of another kind";
        }
        GameObject::DestroyImmediate(first);
        GameObject* third = Resources::Instantiate(kind.path, Vec3(0, -20, 0), math::Identity());
        EXPECT_EQ(meshesOf(third), meshes);
        EXPECT_EQ(meshesOf(second)[0]->vertexCount(), meshes[0]->vertexCount());
        GameObject::DestroyImmediate(second);
        GameObject::DestroyImmediate(third);
    }
}

TEST_F(RangedWeaponTest, TheSpearTakesThePerksDamageAndHitsTheNearestEnemyForACoin) {
    PlayerController* hero = HeroWithPerks({PerkIds::Spear});
    WeaponSpear* spear = Weapon<WeaponSpear>(hero);
    ASSERT_NE(spear, nullptr);
    EXPECT_FLOAT_EQ(spear->baseDamage, 8);  // "Spear" damage at level 0
    Dummy* far = AddEnemy({-4, 0, 4}, 100);
    Dummy* near = AddEnemy({0, 0, 4}, 100);
    const int coins = Coins();
    ASSERT_TRUE(FramesUntil([&] { return !near->hits.empty(); }, 60));
    EXPECT_FLOAT_EQ(near->hits[0], 8);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_GE(Coins(), coins + 1);
    EXPECT_TRUE(near->debuffs.empty());  // no bleed without its perk
}

// Three in a line ahead: the spear runs through as many as its pierce count, each once.
TEST_F(RangedWeaponTest, ASpearPiercesItsCountOfEnemiesOnceEachAndIsGone) {
    struct Case {
        std::vector<const char*> perkIds;
        std::vector<size_t> hits;  // per enemy, nearest first
        float damage;
    };
    const Case cases[] = {
        {{PerkIds::Spear}, {1, 0, 0}, 8},
        {{PerkIds::Spear, PerkIds::SpearPierce}, {1, 1, 0}, 8},  // "Long Spear": 2
        {{PerkIds::Spear, PerkIds::SpearDamage}, {1, 0, 0}, 16},  // doubled
    };
    for (const Case& c : cases) {
        PlayerController* hero = HeroWithPerks(c.perkIds, false);  // only the throw below flies
        WeaponSpear* spear = Weapon<WeaponSpear>(hero);
        ASSERT_NE(spear, nullptr);
        std::vector<Dummy*> line{AddEnemy({0, 0, 3}, 100), AddEnemy({0, 0, 6}, 100), AddEnemy({0, 0, 9}, 100)};
        Frames(1);
        spear->Throw({0, 0, 3});
        Steps(70);  // 15 units at 14 per second, and some
        EXPECT_EQ(spear->LiveProjectileCount(), 0);
        for (size_t i = 0; i < line.size(); ++i) {
            ASSERT_EQ(line[i]->hits.size(), c.hits[i]) << i;
            if (!line[i]->hits.empty()) {
                EXPECT_FLOAT_EQ(line[i]->hits[0], c.damage);
            }
        }
        GameObject::DestroyImmediate(hero->gameObject());
        for (Dummy* d : line) GameObject::DestroyImmediate(d->gameObject());
        Frames(1);
    }
}

TEST_F(RangedWeaponTest, TheBarbedSpearBleedsAtTheBleedPerksLowestValuesUnlessTheHeroBleedsAlready) {
    for (bool generalBleed : {false, true}) {
        PlayerController* hero = HeroWithPerks({PerkIds::Spear, PerkIds::SpearBleed}, false);
        if (generalBleed) perks->bleed.hasBleed = true;
        Dummy* enemy = AddEnemy({0, 0, 3}, 100);
        Frames(1);
        Weapon<WeaponSpear>(hero)->Throw({0, 0, 3});
        ASSERT_TRUE(FramesUntil([&] { return !enemy->hits.empty(); }, 60));
        if (generalBleed) {
            EXPECT_TRUE(enemy->debuffs.empty());
        } else {
            ASSERT_EQ(enemy->debuffs.size(), 1u);
            const Dummy::Debuff& b = enemy->debuffs[0];
            EXPECT_EQ(b.type, Damageable::DebuffType::Bleed);
            EXPECT_FLOAT_EQ(b.duration, perks->bleed.minDuration);
            EXPECT_FLOAT_EQ(b.frequency, perks->bleed.minFrequency);
            EXPECT_FLOAT_EQ(b.damage, 8);
            EXPECT_FLOAT_EQ(b.damageMult, perks->bleed.minDamageMultiplier);
            EXPECT_EQ(b.stackMax, perks->bleed.minStacks);
            EXPECT_GT(b.duration, 0);
        }
        GameObject::DestroyImmediate(hero->gameObject());
        GameObject::DestroyImmediate(enemy->gameObject());
        Frames(1);
    }
}

TEST_F(RangedWeaponTest, AShurikenWithTwoBouncesHitsThreeEnemiesAndOnlyTheFirstPaysACoin) {
    PlayerController* hero = AddHero(false);
    GameObject* go = Resources::Instantiate("Weapons/Shuriken", &hero->node());
    auto* shuriken = go ? go->GetComponent<WeaponShuriken>() : nullptr;
    ASSERT_NE(shuriken, nullptr);
    EXPECT_EQ(shuriken->bounces, 2);  // content/weapons/Shuriken.json
    // In a line; where it strikes the second, the third is nearer to it than the first.
    std::vector<Dummy*> line{AddEnemy({0, 0, 3}, 100), AddEnemy({0, 0, 7}, 100), AddEnemy({0, 0, 8.5f}, 100),
                             AddEnemy({0, 0, 12}, 100)};
    Frames(1);
    const int coins = Coins();
    shuriken->Throw({0, 0, 3});
    Steps(80);
    EXPECT_EQ(shuriken->LiveProjectileCount(), 0);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(line[i]->hits.size(), 1u) << i;
        EXPECT_FLOAT_EQ(line[i]->hits[0], shuriken->baseDamage);
        EXPECT_EQ(line[i]->weaponHits[0], i == 0) << i;  // the bounces hit plainly
    }
    EXPECT_TRUE(line[3]->hits.empty());  // no bounce left for it
    EXPECT_EQ(Coins(), coins + 1);
}

TEST_F(RangedWeaponTest, TheShurikenHasNoPerkAndIsNotGivenByOne) {
    PlayerController* hero = HeroWithPerks({PerkIds::Spear});
    EXPECT_EQ(Weapon<WeaponShuriken>(hero), nullptr);
    EXPECT_STREQ(WeaponShuriken().perkId(), "");
}

// "Blow Pipe" shoots for 3 every 0.8 s; "Hard Darts" (x1.25) multiplies at the shot and again at
// the strike; "Quick Breath" (x1.25) shortens the reload; "Poison Darts" poisons, one stack.
TEST_F(RangedWeaponTest, BlowPipeDartsHitTheNearestForACoinAndTheirPerksDoWhatTheySay) {
    struct Case {
        std::vector<const char*> perkIds;
        float damage, reload;
        bool poison;
    };
    const Case cases[] = {
        {{PerkIds::BlowPipe}, 3, 0.8f, false},
        {{PerkIds::BlowPipe, PerkIds::BlowPipeDamage}, 3 * 1.25f * 1.25f, 0.8f, false},
        {{PerkIds::BlowPipe, PerkIds::BlowPipeSpeed}, 3, 0.8f / 1.25f, false},
        {{PerkIds::BlowPipe, PerkIds::BlowPipePoison}, 3, 0.8f, true},
    };
    for (const Case& c : cases) {
        PlayerController* hero = HeroWithPerks(c.perkIds);
        WeaponBlowPipe* pipe = Weapon<WeaponBlowPipe>(hero);
        ASSERT_NE(pipe, nullptr);
        EXPECT_FLOAT_EQ(pipe->attackTimeBetween, c.reload);
        Dummy* far = AddEnemy({3, 0, 3}, 100);
        Dummy* near = AddEnemy({0, 0, 3}, 100);
        const int coins = Coins();
        ASSERT_TRUE(FramesUntil([&] { return !near->hits.empty(); }, 60));
        EXPECT_FLOAT_EQ(near->hits[0], c.damage);
        EXPECT_TRUE(far->hits.empty());
        EXPECT_GE(Coins(), coins + 1);
        if (c.poison) {
            ASSERT_EQ(near->debuffs.size(), 1u);
            const Dummy::Debuff& p = near->debuffs[0];
            EXPECT_EQ(p.type, Damageable::DebuffType::Poison);
            EXPECT_FLOAT_EQ(p.duration, 3);
            EXPECT_FLOAT_EQ(p.frequency, 0.5f);
            EXPECT_FLOAT_EQ(p.damage, 2);
            EXPECT_FLOAT_EQ(p.damageMult, 1);
            EXPECT_EQ(p.stackMax, 1);
        } else {
            EXPECT_TRUE(near->debuffs.empty());
        }
        GameObject::DestroyImmediate(hero->gameObject());
        for (Dummy* d : {far, near}) GameObject::DestroyImmediate(d->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace tl::test
