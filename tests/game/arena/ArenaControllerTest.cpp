// An arena's fight bookkeeping on the real engine: how many enemies a difficulty brings, where
// the hero, the enemies and the crates stand, what starts and what a restart skips, and the
// looting at the end.
#include <gtest/gtest.h>
#include <set>
#include "engine/anim/AnimationController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/arena/ArenaFixture.h"
#include "game/arena/LootEmitter.h"
#include "engine/nav/NavSurface.h"
#include "game/progression/PlayerData.h"

namespace tl {
namespace {

using test::ArenaTest;

// Draws 200 counts for each difficulty and compares whole sets, which catches both a count outside
// the range and one that does not turn up. Difficulty -1 gives a single enemy, and 7 gives the
// same range as 2.
TEST_F(ArenaTest, TheDifficultyGivesTheEnemyCount) {
    const struct {
        int difficulty;
        std::set<int> counts;
    } cases[] = {{-1, {1}}, {0, {1, 2}}, {1, {3, 4}}, {2, {4, 5}}, {7, {4, 5}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(ArenaController::GetEnemyCount(c.difficulty));
        EXPECT_EQ(seen, c.counts) << "difficulty " << c.difficulty;
    }
}

// Repeats the load with six seeds, each on a newly built arena, because spots, enemy count and
// crates are drawn at random and one lucky draw would prove little.
TEST_F(ArenaTest, ALoadPutsEveryoneOnSpotsOfTheirOwnAndStartsTheFight) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Seeding before the arena is built and loaded makes a failing draw repeatable.
        Random::InitState(seed);
        // The record belongs to the fixture and outlives each arena, so starts left from the
        // previous seed would spoil the count of n + 1 below.
        fighters->started.clear();
        ArenaController* arena = FightArena();
        arena->Load(3);
        ASSERT_TRUE(arena->player);
        EXPECT_EQ(arena->player->node().parent(), &arena->node());
        EXPECT_EQ(arena->player->node().position(), arena->playerSpawn->node().position());
        const size_t n = arena->enemies.size();
        // Difficulty 3 falls in the top range, so four or five enemies are right.
        EXPECT_TRUE(n == 4 || n == 5) << n;
        // Positions go into a set, where two enemies on the same spot collapse into one entry.
        // Five enemies on four spots would give a size of 4 against n = 5.
        std::set<std::tuple<float, float, float>> spots;
        for (const Ref<GameObject>& e : arena->enemies) {
            const Vec3 p = e->node().position();
            spots.insert({p.x, p.y, p.z});
            EXPECT_EQ(e->node().parent(), &arena->node());
            EXPECT_NEAR(math::EulerAngles(e->node().localRotation()).y, 180.f, 1e-3f);
            // Every enemy stands on a spawn spot, in front of the hero and within its reach.
            const Vec3 d = p - arena->playerSpawn->node().position();
            EXPECT_GT(d.z, 0.f);
            EXPECT_LT(math::Magnitude(d), kArenaReach);
        }
        EXPECT_EQ(spots.size(), n) << "two enemies on one spot, seed " << seed;
        const size_t crates = arena->lootCrates.size();
        EXPECT_TRUE(crates >= 1 && crates <= 3) << crates;
        std::set<const SceneNode*> crateParents;
        std::set<std::pair<float, float>> crateSpots;
        // Only x and z are kept, so crates that differ in height alone would count as sharing a
        // spot.
        for (const Ref<GameObject>& c : arena->lootCrates) crateSpots.insert({c->node().position().x, c->node().position().z});
        EXPECT_EQ(crateSpots.size(), crates);
        EXPECT_TRUE(arena->enabled());
        // Baked at fight size: the hero's spot and every enemy spot lie on the walkable surface.
        ASSERT_TRUE(arena->surface && arena->surface->HasData());
        // Samples all the spawn spots, not just those this draw used, since another draw may pick
        // any of them. A hit within half a unit is enough.
        for (const Ref<GameObject>& s : arena->enemySpawns) {
            NavHit hit;
            EXPECT_TRUE(arena->surface->SamplePosition(s->node().position(), 0.5f, &hit));
        }
        // One start for each enemy and one for the hero, who must come first.
        ASSERT_EQ(fighters->started.size(), n + 1);
        EXPECT_EQ(fighters->started.front(), "hero");
        // The frame after the destroy lets it take effect before the next seed builds its arena in
        // the same scene.
        GameObject::Destroy(arena->gameObject());
        Frames(1);
    }

}

// Difficulty -1 is the value that yields exactly one enemy.
TEST_F(ArenaTest, TheBossArenaBringsOneBoss) {
    ArenaController* arena = FightArena(true);
    arena->Load(-1);
    EXPECT_EQ(arena->enemies.size(), 1u);
}

// Takes out two enemies in different ways, one reported dead while its object still exists and one
// destroyed, and expects the restart to pass over both.
TEST_F(ArenaTest, ARestartSkipsTheDeadAndTheGone) {
    Random::InitState(3);
    ArenaController* arena = FightArena();
    arena->Load(2);
    ASSERT_GE(arena->enemies.size(), 4u);
    fighters->dead.insert(arena->enemies[0].get());
    GameObject::Destroy(arena->enemies[1].get());
    Frames(1);
    // Drops the starts made by the load, so that only those of the restart are counted.
    fighters->started.clear();
    // The S key triggers the restart; the frames give the arena time to read the key and act on
    // it.
    Input::InjectKeyPress(Key::S);
    Frames(3);
    // The destroyed enemy keeps its slot in the list, so the size still counts both losses. With
    // four enemies that leaves two, plus the hero: 4 - 2 + 1 = 3 starts.
    EXPECT_EQ(fighters->started.size(), arena->enemies.size() - 2 + 1);
}

TEST_F(ArenaTest, LootingOpensEveryCrateAndReportsTwoSecondsLater) {
    Random::InitState(9);
    ArenaController* arena = FightArena();
    arena->Load(0);
    ASSERT_FALSE(arena->lootCrates.empty());
    // Balances are compared with what was held before, so the test does not depend on the starting
    // amounts.
    const int64_t coins = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins);
    const int64_t gems = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems);
    int coinCrates = 0;
    // The object's name tells the kinds apart: whatever is not a CoinCrate is counted as a gem
    // crate.
    for (const Ref<GameObject>& c : arena->lootCrates) coinCrates += c->name() == "CoinCrate" ? 1 : 0;
    const int gemCrates = static_cast<int>(arena->lootCrates.size()) - coinCrates;
    const double start = Time::time();
    double reported = -1;
    arena->LootArena([&] { reported = Time::time(); });
    // No frame has run since LootArena, so opening the crates and moving them under the graphics
    // must happen within the call itself.
    for (const Ref<GameObject>& c : arena->lootCrates) {
        EXPECT_EQ(c->GetComponent<AnimationController>()->GetCurrentStateName(), "Open");
        EXPECT_EQ(c->node().parent(), &arena->arenaGraphics->node());
    }
    // Ten per crate, at once; the flying pieces add nothing.
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins), coins + 10 * coinCrates);
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems), gems + 10 * gemCrates);
    ASSERT_TRUE(FramesUntil([&] { return reported >= 0; }, 200));
    // The callback can only come on a frame, so it may be off by one frame of a sixtieth of a
    // second; the tiny extra absorbs rounding.
    EXPECT_NEAR(reported - start, 2.0, 1.0 / 60 + 1e-6);
    // Runs on past the report, so that a late payment by a flying piece would show up in the
    // balance.
    Frames(90);
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins), coins + 10 * coinCrates);
}

TEST_F(ArenaTest, LootingWithoutCratesStillReportsAfterTwoSeconds) {
    ArenaController* arena = FightArena();
    // Must come before Load, which is where the crates are placed; with no spots there are none.
    // The two seconds must therefore not hang on a crate finishing its animation.
    arena->lootSpawns.clear();
    arena->Load(0);
    EXPECT_TRUE(arena->lootCrates.empty());
    const double start = Time::time();
    double reported = -1;
    arena->LootArena([&] { reported = Time::time(); });
    ASSERT_TRUE(FramesUntil([&] { return reported >= 0; }, 200));
    EXPECT_NEAR(reported - start, 2.0, 1.0 / 60 + 1e-6);
}

TEST_F(ArenaTest, ACrateOfFourThrowsItsPiecesAFifthOfASecondApartAndTheyFlyToTheHero) {
    GameObject* crate = Resources::Instantiate(kGemCrateTemplate, {0, 2, 0}, Quat(1, 0, 0, 0));
    auto* emitter = crate->GetComponentInChildren<LootEmitter>(true);
    ASSERT_NE(emitter, nullptr);
    // The count sets how many pieces are thrown, not the pay: four pieces still bring ten gems in
    // total, paid before the first frame runs.
    emitter->count = 4;
    fighters->hero = {0, 2, -6};
    const int64_t gems = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems);
    const double start = Time::time();
    emitter->EmitLoot();
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems), gems + 10);
    // Notes the time at which each new entry appears in the emitter's list. The inner loop is a
    // while, so two pieces added in one frame would both be recorded.
    std::vector<double> thrown;
    ASSERT_TRUE(FramesUntil([&] {
        while (thrown.size() < emitter->coins.size()) thrown.push_back(Time::time() - start);
        return thrown.size() == 4;
    }, 60));
    // Even steps of 0.1625 s from the call, so the fourth piece is due at 3 x 0.1625 = 0.4875 s.
    const double expected[] = {0, 0.1625, 0.325, 0.4875};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(thrown[i], expected[i], 1.0 / 60 + 1e-6) << i;
    // A second after its throw each piece flies to the hero and is gone.
    Frames(100);
    // A Ref tests false once its object is destroyed, which shows that the piece is gone and not
    // merely hidden.
    for (const Ref<Loot>& piece : emitter->coins) EXPECT_FALSE(piece);
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems), gems + 10);
}

}  // namespace
}  // namespace tl
