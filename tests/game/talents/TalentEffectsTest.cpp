// The unlocked cards turned into the numbers the hero reads, recomputed on every saved level.
#include <gtest/gtest.h>

#include "TalentsFixture.h"
#include "game/talents/TalentCardIds.h"

namespace tl {
namespace {

// The fixture loads the shipped cards and wiring, so expected numbers are mostly read from the
// catalogue and not written out.
class TalentEffectsTest : public test::TalentsTest {};

TEST_F(TalentEffectsTest, WithNoCardsEveryRecordHoldsItsDefaultAndTheHeroHasNone) {
    // The defaults are the neutral ones: 1 where the number multiplies, 0 for the crit chance and
    // the regeneration amounts, which add.
    const PlayerTalentCards& e = Effects();
    EXPECT_FALSE(e.health.hasCard || e.damage.hasCard || e.attackSpeed.hasCard || e.crit.hasCard ||
                 e.moveSpeed.hasCard || e.regen.hasCard);
    EXPECT_FLOAT_EQ(e.health.hp, 1);
    EXPECT_FLOAT_EQ(e.damage.multiplier, 1);
    EXPECT_FLOAT_EQ(e.attackSpeed.multiplier, 1);
    EXPECT_FLOAT_EQ(e.moveSpeed.multiplier, 1);
    EXPECT_FLOAT_EQ(e.crit.chance, 0);
    EXPECT_FLOAT_EQ(e.crit.multiplier, 1);
    EXPECT_FLOAT_EQ(e.regen.hpPrSec, 0);
    EXPECT_FLOAT_EQ(e.regen.maxRecoverPercent, 0);
    EXPECT_FLOAT_EQ(PlayerHealth::talentMaxHealth, 0) << "hp 1 is ignored without the card";
    EXPECT_FLOAT_EQ(PlayerHealth::maxHealth(), PlayerHealth::startMaxHealth);
    EXPECT_FALSE(HeroTalents::Current().hasAttackSpeed || HeroTalents::Current().hasMoveSpeed ||
                 HeroTalents::Current().hasRegen);
}

TEST_F(TalentEffectsTest, SavingALevelRecomputesOnceAndFeedsTheHero) {
    PlayerTalentCards& e = Effects();
    int updates = 0;
    // The callback refers to the local counter, so the handle is declared after it and is
    // destroyed before it.
    auto sub = PlayerTalentCards::OnTalentCardsUpdated.SubscribeScoped(e.LifetimeToken(), [&] { ++updates; });
    // Four cards for four different records. Each save has to recompute by itself, as no frame
    // runs and nothing else is called before the checks.
    Store().SetTalentCardId(TalentCardIds::Rare_AttackSpeed, 0);
    Store().SetTalentCardId(TalentCardIds::Epic_MoveSpeed, 1);
    Store().SetTalentCardId(TalentCardIds::Epic_Regen, 0);
    Store().SetTalentCardId(TalentCardIds::Rare_Health, 0);
    EXPECT_EQ(updates, 4) << "one recomputation per saved level";
    const HeroTalents& hero = HeroTalents::Current();
    EXPECT_TRUE(hero.hasAttackSpeed);
    EXPECT_FLOAT_EQ(hero.attackSpeedMultiplier, Value("Rare_AttackSpeed", "multiplier", 0));
    EXPECT_FLOAT_EQ(hero.moveSpeedMultiplier, Value("Epic_MoveSpeed", "multiplier", 1));
    EXPECT_TRUE(hero.hasRegen);
    EXPECT_FLOAT_EQ(hero.hpPerSecond, Value("Epic_Regen", "hpPrSec", 0));
    EXPECT_FLOAT_EQ(hero.maxRecoverPercent, Value("Epic_Regen", "maxRecoverPercent", 0));
    // With a single health card the record holds that card's value as it stands, and the hero's
    // maximum is the start value plus that amount.
    const float hp = Value("Rare_Health", "hp", 0);
    EXPECT_FLOAT_EQ(PlayerHealth::talentMaxHealth, hp);
    EXPECT_FLOAT_EQ(PlayerHealth::maxHealth(), PlayerHealth::startMaxHealth + hp) << "the hero's maximum follows";

    // The higher level replaces the value of the lower one. It is not added to it.
    Store().SetTalentCardId(TalentCardIds::Rare_Health, 1);  // a merge
    EXPECT_EQ(updates, 5);
    EXPECT_FLOAT_EQ(PlayerHealth::talentMaxHealth, Value("Rare_Health", "hp", 1));
}

TEST_F(TalentEffectsTest, TwoHealthCardsCombineAsMultipliers) {
    Install({Card("Common_Health", TalentCardRarity::Common, 3, "hp", 1.1f),
             Card("Rare_Health", TalentCardRarity::Rare, 3, "hp", 1.2f)});
    PlayerTalentCards& e = Effects();
    // The catalogue was just replaced by one built in code, so the health record is pointed at
    // both of its cards. Each entry names a card and the value to read from it.
    e.health.hpValues = {{"Common_Health", "hp"}, {"Rare_Health", "hp"}};
    Store().SetTalentCardId("Common_Health", 0);
    // The second card is wired but not stored, so it must not count yet.
    EXPECT_FLOAT_EQ(e.health.hp, 1.1f);
    Store().SetTalentCardId("Rare_Health", 0);
    // Each card adds what it has above 1: 1 + 0.1 + 0.2 = 1.3. Multiplying them would give 1.32.
    EXPECT_FLOAT_EQ(e.health.hp, 1.3f);
}

// Chances add up: folded like multipliers, two cards of 0.05 would make -0.9.
TEST_F(TalentEffectsTest, MoreCritCardsOrLevelsNeverGiveLessCrit) {
    PlayerTalentCards& e = Effects();
    const char* crits[] = {TalentCardIds::Common_Crit, TalentCardIds::Rare_Crit, TalentCardIds::Epic_Crit};
    // The sum of the cards that have already been taken to their top level. The card being raised
    // is added to it separately in the loop.
    float expected = 0;
    float last = 0;
    for (const char* id : crits) {
        const int top = Catalogue().GetTalentCardAsset(id)->maxLevel - 1;
        for (int level = 0; level <= top; ++level) {
            Store().SetTalentCardId(id, level);
            // A card counts with its current level alone, so the value is added to the finished
            // cards' sum and not to the result of the level before.
            const float withLevel = expected + Value(id, "chance", level);
            EXPECT_FLOAT_EQ(e.crit.chance, withLevel) << id << " at " << level;
            // Equal is allowed: a level may leave the chance as it was, but it must not lower it.
            EXPECT_GE(e.crit.chance, last) << id << " at " << level;
            EXPECT_FLOAT_EQ(HeroTalents::Current().critChance, e.crit.chance);
            last = e.crit.chance;
        }
        // The card stays stored at its top level while the next one is raised, so its top value
        // joins the sum.
        expected += Value(id, "chance", top);
    }
    EXPECT_TRUE(e.crit.hasCard);
    EXPECT_GT(e.crit.chance, 0.2f);
    EXPECT_LT(e.crit.chance, 1.f) << "every crit card at its top still misses sometimes";
}

}  // namespace
}  // namespace tl
