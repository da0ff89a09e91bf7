// What claiming a reward gives: currency to the balance, experience to a hero (or nowhere, said
// once in the log), and perks by type and size.
#include <gtest/gtest.h>

#include "game/perks/PerksFixture.h"
#include "game/rewards/Reward.h"

namespace tl {
namespace {

using R = PerkRarity;
using T = PerkType;

// Rewards are built by hand with Of, claimed through Claim or ClaimPerk, and judged by what
// changed elsewhere: balances, the log, the perks held. Claim carries currency and experience,
// while ClaimPerk fills a Perk and returns whether one was taken. The experience hook is static on
// Reward, so it is shared state that TearDown must clear.
class RewardTest : public test::PerksTest {
protected:
    void TearDown() override {
        // The hook set below captures a local by reference, so leaving it in place would hand a
        // later test a dangling call.
        Reward::collectExperience = nullptr;
        PerksTest::TearDown();
    }
    static Reward Of(RewardType type, RewardSize size = RewardSize::Small, int amount = 0,
                     CurrencyType currency = CurrencyType::Coins) {
        return Reward{type, currency, amount, size};
    }
};

TEST_F(RewardTest, CurrencyAndExperienceGoWhereTheyBelong) {
    Of(RewardType::Currency, RewardSize::Small, 25).Claim();
    Of(RewardType::Currency, RewardSize::Small, 3, CurrencyType::Gems).Claim();
    EXPECT_EQ(CoinsHeld(), 25);
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems), 3);

    // The same 7 is claimed first without a hook, then with one. A total of 7, not 14, shows that
    // ignored experience is not kept for later.
    Of(RewardType::Experience, RewardSize::Small, 7).Claim();
    EXPECT_TRUE(log->Contains("No hero to collect experience: 7 ignored", LogLevel::Warning));
    int gained = 0;
    Reward::collectExperience = [&](int xp) { gained += xp; };
    Of(RewardType::Experience, RewardSize::Small, 7).Claim();
    EXPECT_EQ(gained, 7);

    Of(RewardType::PerkStat).Claim();
    EXPECT_TRUE(log->Contains("Caliming unsupported reward type: PerkStat", LogLevel::Error));
    EXPECT_EQ(CoinsHeld(), 25);
}

TEST_F(RewardTest, PerkRewardsPickByTypeAndSize) {
    // One perk fits each row, so a random draw cannot change the result. For PerkRegular the size
    // switches the type: Small gives Regular, Big gives WeaponUpgrade.
    Install({P("SmallStat", R::Fine, T::Stat), P("BigStat", R::Epic, T::Stat), P("Regular", R::Super, T::Regular),
             P("Upgrade", R::Legendary, T::WeaponUpgrade)});
    const struct {
        Reward reward;
        const char* perk;
    } cases[] = {
        {Of(RewardType::PerkStat, RewardSize::Small), "SmallStat"},
        {Of(RewardType::PerkStat, RewardSize::Big), "BigStat"},
        {Of(RewardType::PerkRegular, RewardSize::Small), "Regular"},
        {Of(RewardType::PerkRegular, RewardSize::Big), "Upgrade"},
    };
    for (const auto& c : cases) {
        Perk got;
        EXPECT_TRUE(c.reward.ClaimPerk(got));
        EXPECT_EQ(got.perkId, c.perk);
        EXPECT_TRUE(Perks::HasPerk(c.perk)) << "taken";
    }
    Perk gift;
    EXPECT_TRUE(Of(RewardType::Perk).ClaimPerk(gift));
    EXPECT_TRUE(Perks::HasPerk(gift.perkId));
}

TEST_F(RewardTest, NoPerkIsTakenWhenTheTypeGivesNoneOrNothingIsLeft) {
    Install({P("A", R::Fine, T::Stat, 0)});
    Perk shown;
    EXPECT_FALSE(Of(RewardType::Currency, RewardSize::Small, 10).ClaimPerk(shown));
    EXPECT_EQ(shown.perkId, "A") << "what a gift would be, not taken";
    EXPECT_FALSE(Perks::HasPerk("A"));
    EXPECT_EQ(CoinsHeld(), 0);

    Perks::SelectedPerk("A");  // at its cap: the gift list is empty
    for (RewardType type : {RewardType::Perk, RewardType::PerkStat, RewardType::PerkRegular}) {
        // Starting from a filled Perk proves that a failed claim empties it, rather than leaving
        // it untouched.
        Perk none{"stale", 3};
        EXPECT_FALSE(Of(type).ClaimPerk(none));
        EXPECT_TRUE(none.perkId.empty());
    }
    // The one entry comes from the direct SelectedPerk call, so the three failed claims added
    // nothing.
    EXPECT_EQ(Perks::selectedPerks.size(), 1u);
}

}  // namespace
}  // namespace tl
