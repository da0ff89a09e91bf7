#include <gtest/gtest.h>
#include "game/board/BoardSeams.h"
#include "game/progression/PlayerData.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// The seams with nothing installed: the board keeps going on neutral answers.
class BoardSeamsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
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
        c.call();
        c.call();
        EXPECT_EQ(log->CountExact(std::string("Board link not connected: ") + c.name), 1);
    }
}

TEST_F(BoardSeamsTest, AMissingArenaIsAnErrorEveryTime) {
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
    EXPECT_FALSE(log->Contains("weaponPerkCount"));
    EXPECT_TRUE(log->Contains("Board link not connected: resetPerks"));
    BoardPerks::Install(nullptr);
    EXPECT_EQ(BoardPerks::Get().WeaponPerkCount(), 0);
}

}  // namespace
}  // namespace tl
