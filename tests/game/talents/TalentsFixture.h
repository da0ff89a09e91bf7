/*
 * Prepares the state that the talent tests share and gives them short ways to reach it. Talent
 * data lives in statics and cached resources that outlast a test, so it is forgotten both before
 * the content is loaded and after the test. A test then changes the saved cards through Store(),
 * and reads the cards through Catalogue() and the resulting numbers through Effects(). Install
 * swaps in a small catalogue made with Card.
 */
#pragma once
// Each test runs the engine headless with a fresh in-memory store, no pulls made and the
// shipped talent and perk content (or a small catalogue built in code).
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "tests/game/perks/PerksFixture.h"
#include "game/hero/HeroTalents.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/PerkContent.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/progression/PersistentData.h"
#include "game/progression/PlayerData.h"
#include "engine/core/ContentReader.h"
#include "game/talents/PlayerTalentCards.h"
#include "game/talents/TalentContent.h"
#include "game/talents/TalentCards.h"

namespace tl::test {

class TalentsTest : public PerksTest {
protected:
    void SetUp() override {
        PerksTest::SetUp();
        // Has to come before the loading below, which would otherwise meet a catalogue left by an
        // earlier test.
        ForgetTalents();
        LoadShipped();
        ContentProblems problems;
        // A failed assertion here ends SetUp, and googletest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(LoadTalentContent(problems)) << problems.First();
        RegisterPerkTemplates();
        RegisterTalentTemplates();
        PlayerHealth::Install();
        PlayerHealth::ResetHealth = true;
    }
    void TearDown() override {
        PerksTest::TearDown();
        ForgetTalents();
    }
    static void ForgetTalents() {
        // The cached resource and the instance both have to go: with the resource left behind, the
        // next Instance() could pick up the old catalogue again.
        Resources::Forget<TalentCards>("TalentCards");
        TalentCards::ResetInstance();
        PlayerHealth::talentMaxHealth = 0;
        // A static hook that would otherwise carry over into the next test.
        PlayerPerks::recomputeHeroHealth = nullptr;
    }

    static TalentCards& Catalogue() { return *TalentCards::Instance(); }
    static UnlockedUnlockedTalentCardData& Store() { return PlayerData::TalentCards::unlockedTalentCards; }
    static PlayerTalentCards& Effects() {
        PlayerTalentCards* p = PlayerTalentCards::Instance();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_NE(p, nullptr);
        return *p;
    }
    static float Value(const std::string& card, const char* value, int level) {
        // The card and the value must both exist in the current catalogue, as neither lookup is
        // checked for null.
        return Catalogue().GetTalentCardAsset(card)->GetValue(value)->GetValueForLevel(level);
    }

    // A card of a test catalogue with one value that grows by `perLevel`.
    static TalentCardAsset Card(const std::string& id, TalentCardRarity rarity, int maxLevel, const char* valueName,
                                float start, float perLevel = 0) {
        TalentCardAsset a;
        a.talentCardId = id;
        a.displayName = id;
        a.rarity = rarity;
        a.maxLevel = maxLevel;
        ValueData v;
        v.valueName = valueName;
        v.displayName = valueName;
        v.startValue = start;
        v.valueIncreasePrLevel = perLevel;
        a.values.push_back(v);
        return a;
    }
    static void Install(std::vector<TalentCardAsset> cards) {
        auto c = std::make_shared<TalentCards>();
        c->talentCards = std::move(cards);
        // The cards were assigned directly, so the catalogue is told of the change before it is
        // put in place.
        c->OnValueChanged();
        Resources::Put<TalentCards>("TalentCards", c);
        // Without this the instance already in use would stay, and the catalogue just put into
        // Resources would not be seen.
        TalentCards::ResetInstance();
        ASSERT_NE(TalentCards::Instance(), nullptr);
    }
};

}  // namespace tl::test
