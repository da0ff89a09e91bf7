// The devil deal, the angel spirit, the campfire, the treasure chest, the piggy bank, the race
// bonus, the boss offer and the game-over popup: what each offers, gives and costs, that each
// takes one choice per opening and that each completes its tile.
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "game/popups/AngelSpiritPopup.h"
#include "game/popups/CampfirePopup.h"
#include "game/popups/DevilDealPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/OuijaWheelOfFate.h"
#include "game/popups/PiggyBankPopup.h"
#include "game/popups/RaceBonusPopup.h"
#include "game/popups/TreasureChestPopup.h"
#include "game/screens/RVButton.h"

namespace tl::test {
namespace {

using R = PerkRarity;
using T = PerkType;

// Runs the tile popups with the hero's health prepared. The tests open a popup, tap one choice,
// try a second one by calling the popup directly, and then count the completed tile.
class TileEventPopupsTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        // Comes after the base set-up, which installs the health and asks for its reset. The
        // numbers below rest on a full health of 40.
        PlayerHealth::PrepHealth();
    }
    template <class Popup> static Popup& Get() { return *CanvasController::GetPopup<Popup>(); }
    // Leaves a single gift to offer, beside the penalty perk that the devil takes as his price. A
    // multiplier of 0.7 reads as "-30% Max HP" and turns 40 health into 40 x 0.7 = 28.
    void InstallDevilsDue() {
        PerkAsset due = P(PerkIds::DevilDeal, R::Fine, T::Negative);
        ValueData cut;
        cut.valueName = "maxHpMultiplier";
        cut.startValue = 0.7f;
        due.values = {cut};
        Install({P("Gift", R::Fine), due});
        // Ties the hero's penalty to the value defined just above, by perk id and value name. Both
        // names must match the asset for the 0.7 to be found.
        PlayerPerks::Instance()->devilDeal.maxHpMultiplierValue = {PerkIds::DevilDeal, "maxHpMultiplier"};
    }
};

TEST_F(TileEventPopupsTest, TheDevilsDealGivesThePerkThenTakesHealthOrGivesNothing) {
    InstallDevilsDue();
    Open(Popups::DevilDeal);
    DevilDealPopup& deal = Get<DevilDealPopup>();
    ASSERT_TRUE(deal.perk.has_value());
    EXPECT_EQ(deal.perk->perkId, "Gift");
    EXPECT_TRUE(deal.card.root->activeSelf());
    EXPECT_EQ(deal.costText->text, "-30% Max HP");
    ASSERT_TRUE(Tap("DevilDeal/Card/AcceptButton"));
    // Accepting again and then rejecting, both past the buttons: the first answer must stand, with
    // one gift and one penalty.
    deal.AcceptDeal();
    deal.RejectDeal();
    Seconds(0.4f);
    // The order matters here: the Rock held from the start, then the gift, then the penalty.
    EXPECT_EQ(Perks::selectedPerks, (std::vector<std::string>{"Rock", "Gift", PerkIds::DevilDeal})) << "the gift first";
    EXPECT_FLOAT_EQ(PlayerHealth::maxHealth(), 28);
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);

    Open(Popups::DevilDeal);
    ASSERT_TRUE(Tap("DevilDeal/Card/RejectButton"));
    Seconds(0.5f);
    EXPECT_EQ(Perks::selectedPerks.size(), 3u) << "rejecting gives nothing";
    EXPECT_EQ(completions, 2);
}

TEST_F(TileEventPopupsTest, ADevilWithNothingToGiveTakesNothing) {
    // With a cap of 0 a single pick uses the perk up, so the devil has nothing left to offer.
    Install({P("Taken", R::Fine, T::Stat, 0)});
    Perks::SelectedPerk("Taken");
    Open(Popups::DevilDeal);
    DevilDealPopup& deal = Get<DevilDealPopup>();
    EXPECT_FALSE(deal.perk.has_value());
    EXPECT_FALSE(deal.card.root->activeSelf());
    EXPECT_TRUE(deal.emptyText->gameObject()->activeSelf());
    // Asks for the card directly, as its reveal would. With no perk drawn it must stay hidden.
    deal.EnableCard();
    EXPECT_FALSE(deal.card.root->activeSelf());
    ASSERT_TRUE(Tap("DevilDeal/Card/AcceptButton"));
    Seconds(0.5f);
    EXPECT_FALSE(Perks::HasPerk(PerkIds::DevilDeal)) << "no penalty for nothing";
    EXPECT_EQ(completions, 1);
}

TEST_F(TileEventPopupsTest, TheAngelGivesAPerkOrHealsToTheMaximum) {
    Install({P("Gift", R::Super)});
    PlayerHealth::Health().value(9);
    Open(Popups::AngelSpirit);
    AngelSpiritPopup& angel = Get<AngelSpiritPopup>();
    ASSERT_TRUE(angel.perk.has_value()) << "drawn when the cards appeared";
    EXPECT_TRUE(angel.perkCard.root->activeSelf() && angel.healCard.root->activeSelf());
    ASSERT_TRUE(Tap("AngelSpirit/Card/HealCard"));
    // A second blessing asked for while the first is still playing. The check for "Gift" below
    // shows that it was refused.
    angel.GainPerk();
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(PlayerHealth::health(), PlayerHealth::maxHealth());
    EXPECT_FALSE(Perks::HasPerk("Gift")) << "one blessing per visit";
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);

    // The same popup opened again must allow a new choice, this time the perk.
    Open(Popups::AngelSpirit);
    ASSERT_TRUE(Tap("AngelSpirit/Card/PerkCard"));
    Seconds(0.9f);
    EXPECT_TRUE(Perks::HasPerk("Gift"));
    EXPECT_EQ(completions, 2);

    Install({});  // nothing left: only the heal shows
    Open(Popups::AngelSpirit);
    EXPECT_FALSE(angel.perkCard.root->activeSelf());
    // With no perk drawn this must not count as the visit's choice, so the popup is still open
    // afterwards.
    angel.GainPerk();
    EXPECT_TRUE(IsOpen(Popups::AngelSpirit));
}

TEST_F(TileEventPopupsTest, TheCampfireRestsOrHandsItsTileToTheWheel) {
    // Just 4 below the maximum, so that a rest which adds more than 4 has to be cut off at 40.
    PlayerHealth::Health().value(36);
    Open(Popups::Campfire);
    EXPECT_EQ(Get<CampfirePopup>().healthText->text, ExpandIconNames("<sprite=Heart> 36 / 40"));
    ASSERT_TRUE(Tap("Campfire/Card/RestButton"));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 40) << "not above the maximum";
    EXPECT_EQ(completions, 1);

    Open(Popups::Campfire);
    ASSERT_TRUE(Tap("Campfire/Card/SpinButton"));
    // The spin is already the choice of this visit, so resting as well must do nothing.
    Get<CampfirePopup>().ClickedRest();
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen(Popups::Campfire));
    EXPECT_TRUE(IsOpen(Popups::OuijaWheelOfFate));
    // The test sets its completion callback on the campfire alone. The count reaches 2 once the
    // wheel has closed, so the campfire must hand the callback over instead of running it.
    EXPECT_EQ(completions, 1) << "the tile waits for the wheel";
    EXPECT_FLOAT_EQ(PlayerHealth::health(), 40);
    OuijaWheelOfFate& wheel = Get<OuijaWheelOfFate>();
    // Replaces whatever the wheel would have won with a perk, so the claim below doesn't depend on
    // the spin.
    wheel.wheelRewards[static_cast<size_t>(wheel.winneridx)] = Reward{RewardType::Perk};
    // Repeated taps with a few frames between them take the wheel through to its end. However many
    // of them it needs, the tile completes once.
    for (int i = 0; i < 3; ++i) {
        wheel.TapToClaim();
        Frames(2);
    }
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen(Popups::OuijaWheelOfFate));
    EXPECT_EQ(completions, 2);
}

TEST_F(TileEventPopupsTest, TheChestHoldsAPerkOrCoinsAndIsClaimedOnce) {
    Install({P("Gift", R::Fine), P("Other", R::Fine)});
    int perks = 0, coins = 0;
    // A chest's content varies from one opening to the next, so twelve are opened and both kinds
    // must turn up at least once.
    for (int round = 0; round < 12; ++round) {
        // Emptied for each round, so the purse afterwards holds exactly what this chest paid.
        SetCoins(0);
        Open(Popups::TreasureChest);
        TreasureChestPopup& chest = Get<TreasureChestPopup>();
        EXPECT_TRUE(chest.openBtn->activeSelf());
        EXPECT_FALSE(chest.claimBtn->activeSelf());
        ASSERT_TRUE(Tap("TreasureChest/Card/OpenButton"));
        chest.OpenChest();  // a double tap opens nothing more
        EXPECT_TRUE(chest.claimBtn->activeSelf());
        // Taken after the opening and before the claim: the perk is handed over by the claim, and
        // the second claim must not add another.
        const size_t before = Perks::selectedPerks.size();
        ASSERT_TRUE(Tap("TreasureChest/Card/ClaimButton"));
        chest.Claim();
        Seconds(1.8f);
        if (chest.rewardIsPerk) {
            ++perks;
            EXPECT_EQ(Perks::selectedPerks.size(), before + 1);
            EXPECT_EQ(CoinsHeld(), 0);
        } else {
            ++coins;
            EXPECT_EQ(CoinsHeld(), 200);
            EXPECT_EQ(Perks::selectedPerks.size(), before);
        }
        EXPECT_EQ(completions, round + 1);
    }
    EXPECT_GT(perks, 0);
    EXPECT_GT(coins, 0);
}

TEST_F(TileEventPopupsTest, ChestCoinsFollowTheExtraGoldPerkAndFillInForAMissingGift) {
    EXPECT_EQ(TreasureChestPopup::CoinReward(), 200);
    // The multiplier counts once this perk is held. Before that the chest pays the plain 200.
    Perks::SelectedPerk(PerkIds::ExtraGoldTiles);
    PlayerPerks& e = *PlayerPerks::Instance();
    // 200 x 0.0625 is 12.5 and 200 x 0.1875 is 37.5. The expected 12 and 38 show that halves go to
    // the even neighbour, where plain rounding up would give 13. Both factors are exact in binary,
    // so the halves are exact too.
    for (const auto& [multiplier, coins] : std::vector<std::pair<float, int>>{{1.5f, 300}, {0.0625f, 12}, {0.1875f, 38}}) {
        e.extraGoldTiles.extraGoldMultiplier = multiplier;
        EXPECT_EQ(TreasureChestPopup::CoinReward(), coins) << multiplier;
    }
    Install({});
    // One chest could hold coins by chance, so several are opened to show that an empty gift list
    // leads there each time.
    for (int round = 0; round < 4; ++round) {
        Open(Popups::TreasureChest);
        Get<TreasureChestPopup>().OpenChest();
        EXPECT_FALSE(Get<TreasureChestPopup>().rewardIsPerk) << "an empty gift list takes the coin branch";
        Get<TreasureChestPopup>().Claim();
        Seconds(1.5f);
    }
}

TEST_F(TileEventPopupsTest, ThePiggyBankPaysItsRewardOnce) {
    SetCoins(5);
    Open(Popups::PiggyBank);
    PiggyBankPopup& piggy = Get<PiggyBankPopup>();
    EXPECT_EQ(piggy.rewardText->text, "<sprite=4> 120");
    ASSERT_TRUE(Tap("PiggyBank/Card/ClaimButton"));
    piggy.Claim();
    // 5 + 120: the coins are in the purse at the tap, before their flight across the screen has
    // ended, and the second claim adds nothing.
    EXPECT_EQ(CoinsHeld(), 125);
    Seconds(1.0f);
    EXPECT_TRUE(IsOpen(Popups::PiggyBank)) << "the coins fly first";
    Seconds(0.6f);
    EXPECT_EQ(completions, 1);

    // Watching the advert triples it; claiming first leaves no advert to start.
    SetCoins(5);
    Open(Popups::PiggyBank);
    EXPECT_EQ(piggy.rvTripleBtn->rvPlacementName, "PiggyBankTriple");
    ASSERT_TRUE(Tap("PiggyBank/Card/AdvertTripleButton"));
    EXPECT_EQ(CoinsHeld(), 5) << "only once watched";
    WatchAdvert();
    // The finished advert pays the tripled reward by itself, 5 + 360 = 365, with no tap on claim.
    // The claim that follows must find the bank already emptied.
    EXPECT_EQ(CoinsHeld(), 5 + 3 * 120);
    piggy.Claim();
    EXPECT_EQ(CoinsHeld(), 5 + 3 * 120);
    Seconds(1.6f);
    EXPECT_EQ(completions, 2);

    Open(Popups::PiggyBank);
    ASSERT_TRUE(Tap("PiggyBank/Card/ClaimButton"));
    EXPECT_FALSE(piggy.rvTripleBtn->btn->interactable);
    // Past the disabled button: the claim has used up this opening, so no advert may start.
    piggy.rvTripleBtn->ClickedRV();
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
    Seconds(1.6f);
    // 365 from before plus one plain reward of 120 makes 485.
    EXPECT_EQ(CoinsHeld(), 5 + 4 * 120);
    EXPECT_EQ(completions, 3);
}

TEST_F(TileEventPopupsTest, TheRaceAndTheBossOfferCloseThroughTheirButtons) {
    Open(Popups::RaceBonus);
    ASSERT_TRUE(Tap("RaceBonus/Card/OkButton"));
    Get<RaceBonusPopup>().ClickedOk();  // a double tap starts one race
    // There is no board in this fixture, so the attempt to start a race shows up as this log line.
    // One line means one attempt.
    EXPECT_EQ(log->Count("No board to race on"), 1);
    Seconds(0.8f);
    EXPECT_EQ(completions, 1);

    int fights = 0, rolls = 0;
    FightBossPopup::fightBossAction = [&] { ++fights; };
    FightBossPopup::keepGoingAction = [&] { ++rolls; };
    Open(Popups::FightBoss);
    ASSERT_TRUE(Tap("FightBoss/Card/KeepRollingButton"));
    // The boss fight asked for after choosing to roll on. One answer per opening, so the fight
    // count stays at 0.
    Get<FightBossPopup>().FightBoss();
    Seconds(0.5f);
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(fights, 0);
    // The two actions are static and refer to this test's local counters, so they are cleared
    // before those counters go out of scope.
    FightBossPopup::fightBossAction = nullptr;
    FightBossPopup::keepGoingAction = nullptr;
}

TEST_F(TileEventPopupsTest, GameOverShowsTheResultItWasToldAndTheCoinsOnce) {
    // The opener passes the result through these statics before it opens the popup, which reads
    // them as it opens.
    GameOverPopup::didWin = true;
    GameOverPopup::coinsCollected = 45;
    Open(Popups::GameOver);
    GameOverPopup& over = Get<GameOverPopup>();
    EXPECT_EQ(over.bannerTitle->text, "VICTORY");
    EXPECT_EQ(over.bannerShadow->text, "VICTORY");
    EXPECT_EQ(over.triggerName, "Victory");
    EXPECT_EQ(over.coinRewardText->text, ExpandIconNames("<sprite=Coin> 45"));
    // The coin count is cleared as soon as it has been shown, so a later opening can't show it
    // again.
    EXPECT_EQ(GameOverPopup::coinsCollected, 0);
    ASSERT_TRUE(Tap("GameOver/Card/ClaimButton"));
    over.ClickedClaim();  // a double tap closes once
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);
    // Neither static is set this time. DEFEAT and 0 coins show that the win flag was cleared after
    // the first opening as well.
    Open(Popups::GameOver);  // the next run's opener said nothing
    EXPECT_EQ(over.bannerTitle->text, "DEFEAT");
    EXPECT_EQ(over.coinRewardText->text, ExpandIconNames("<sprite=Coin> 0"));
}

}  // namespace
}  // namespace tl::test
