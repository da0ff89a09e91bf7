/*
 * Checks how the board's links to perks, hero, arena and saved data behave when nothing is
 * installed, when an implementation is installed, and when one is replaced while the board still
 * listens to it. The first tests run on the bare engine with the seams emptied, so Get answers
 * with the defaults. The later ones use the full board and swap implementations through Install,
 * where the last shared_ptr to go also takes its event away.
 */
#include <gtest/gtest.h>
#include "game/board/BoardSeams.h"
#include "game/progression/PlayerData.h"
#include "support/EngineFixture.h"
#include "tests/game/board/BoardFixture.h"

namespace tl {
namespace {

using test::BoardTest;

// The seams with nothing installed: the board keeps going on neutral answers.
class BoardSeamsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Seams are reached through static calls, so what another test installed could otherwise
        // still answer here.
        UninstallBoardSeams();
    }
    void TearDown() override {
        UninstallBoardSeams();
        EngineTest::TearDown();
    }
};

TEST_F(BoardSeamsTest, AnUnprovidedSeamAnswersNeutrallyAndSaysSoOncePerName) {
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"resetPerks", [] { BoardPerks::Get().ResetPerks(); }},
        {"weaponPerkCount", [] { EXPECT_EQ(BoardPerks::Get().WeaponPerkCount(), 0); }},
        {"passGoMultiplier", [] { EXPECT_FALSE(BoardPerks::Get().PassGoMultiplier()); }},
        {"hoarderMultiplier", [] { EXPECT_FALSE(BoardPerks::Get().HoarderMultiplier()); }},
        {"perksUpdatedEvent", [] { EXPECT_EQ(BoardPerks::Get().PerksUpdated(), nullptr); }},
        {"health", [] { EXPECT_EQ(BoardHero::Get().Health(), 0.f); }},
        {"maxHealth", [] { EXPECT_EQ(BoardHero::Get().MaxHealth(), 0.f); }},
        {"shieldValue", [] { EXPECT_EQ(BoardHero::Get().ShieldValue(), 0.f); }},
        {"increaseHealth", [] { BoardHero::Get().IncreaseHealth(0.2f); }},
        {"hasActivePickups", [] { EXPECT_FALSE(BoardArena::Get().HasActivePickups()); }},
        {"initLevelAssets", [] { BoardLevelAssets::Get().InitLevelAssets(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both calls must give the same neutral answer, but only the first may log. Each name is
        // counted on its own, so one missing link does not silence the others.
        c.call();
        c.call();
        EXPECT_EQ(log->CountExact(std::string("Board link not connected: ") + c.name), 1);
    }
}

TEST_F(BoardSeamsTest, AMissingArenaIsAnErrorEveryTime) {
    // Callers get null here and must check it before subscribing. Two calls log two errors, unlike
    // the once-per-name notices of the other links.
    EXPECT_EQ(BoardArena::Get().AllEnemiesDied(), nullptr);
    EXPECT_EQ(BoardArena::Get().AllEnemiesDied(), nullptr);
    EXPECT_EQ(log->CountExact("Could not find singleton of type: tl::EnemyController"), 2);
}

TEST_F(BoardSeamsTest, TheSavedDataDefaultsToThePlayersOwn) {
    BoardPlayerData& data = BoardPlayerData::Get();
    data.SetCoins(7);
    data.AddCoins(5);
    EXPECT_EQ(data.Coins(), 12);
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Coins), 12);
    data.SetSoundEnabled(true);
    EXPECT_TRUE(PlayerData::Settings::SoundEnabled.value());
    // Saved data needs no installation: its default reads and writes PlayerData itself, so nothing
    // is reported as missing.
    EXPECT_EQ(log->Count("not connected"), 0);
}

// An implementation overrides what it provides; the rest stays the default.
TEST_F(BoardSeamsTest, AnInstalledSeamAnswersAndTheRestStaysDefault) {
    struct Weapons : BoardPerks {
        int WeaponPerkCount() override { return 4; }
    };
    BoardPerks::Install(std::make_shared<Weapons>());
    EXPECT_EQ(BoardPerks::Get().WeaponPerkCount(), 4);
    BoardPerks::Get().ResetPerks();
    // This has to come before the override is removed, as it shows that the installed answer never
    // reached the default.
    EXPECT_FALSE(log->Contains("weaponPerkCount"));
    EXPECT_TRUE(log->Contains("Board link not connected: resetPerks"));
    // Installing null brings the default back, so the count drops from 4 to 0.
    BoardPerks::Install(nullptr);
    EXPECT_EQ(BoardPerks::Get().WeaponPerkCount(), 0);
}

// A subsystem replaced (or torn down) while the board listens to one of its events: the board
// must neither keep waiting on it nor touch it afterwards.
struct ShortLivedArena : test::RunFixture {
    // The event is a member, so it dies with the last shared_ptr to its owner. That is what lets
    // the tests end it while a listener remains.
    Event<> died;
    Event<>* AllEnemiesDied() override { return &died; }
};
struct ShortLivedPerks : test::RunFixture {
    Event<> updated;
    Event<>* PerksUpdated() override { return &updated; }
};

TEST_F(BoardTest, AFightWhoseArenaIsGoneNoLongerHoldsTheTile) {
    BoardTile* tile = board->Tile(7);
    tile->tileType = TileType::Combat;
    // The seam is given the only reference, so the next Install destroys this arena. Its event
    // never fires, and the tile must notice by itself that there is nothing left to wait for.
    BoardArena::Install(std::make_shared<ShortLivedArena>());
    tile->LandedOnTile();
    ASSERT_TRUE(tile->IsWaitingForCombat());
    BoardArena::Install(runOwner);  // the old arena and its event are gone
    EXPECT_FALSE(tile->IsWaitingForCombat());
    tile->LandedOnTile();  // subscribes afresh, after dropping the lapsed one
    EXPECT_TRUE(tile->IsWaitingForCombat());
    // The log line proves that the second landing subscribed to the new arena's event.
    run.allEnemiesDied.Invoke();
    EXPECT_TRUE(log->Contains("Combat complete, zoom out!"));
}

TEST_F(BoardTest, TheHeroOutlivesThePerksItListensTo) {
    PlayerMovement* hero = PlayerMovement::Instance();
    auto perks = std::make_shared<ShortLivedPerks>();
    perks->health = 30;
    BoardPerks::Install(perks);
    // One object stands behind both seams. Both must be replaced and the local pointer reset
    // before its event is really gone.
    BoardHero::Install(perks);
    // Switching the hero off and on makes it drop its subscription and take a new one from
    // whatever perks are installed now.
    hero->gameObject()->SetActive(false);
    hero->gameObject()->SetActive(true);  // listens to the new perks' updates
    ASSERT_TRUE(perks->updated.HasSubscribers());
    BoardPerks::Install(runOwner);
    BoardHero::Install(runOwner);
    perks.reset();
    hero->gameObject()->SetActive(false);  // must not reach the gone event
    hero->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(PlayerMovement::Instance(), hero);
}

}  // namespace
}  // namespace tl
