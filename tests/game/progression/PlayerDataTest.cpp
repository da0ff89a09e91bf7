// The saved player data: currencies, settings, levels, talent cards and unlocked perks.
#include <gtest/gtest.h>

#include <limits>

#include "ProgressionFixture.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/progression/CurrencyMath.h"
#include "game/progression/PlayerData.h"

namespace tl {
namespace {

using Currency = PlayerData::Currency;
constexpr int kMax = std::numeric_limits<int32_t>::max();
constexpr int kMin = std::numeric_limits<int32_t>::min();

// Counts the general change event alongside each test, so a test can check both what was stored
// and how often it was announced.
class PlayerDataTest : public test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The handler captures this fixture, while the event is static and outlives it. TearDown
        // has to unsubscribe, or a later change would call into a destroyed object.
        sub = PlayerData::OnValueChanged.Subscribe([this] { ++changes; });
    }
    void TearDown() override {
        PlayerData::OnValueChanged.Unsubscribe(sub);
        // The provider is static as well; left in place it would give later tests default perks
        // they don't expect.
        PlayerData::UnlockedPerks::SetDefaultProvider(nullptr);
        ProgressionTest::TearDown();
    }
    int changes = 0;
    SubscriptionId sub = 0;
};

TEST_F(PlayerDataTest, CurrencyListGrowsOneEntryPerCurrencyOnFirstChange) {
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), 0);
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), 0);
    // Both reads returned 0 without adding entries, so looking at a balance never creates a save.
    EXPECT_EQ(Stored("currencyContainers"), "<absent>");

    // Even a change by 0 adds the currency's entry and announces it.
    Currency::ModifyCurrencyAmount(CurrencyType::Coins, 0);
    EXPECT_EQ(Stored("currencyContainers"), R"({"list":[{"currencyType":0,"amount":0}]})");
    EXPECT_EQ(changes, 1);
    Currency::ModifyCurrencyAmount(CurrencyType::Gems, 250);
    EXPECT_EQ(Stored("currencyContainers"),
              R"({"list":[{"currencyType":0,"amount":0},{"currencyType":1,"amount":250}]})");
    Currency::SetCurrencyAmount(CurrencyType::Coins, 40);
    // 40 - 70 gives -30, with no floor at zero. This is the fourth write since the start, which
    // the count below confirms.
    Currency::ModifyCurrencyAmount(CurrencyType::Coins, -70);
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Coins), -30) << "balances may go negative";
    EXPECT_EQ(changes, 4);
}

TEST_F(PlayerDataTest, CurrencySumsSaturateAtTheIntLimits) {
    // The amount added is 64 bits wide, and the largest and smallest of these would overflow even
    // a 64-bit sum with the start value. The limit therefore has to hold before or during the
    // addition. The case kMax + kMin gives -1, which shows that large operands alone don't cause
    // clamping.
    const struct {
        int start;
        int64_t add;
        int expected;
    } cases[] = {
        {kMax - 1, 5, kMax},
        {kMin + 1, -5, kMin},
        {kMax, kMax, kMax},
        {kMin, std::numeric_limits<int64_t>::min(), kMin},
        {10, std::numeric_limits<int64_t>::max(), kMax},
        {kMax, kMin, -1},
        {-5, 3, -2},
    };
    for (const auto& c : cases) {
        Currency::SetCurrencyAmount(CurrencyType::Gems, c.start);
        Currency::ModifyCurrencyAmount(CurrencyType::Gems, c.add);
        EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), c.expected) << c.start << " + " << c.add;
    }
}

// Gems written in another plain form stay the player's gems, and the next coin write keeps them.
TEST_F(PlayerDataTest, GemsWrittenInAnotherFormSurviveTheNextCoinWrite) {
    // A fraction of zero, a quoted number and an exponent all read as whole numbers, and values
    // beyond the int range stop at its limits.
    const struct {
        const char* gems;
        int expected;
    } cases[] = {
        {"56.0", 56}, {R"("12")", 12}, {"99999999999", kMax}, {"-99999999999", kMin}, {"5e2", 500},
    };
    for (const auto& c : cases) {
        Fresh();
        Prefs::Store().SetString("PlayerData:currencyContainers",
                                 std::string(R"({"list":[{"currencyType":0,"amount":3},{"currencyType":1,"amount":)") +
                                     c.gems + "}]}");
        ScopedLogCapture log;
        EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), c.expected) << c.gems;
        // A coin change writes the whole list back, so a gem amount misread as 0 would be lost at
        // this point. Coins go from 3 to 13 and the gems are stored in plain form.
        Currency::ModifyCurrencyAmount(CurrencyType::Coins, 10);
        EXPECT_EQ(Stored("currencyContainers"),
                  R"({"list":[{"currencyType":0,"amount":13},{"currencyType":1,"amount":)" +
                      std::to_string(c.expected) + "}]}")
            << c.gems;
        EXPECT_TRUE(log->records.empty()) << c.gems << ": " << (log->records.empty() ? "" : log->records[0].msg);
    }
}

// A list that can't be read at all shows the default, but its text outlives the next write.
TEST_F(PlayerDataTest, AnUnreadableCurrencyListIsKeptBeforeTheNextCoinWrite) {
    const std::string saved = R"({"list":[{"currencyType":1,"amount":250},{"currencyType":0,"amount":"lots"}]})";
    Prefs::Store().SetString("PlayerData:currencyContainers", saved);
    ScopedLogCapture log;
    // The gem entry is valid, but the bad coin entry makes the whole list unreadable, so the 250
    // gems read as 0. A half-read list is never used.
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), 0);
    // The bracketed index counts from zero, so [1] is the second entry.
    EXPECT_EQ(log->CountExact("Could not read saved value PlayerData:currencyContainers (list: [1]: amount: expected an "
                              "integer, found \"lots\"); kept its text under "
                              "PlayerData:currencyContainers.unreadable and using the default"),
              1);
    Currency::ModifyCurrencyAmount(CurrencyType::Coins, 10);
    // The write starts from the empty default, so only the 10 new coins are here. The 250 gems
    // survive only in the kept copy.
    EXPECT_EQ(Stored("currencyContainers"), R"({"list":[{"currencyType":0,"amount":10}]})");
    EXPECT_EQ(Stored("currencyContainers.unreadable"), saved);
}

TEST_F(PlayerDataTest, FloatProductsClampToTheIntRange) {
    // The fraction is dropped toward zero: 15.5 gives 15 and -2.9 gives -2. NaN fits neither
    // limit, because its comparisons are false, so it needs its own result of 0.
    EXPECT_EQ(ClampToInt(10 * 1.55), 15);
    EXPECT_EQ(ClampToInt(-2.9), -2);
    EXPECT_EQ(ClampToInt(1e12), kMax);
    EXPECT_EQ(ClampToInt(-1e12), kMin);
    EXPECT_EQ(ClampToInt(std::numeric_limits<double>::infinity()), kMax);
    EXPECT_EQ(ClampToInt(std::nan("")), 0);
}

TEST_F(PlayerDataTest, SettingsAndLevelsUseTheirKeysAndDefaults) {
    EXPECT_TRUE(PlayerData::Settings::SoundEnabled.value());
    EXPECT_TRUE(PlayerData::Settings::MusicEnabled.value());
    EXPECT_TRUE(PlayerData::Settings::VibrateEnabled.value());
    EXPECT_EQ(PlayerData::Levels::SelectedLevelIdx.value(), 0);
    EXPECT_EQ(changes, 0) << "reads announce nothing";

    PlayerData::Settings::SoundEnabled.value(false);
    PlayerData::Settings::MusicEnabled.value(false);
    PlayerData::Settings::VibrateEnabled.value(false);
    PlayerData::Levels::SelectedLevelIdx.value(2);
    PlayerData::Levels::FailedTriesOnLevel.value(1);
    PlayerData::Levels::BestSurvivedTime.value(61.5f);
    // Settings and levels share the one event: six writes, six announcements, without any
    // per-setting signal here.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:soundEnabled", -1), 0);
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:musicEnabled", -1), 0);
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:vibrateEnabled", -1), 0);
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:selectedLevelIdx", -1), 2);
    EXPECT_EQ(Prefs::Store().GetInt("PlayerData:failedTriesOnLevel", -1), 1);
    EXPECT_EQ(Prefs::Store().GetFloat("PlayerData:bestSurvivedTime", -1), 61.5f);
}

TEST_F(PlayerDataTest, TalentCardLevelsNeverGoDownButEveryChangeIsAnnounced) {
    auto& cards = PlayerData::TalentCards::unlockedTalentCards;
    int cardChanges = 0;
    const SubscriptionId id = PlayerData::TalentCards::OnTalentCardsChanged.Subscribe([&] { ++cardChanges; });
    // -1 stands for a card that isn't there, because 0 is a real level: damage is set to 0 below
    // and counts as unlocked.
    EXPECT_EQ(cards.GetTalentCardLevel("health"), -1);
    EXPECT_FALSE(cards.IsTalentCardUnlocked("health"));
    cards.SetTalentCardId("health", 5);
    // The lower level leaves the stored 5 alone but still raises the event, so listeners can't
    // take a call as proof that something changed.
    cards.SetTalentCardId("health", 2);
    EXPECT_EQ(cards.GetTalentCardLevel("health"), 5);
    EXPECT_EQ(cardChanges, 2);
    cards.SetTalentCardId("health", 6);
    cards.SetTalentCardId("damage", 0);
    EXPECT_EQ(cards.GetTalentCardLevel("health"), 6);
    EXPECT_TRUE(cards.IsTalentCardUnlocked("damage"));
    // The key's spelling is part of the saved format; a different one would leave existing card
    // levels unread.
    EXPECT_EQ(Stored("UnlockedUnlockedTalentCardData"),
              R"({"list":[{"talentCardId":"health","level":6},{"talentCardId":"damage","level":0}]})");
    EXPECT_EQ(changes, 0) << "talent cards raise their own event only";
    PlayerData::TalentCards::OnTalentCardsChanged.Unsubscribe(id);
}

TEST_F(PlayerDataTest, UnlockedPerksDefaultComesFromTheCatalogueHook) {
    using Perks = PlayerData::UnlockedPerks;
    EXPECT_TRUE(Perks::defaultUnlockedPerks().empty()) << "no catalogue installed yet";
    // The empty default returned a line earlier isn't remembered, so a provider installed
    // afterwards still takes effect.
    Perks::SetDefaultProvider([] { return std::vector<std::string>{"rock", "shield"}; });
    EXPECT_EQ(Perks::allUnlockedPerks(), (std::vector<std::string>{"rock", "shield"}));
    EXPECT_TRUE(Perks::IsPerkUnlocked("shield"));
    EXPECT_FALSE(Perks::IsPerkUnlocked("bow"));
    Perks::UnlockPerk("bow");
    // Unlocking doesn't look for an existing entry, so bow is stored twice. The write also stores
    // the provider's defaults, which from then on belong to the saved list.
    Perks::UnlockPerk("bow");
    EXPECT_EQ(Stored("Perk.UnlockedPerks"), R"({"list":["rock","shield","bow","bow"]})");
    EXPECT_EQ(changes, 0);
}

TEST_F(PlayerDataTest, EverythingSurvivesARestartOnTheSqliteStore) {
    std::string dir = (std::filesystem::temp_directory_path() / "tileloop-pd-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
    const auto file = std::filesystem::path(dir) / "prefs.sqlite3";
    std::string error;
    // Swaps the fixture's store for one backed by a real file, so the values below have to pass
    // through SQLite.
    Prefs::Install(SqlitePrefsStore::Open(file, &error), dir);
    ASSERT_TRUE(error.empty()) << error;
    Currency::ModifyCurrencyAmount(CurrencyType::Gems, 500);
    PlayerData::TalentCards::unlockedTalentCards.SetTalentCardId("crit", 1);
    PlayerData::Settings::SoundEnabled.value(false);

    Prefs::Reset();  // "restart": close the file, forget the caches, open it again
    // Without this the reads below would be answered from memory and would pass even if the file
    // held nothing.
    PersistentDataBase::ResetAllCachesForTests();
    Prefs::Install(SqlitePrefsStore::Open(file, &error), dir);
    EXPECT_EQ(Currency::GetCurrencyAmount(CurrencyType::Gems), 500);
    EXPECT_EQ(PlayerData::TalentCards::unlockedTalentCards.GetTalentCardLevel("crit"), 1);
    EXPECT_FALSE(PlayerData::Settings::SoundEnabled.value());
    // The store is closed before its folder is deleted, so the database isn't removed while still
    // open.
    Prefs::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tl
