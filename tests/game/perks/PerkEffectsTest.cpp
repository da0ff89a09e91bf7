// The run's perks turned into the numbers combat reads, and the hero's saved health that
// follows the maximum they give.
#include <gtest/gtest.h>

#include "PerksFixture.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/PlayerPerks.h"

namespace tl {
namespace {

// Fixture for the shipped catalogue. The expectations mostly read their numbers from that
// catalogue through Value, so rebalancing a perk does not break them; the literal numbers are the
// fixed rules. Health state lives in PlayerHealth statics and is put back to a known start before
// each test.
class PerkEffectsTest : public test::PerksTest {
protected:
    void SetUp() override {
        // Must run first: its Fresh call forgets the Perks asset, so a catalogue loaded earlier
        // would be dropped again.
        PerksTest::SetUp();
        LoadShipped();
        RegisterPerkTemplates();
        PlayerHealth::Install();
        // These statics outlive a test. The last test here ends with ResetHealth false, and
        // PrepHealth would then keep the carried health instead of filling it.
        PlayerHealth::ResetHealth = true;
        PlayerHealth::talentMaxHealth = 0;
    }
    void TearDown() override {
        // The hook may hold a lambda that captured a test's local vector by reference, so it has
        // to go before anything can call it after the test body has ended.
        PlayerPerks::recomputeHeroHealth = nullptr;
        PerksTest::TearDown();
    }
    // Uses EXPECT because the ASSERT macros only work in functions that return void, and this one
    // returns a reference.
    static PlayerPerks& Effects() {
        PlayerPerks* p = PlayerPerks::Instance();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // Takes the ids one by one, so an id listed twice is raised a level: the first take gives
    // level 0, the second level 1.
    static void Take(std::initializer_list<const char*> ids) {
        for (const char* id : ids) Perks::SelectedPerk(id);
    }
    static float Value(const char* perk, const char* value, int level) {
        return Perks::GetPerkAsset(perk)->GetValue(value)->GetValueForLevel(level);
    }
};

// Pins the neutral values: factors are 1, chances and additions are 0, shot and pierce counts are
// 1, and a crit doubles damage even though its chance is 0.
TEST_F(PerkEffectsTest, WithNoPerksEveryRecordHoldsItsDefault) {
    const PlayerPerks& e = Effects();
    EXPECT_FLOAT_EQ(e.crit.critMultiplier, 2);
    EXPECT_FLOAT_EQ(e.crit.critChance, 0);
    EXPECT_FLOAT_EQ(e.dodge.dodgeChance, 0);
    EXPECT_FLOAT_EQ(e.attackDamage.attackDamageMultiplier, 1);
    EXPECT_FLOAT_EQ(e.hpMultiplier.maxHpMultiplier, 1);
    EXPECT_FLOAT_EQ(e.hp.addedMaxHP, 0);
    EXPECT_FLOAT_EQ(e.shield.shield, 0);
    EXPECT_EQ(e.rock.multiShotCount, 1);
    EXPECT_EQ(e.spear.pierceCount, 1);
    EXPECT_FLOAT_EQ(e.blowPipe.poisonFrequency, 1);
    EXPECT_FLOAT_EQ(e.blowPipe.speedMultiplier, 1);
    EXPECT_FLOAT_EQ(e.blowPipe.damageMultiplier, 1);
    EXPECT_FLOAT_EQ(e.devilDeal.maxHpMultiplier, 1);
    EXPECT_FALSE(e.crit.hasCrit || e.dodge.hasDodge || e.bleed.hasBleed || e.lifesteal.hasLifesteal ||
                 e.extraGoldTiles.hasPerk || e.hoarder.hasPerk || e.rock.hasRock || e.spear.hasSpear ||
                 e.blowPipe.hasBlowPipe || e.devilDeal.hasDevilDeal);
    EXPECT_FLOAT_EQ(e.bleed.minDuration, Value("Bleed", "duration", 0)) << "the level-0 numbers, taken or not";
}

TEST_F(PerkEffectsTest, TakingAPerkRecomputesTheRecordsThenHealthThenTellsReaders) {
    PlayerPerks& e = Effects();
    std::vector<std::string> order;
    // Stands in the health step's place, so the test records only when that step runs and leaves
    // the health itself alone.
    PlayerPerks::recomputeHeroHealth = [&](const PerkEffects&) { order.push_back("health"); };
    const auto sub = PlayerPerks::OnPerksUpdated.Subscribe([&] { order.push_back("updated"); });
    Take({"ExtraDMG_I", "ExtraDMG_II"});
    // Two perks give two full rounds, so the work is done per perk and not per batch. Health comes
    // before the event, so a listener that reads the maximum sees the new one.
    EXPECT_EQ(order, (std::vector<std::string>{"health", "updated", "health", "updated"}));
    // Damage perks add their gains over 1 and do not multiply: factors of 1.1 and 1.2 would give
    // 1.3, not 1.32.
    EXPECT_FLOAT_EQ(e.attackDamage.attackDamageMultiplier, 1 + (Value("ExtraDMG_I", "damage", 0) - 1) +
                                                               (Value("ExtraDMG_II", "damage", 0) - 1));
    // ExtraShield_I is listed twice on purpose, to bring it to level 1 for the shield check below.
    Take({"CritDamage_I", "CritChance_I", "ExtraShield_I", "ExtraShield_I", "Rock", "RockMultishot", "Spear",
          "ExtraGoldTiles", "DevilDeal"});
    EXPECT_FLOAT_EQ(e.crit.critMultiplier, 2 + Value("CritDamage_I", "damage", 0));
    EXPECT_FLOAT_EQ(e.crit.critChance, Value("CritChance_I", "chance", 0));
    EXPECT_FLOAT_EQ(e.shield.shield, Value("ExtraShield_I", "shield", 1)) << "the level-1 value, not 0 plus 1";
    EXPECT_EQ(e.rock.multiShotCount, 2);
    EXPECT_TRUE(e.rock.hasRock && e.rock.hasMultiShot && e.spear.hasSpear && e.extraGoldTiles.hasPerk);
    EXPECT_FLOAT_EQ(e.extraGoldTiles.extraGoldMultiplier, Value("ExtraGoldTiles", "multiplier", 0));
    EXPECT_FLOAT_EQ(e.devilDeal.maxHpMultiplier, 0.7f);
    // Remembered before the reset, to compare with what the record holds afterwards.
    const float spearDamage = e.spear.damage;
    EXPECT_GT(spearDamage, 0);
    Perks::ResetPerks();
    // A reset clears the flag but leaves the number, so readers must test hasSpear before they use
    // the damage.
    EXPECT_FALSE(e.spear.hasSpear);
    EXPECT_FLOAT_EQ(e.spear.damage, spearDamage) << "kept from the last run";
    // The listener captured the local vector by reference and must not outlive it.
    PlayerPerks::OnPerksUpdated.Unsubscribe(sub);
}

// Mixes new tiers with repeats, because a higher level and another tier are different ways to add
// dodge. Each step may leave the chance equal but never lower, and never above 1.
TEST_F(PerkEffectsTest, MoreDodgePerksNeverDodgeLess) {
    PlayerPerks& e = Effects();
    float last = e.dodge.dodgeChance;
    for (const char* id : {"DodgeChance_I", "DodgeChance_II", "DodgeChance_I", "DodgeChance_III", "DodgeChance_II"}) {
        Perks::SelectedPerk(id);
        EXPECT_GE(e.dodge.dodgeChance, last) << id;
        EXPECT_LE(e.dodge.dodgeChance, 1);
        last = e.dodge.dodgeChance;
    }
    // Without this a chance stuck at 0 would pass every check in the loop.
    EXPECT_GT(last, 0.2f);
}

TEST_F(PerkEffectsTest, EveryStatPerkAtItsLastLevelGivesSaneTotals) {
    // maxLevel is the last level counted from 0, so the loop runs maxLevel + 1 times: a cap of 2
    // is taken three times. An uncapped perk has -1 and is not taken here at all.
    for (const PerkAsset& a : Perks::Instance()->perks)
        if (a.perkType == PerkType::Stat)
            for (int i = 0; i <= a.maxLevel; ++i) Perks::SelectedPerk(a.perkId);
    const PlayerPerks& e = Effects();
    EXPECT_GE(e.crit.critChance, 0);
    EXPECT_LE(e.crit.critChance, 1);
    EXPECT_GE(e.crit.critMultiplier, 2);
    EXPECT_GE(e.dodge.dodgeChance, 0);
    EXPECT_LE(e.dodge.dodgeChance, 0.5f) << "a hero that dodges most hits is no fight";
    EXPECT_GE(e.attackDamage.attackDamageMultiplier, 1);
    EXPECT_GE(e.hpMultiplier.maxHpMultiplier, 1);
    EXPECT_GT(e.shield.shield, 0);
}

// The rule is health + rise when the maximum grows, and min(health, new maximum) when it shrinks.
// So 30 of 40 becomes 40 of 50, 45 of 50 becomes 35 of 35, and 20 of 50 stays 20 when the maximum
// falls to 35.
TEST_F(PerkEffectsTest, MaximumHealthRisesHealAndCutsOnlyClip) {
    PlayerPerks& e = Effects();
    PlayerHealth::PrepHealth();
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 40);
    const struct {
        const char* what;
        float oldMax, health, newMax, expected;
    } cases[] = {
        {"a rise heals by the rise", 40, 30, 50, 40},
        {"a cut clips", 50, 45, 35, 35},
        {"a cut below health leaves it", 50, 20, 35, 20},
        {"the devil's due at 10 of 40 leaves 10", 40, 10, 28, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerHealth::MaxHealth().value(c.oldMax);
        PlayerHealth::Health().value(c.health);
        // With the hook off, the direct SetHealth call below is the one thing that applies the
        // hand-set records.
        PlayerPerks::recomputeHeroHealth = nullptr;
        // With both multipliers at 1 and no talent health, the maximum is 40 plus this: 10 gives
        // 50, -5 gives 35.
        e.hp.addedMaxHP = c.newMax - 40;  // the formula's input, set by hand
        e.hpMultiplier.maxHpMultiplier = 1;
        e.devilDeal.maxHpMultiplier = 1;
        PlayerHealth::SetHealth(e);
        EXPECT_FLOAT_EQ(PlayerHealth::maxHealth(), c.newMax);
        EXPECT_FLOAT_EQ(PlayerHealth::health(), c.expected);
    }
    // The loop cleared the hook, and taking a perk must reach the health code again for the checks
    // below.
    PlayerHealth::Install();
    PlayerHealth::MaxHealth().value(40);
    PlayerHealth::Health().value(10);
    Perks::SelectedPerk(PerkIds::DevilDeal);
    // 40 * 0.7 = 28. The -12 left in addedMaxHP by the last case must be gone by now, which shows
    // that taking a perk rebuilds the records from the perks held.
    EXPECT_FLOAT_EQ(PlayerHealth::maxHealth(), 28);
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 10);
    // The default of -1 tells a value that was never saved from a real one.
    EXPECT_EQ(Prefs::Store().GetFloat("PlayerData:Player.Health", -1), 10) << "saved as it changes";
    EXPECT_EQ(Prefs::Store().GetFloat("PlayerData:Player.MaxHealth", -1), 28);
}

TEST_F(PerkEffectsTest, HealsAreCappedAndANewRunRefills) {
    Effects();
    PlayerHealth::MaxHealth().value(40);
    PlayerHealth::Health().value(36);
    // The argument is a share of the maximum: 36 + 0.3 * 40 = 48, capped at 40.
    PlayerHealth::IncreaseHealth(0.3f);
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 40) << "a rest at 90 % ends at the maximum";
    PlayerHealth::Health().value(5);
    // 5 + 0.2 * 40 = 13. A share of the current health would have given only 6.
    PlayerHealth::IncreaseHealth(0.2f);
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 13);
    PlayerHealth::ResetHealth = false;
    PlayerHealth::PrepHealth();
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 13) << "health carries over between fights";
    PlayerHealth::ResetHealth = true;
    PlayerHealth::PrepHealth();
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 40);
    // PrepHealth uses the flag up, so each new run has to set it again to get a refill.
    EXPECT_FALSE(PlayerHealth::ResetHealth);
}

}  // namespace
}  // namespace tl
