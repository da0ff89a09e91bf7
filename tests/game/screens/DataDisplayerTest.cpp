/*
 * Checks how a label turns saved player values into text. The displayer looks up the values named
 * by its keys, puts them through its format and hands the result to Text() and to a TextLabel on
 * the same object. While active it refreshes when a saved value is written. The store and its
 * caches outlive a single test, so they are wiped before and after each one.
 */
#include <gtest/gtest.h>
#include <vector>
#include "engine/prefs/Prefs.h"
#include "game/progression/PersistentData.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CompositeFormat.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/TextDataDisplayer.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

class DataDisplayerTest : public EngineTest {
protected:
    using V = TextDataDisplayer::Values;
    void SetUp() override {
        EngineTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Fresh();
    }
    static void Fresh() {
        Prefs::Reset();
        // Resetting the store alone isn't enough, as cached values from the last test would still
        // be read.
        PersistentDataBase::ResetAllCachesForTests();
    }
    // A label built inactive, configured, then shown.
    TextDataDisplayer* Label(std::vector<V> keys, std::string format) {
        GameObject* go = GameObject::Create("CoinLabel");
        // Were the displayer to wake before its keys are set, it would start as a label without
        // keys, which doesn't follow changes.
        go->SetActive(false);
        auto* d = go->AddComponent<TextDataDisplayer>();
        d->values = std::move(keys);
        d->formattingText = std::move(format);
        go->SetActive(true);
        return d;
    }
};

TEST_F(DataDisplayerTest, ACoinCounterStartsAtZeroAndFollowsEveryChange) {
    TextDataDisplayer* coins = Label({V::Coins}, "{0}");
    EXPECT_EQ(coins->Text(), "0");
    PlayerData::Currency::ModifyCurrencyAmount(CurrencyType::Coins, 25);
    EXPECT_EQ(coins->Text(), "25");
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, -3);
    EXPECT_EQ(coins->Text(), "-3");
    PlayerData::Settings::SoundEnabled.value(false);  // any saved-value write refreshes
    EXPECT_EQ(coins->Text(), "-3");

    coins->gameObject()->SetActive(false);
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, 7);
    EXPECT_EQ(coins->Text(), "-3") << "a hidden label does not listen";
    coins->gameObject()->SetActive(true);
    EXPECT_EQ(coins->Text(), "7") << "and catches up when shown";
}

TEST_F(DataDisplayerTest, KeysAndFormatsDecideTheText) {
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 40);
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, 12);
    // Placeholders count positions in the keys: with {Coins, Gems}, {0} is 12 and {1} is 40. An
    // empty format shows the first value alone, and doubled braces give single ones.
    struct Case { std::vector<V> keys; std::string format; std::string shown; };
    const std::vector<Case> cases = {
        {{V::Gems, V::Coins}, "", "40"},
        {{V::Experience}, "", ""},
        {{V::Coins, V::Gems}, "{1} gems, {0} coins {{ok}}", "40 gems, 12 coins {ok}"},
        {{V::Coins}, "x{0:N0}", "x12"},
        {{}, "SHOP", "SHOP"},
        {{}, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Label(c.keys, c.format)->Text(), c.shown) << c.format;
}

TEST_F(DataDisplayerTest, ALabelWithoutKeysShowsItsFormatOnceAndIgnoresChanges) {
    TextDataDisplayer* fixed = Label({}, "{0} coins");
    EXPECT_EQ(fixed->Text(), "{0} coins");
    EXPECT_FALSE(fixed->updateOnPlayerDataChanges);
    // Keys added after the label is shown don't make it listen. Only the forced refresh picks them
    // up, and it leaves the label as deaf as before.
    fixed->values = {V::Coins};
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, 9);
    EXPECT_EQ(fixed->Text(), "{0} coins");
    fixed->DataChangedForce();
    EXPECT_EQ(fixed->Text(), "9 coins");
    EXPECT_FALSE(fixed->updateOnPlayerDataChanges) << "the flag is restored";
}

TEST_F(DataDisplayerTest, APlaceholderWithoutAValueStaysAndIsReported) {
    EXPECT_EQ(CompositeFormat("{0} of {1}", {"3"}), "3 of {1}");
    EXPECT_TRUE(log->Contains("Bad placeholder in label format: {0} of {1}", LogLevel::Error));
    // A brace that doesn't open a numbered placeholder is copied as it stands.
    EXPECT_EQ(CompositeFormat("{x} {", {"3"}), "{x} {");
}

TEST_F(DataDisplayerTest, TheTextLandsInTheLabelOnTheSameObject) {
    GameObject* go = GameObject::Create("GemLabel");
    go->SetActive(false);
    auto* label = go->AddComponent<TextLabel>();
    auto* d = go->AddComponent<TextDataDisplayer>();
    d->values = {V::Gems};
    d->formattingText = "<sprite=1> {0}";
    go->SetActive(true);
    // Filled in as the object is activated, before a frame runs. The sprite tag passes through the
    // format untouched.
    EXPECT_EQ(label->text, "<sprite=1> 0");
    PlayerData::Currency::ModifyCurrencyAmount(CurrencyType::Gems, 500);
    EXPECT_EQ(label->text, "<sprite=1> 500");
}

TEST_F(DataDisplayerTest, ADestroyedLabelIsNoLongerCalled) {
    TextDataDisplayer* coins = Label({V::Coins}, "{0}");
    GameObject::Destroy(coins->gameObject());
    // The destruction is given a frame to take effect before the subscription is checked.
    Frames(1);
    EXPECT_FALSE(PlayerData::OnValueChanged.HasSubscribers());
    // A subscription left behind would be called here on a destroyed object.
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Coins, 5);
}

}  // namespace
}  // namespace tl::test
