// The perk choice and the armory: offers, prices and "FREE", buying with the select animation,
// rerolls, skips, the elite flag and the one-choice-per-opening rule.
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "engine/anim/AnimationController.h"
#include "engine/ui/CanvasGroup.h"
#include "game/popups/PerkSelectPopup.h"
#include "game/popups/PerkStars.h"
#include "game/screens/RVButton.h"

namespace tl::test {
namespace {

using R = PerkRarity;
using T = PerkType;

// Reads both shops, the perk choice and the armory, through their common PerkShopPopup, so the
// same helpers serve either one.
class PerkShopTest : public PopupsTest {
protected:
    static PerkSelectPopup* Choice() { return CanvasController::GetPopup<PerkSelectPopup>(); }
    static ArmoryPopup* Armory() { return CanvasController::GetPopup<ArmoryPopup>(); }
    static int ShownCards(const PerkShopPopup& p) {
        int n = 0;
        for (const PerkCardView& c : p.cards) n += c.root->activeSelf() ? 1 : 0;
        return n;
    }
    static std::string Price(const PerkShopPopup& p, size_t i) { return p.cards[i].priceText->text; }
    // Finds the card that holds a perk, since the tests don't rely on the order of the draw. Gives
    // -1 when the perk is not offered, so check that before casting the result to size_t.
    static int IndexOf(const PerkShopPopup& p, const std::string& id) {
        for (size_t i = 0; i < p.perksToSelect.size(); ++i)
            if (p.perksToSelect[i].perkId == id) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(PerkShopTest, CardsShowTheirOfferWithFreeAndUnaffordablePrices) {
    // The rarity sets the price in these checks: Fine is free, Super costs 10 and Legendary 30.
    // With 10 coins held, one card is free, one is just payable and one is out of reach.
    Install({P("Free", R::Fine), P("Dear", R::Legendary), P("Mid", R::Super)});
    SetCoins(10);
    Open(Popups::PerkSelect);
    PerkSelectPopup& p = *Choice();
    // Stops the test before the lookups below if a card is short. A missing id would give -1,
    // which the casts turn into a huge index.
    ASSERT_EQ(p.perksToSelect.size(), 3u);
    EXPECT_EQ(ShownCards(p), 3) << "the opening animation revealed every card";
    const size_t fine = static_cast<size_t>(IndexOf(p, "Free")), dear = static_cast<size_t>(IndexOf(p, "Dear")),
                 mid = static_cast<size_t>(IndexOf(p, "Mid"));
    EXPECT_EQ(Price(p, fine), "FREE");
    // Holding exactly the price is enough, so the text stays without the red colour tag.
    EXPECT_EQ(Price(p, mid), "<sprite=4> 10") << "10 coins, affordable";
    EXPECT_EQ(Price(p, dear), "<color=#FF0000><sprite=4> 30</color>");
    // An unaffordable card is marked three ways: red price text, a price group at half alpha, and
    // both its card button and its price button disabled.
    EXPECT_FLOAT_EQ(p.cards[dear].priceGroup->alpha, 0.5f);
    EXPECT_FALSE(p.cards[dear].button->interactable);
    EXPECT_FALSE(p.cards[dear].priceButton->interactable);
    EXPECT_TRUE(p.cards[mid].button->interactable);
    EXPECT_EQ(p.cards[fine].title->text, "Free");
    // The animator gets 1 for Fine up to 4 for Legendary. The value 0 is left for cards that
    // appear without a rarity roll-in, as the armory test checks.
    EXPECT_EQ(p.cards[fine].anim->GetInteger("perkrarity"), 1) << "Fine rolls in as 1";
    EXPECT_EQ(p.cards[dear].anim->GetInteger("perkrarity"), 4);
    EXPECT_FALSE(p.rerollBtn->interactable) << "10 coins do not pay a reroll";
    EXPECT_EQ(p.rerollBtnText->text, "<color=#FF0000>Reroll 20 <sprite=4></color>");
}

TEST_F(PerkShopTest, BuyingPaysAtOnceAndGivesThePerkWhenTheCardHasPlayed) {
    Install({P("A", R::Super, T::Stat, 4), P("B", R::Super), P("C", R::Super)});
    // Levels count from 0, so two picks leave A at level 1 and the shop offers level 2. A cap of 4
    // therefore means five stars, levels 0 to 4, with two filled before the purchase and three
    // after it.
    Perks::SelectedPerk("A");
    Perks::SelectedPerk("A");
    SetCoins(25);
    Open(Popups::PerkSelect);
    PerkSelectPopup& p = *Choice();
    const int a = IndexOf(p, "A");
    ASSERT_GE(a, 0);
    EXPECT_EQ(p.perksToSelect[static_cast<size_t>(a)].level, 2);
    EXPECT_EQ(p.cards[static_cast<size_t>(a)].stars->stars.size(), 5u);
    EXPECT_EQ(p.cards[static_cast<size_t>(a)].stars->FilledCount(), 2);

    ASSERT_TRUE(Tap("PerkSelect/Card/Card" + std::to_string(a) + "/Price"));
    EXPECT_EQ(CoinsHeld(), 15) << "paid at the tap";
    EXPECT_EQ(p.cards[static_cast<size_t>(a)].stars->FilledCount(), 3) << "the new level shows at once";
    EXPECT_EQ(Perks::GetPerk("A")->level, 1) << "given only after the select animation";
    // A second card tapped during the animation is ignored: one choice per opening.
    const int other = (a + 1) % 3;
    // Both calls go straight to the popup, past its buttons: first another card, then the same
    // card again. Neither may change the choice or take more coins.
    p.ClickedPerk(other);
    p.ClickedPerk(a);
    // 40 coins would pay the reroll price of 20, so if nothing is taken, the refusal comes from
    // the choice already made and not from an empty purse.
    SetCoins(40);
    p.Reroll();  // the card tapped is the one given, whatever the popup does meanwhile
    EXPECT_EQ(CoinsHeld(), 40);
    // Puts the purse back to what the purchase left, so a second charge when the perk is given
    // would show below.
    SetCoins(15);
    Seconds(0.35f);
    EXPECT_EQ(Perks::GetPerk("A")->level, 2);
    EXPECT_FALSE(Perks::HasPerk(p.perksToSelect[static_cast<size_t>(other)].perkId));
    EXPECT_EQ(CoinsHeld(), 15);
    // The perk is given while the popup is still finishing. This further wait covers the closing,
    // which completes the tile.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(Popups::PerkSelect));
    EXPECT_EQ(completions, 1);
}

TEST_F(PerkShopTest, ARerollPaysAndDrawsAgainOrChangesNothing) {
    Install({P("A", R::Super), P("B", R::Super), P("C", R::Super), P("D", R::Super), P("E", R::Super)});
    // One coin short of the reroll price of 20.
    SetCoins(19);
    Open(Popups::PerkSelect);
    PerkSelectPopup& p = *Choice();
    const std::vector<Perk> first = p.perksToSelect;
    p.Reroll();  // pressed anyway: the price cannot be paid
    EXPECT_EQ(p.perksToSelect, first);
    EXPECT_EQ(CoinsHeld(), 19);

    SetCoins(20);
    p.rerollBtn->interactable = true;  // the button refreshes on the next opening or reroll
    ASSERT_TRUE(Tap("PerkSelect/Card/RerollButton"));
    EXPECT_EQ(CoinsHeld(), 0);
    // The reroll spent the last coins, so the refresh that comes with it turns the button off
    // again.
    EXPECT_FALSE(p.rerollBtn->interactable);
    EXPECT_EQ(ShownCards(p), 3) << "a reroll shows its cards at once";
    // A reroll is not a choice: the popup stays open and the tile is not completed.
    EXPECT_EQ(completions, 0);
}

TEST_F(PerkShopTest, AWatchedAdvertRerollsForFreeOncePerOpening) {
    Install({P("A", R::Super), P("B", R::Super), P("C", R::Super), P("D", R::Super), P("E", R::Super)});
    // With no coins held, a reroll in this test can't have been paid from the purse.
    SetCoins(0);
    for (int opening = 0; opening < 2; ++opening) {
        Open(Popups::PerkSelect);
        PerkSelectPopup& p = *Choice();
        EXPECT_EQ(p.rvRerollBtn->rvPlacementName, "PerkReroll");
        EXPECT_EQ(p.rvRerollBtn->state(), RVButton::BtnState::Ready) << "ready again on each opening";
        // The log keeps its lines from one opening to the next, so each round compares with the
        // count taken before its own advert.
        const size_t redrawsBefore = static_cast<size_t>(log->Count("Rerolled for an advert"));
        ASSERT_TRUE(Tap("PerkSelect/Card/AdvertRerollButton"));
        WatchAdvert();
        EXPECT_EQ(static_cast<size_t>(log->Count("Rerolled for an advert")), redrawsBefore + 1);
        EXPECT_EQ(CoinsHeld(), 0) << "the advert paid";
        EXPECT_EQ(ShownCards(p), 3);
        EXPECT_FALSE(p.rvRerollBtn->btn->interactable) << "one advert reroll per opening";
        // Closes the popup by a choice, so that the second round can show the advert button made
        // ready again by a new opening.
        ASSERT_TRUE(Tap("PerkSelect/Card/SkipButton"));
        Seconds(0.5f);
    }
    EXPECT_EQ(completions, 2);

    // An advert closed early rerolls nothing; once a card is taken no advert can start.
    Open(Popups::Armory);
    ArmoryPopup& armory = *Armory();
    EXPECT_EQ(armory.rvRerollBtn->rvPlacementName, "ArmoryReroll");
    ASSERT_TRUE(Tap("Armory/Card/AdvertRerollButton"));
    ASSERT_TRUE(Tap("RewardedVideoOverlay/Safe/AdCloseButton"));
    // Still the two rerolls from the loop above: the advert that was closed early added none.
    EXPECT_EQ(log->Count("Rerolled for an advert"), 2);
    EXPECT_TRUE(armory.rvRerollBtn->btn->interactable) << "the player may try again";
    // Skipping counts as the choice of this opening, so it shuts off the advert as taking a card
    // would.
    armory.Skip();
    EXPECT_FALSE(armory.rvRerollBtn->btn->interactable);
    // The next two calls bypass the disabled button. ClickedRV must not start an advert, and
    // FreeReroll, the reroll an advert pays for, must not draw again once the choice is made.
    armory.rvRerollBtn->ClickedRV();
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
    armory.FreeReroll();
    EXPECT_EQ(log->Count("Rerolled for an advert"), 2) << "after the choice";

    // No fill (--no-ads): the button waits, gives up, and the popup still goes on.
    AdsSdk::SetRewardedVideoAvailable(false);
    // Lets the skipped armory finish closing before the next popup opens.
    Seconds(0.5f);
    Open(Popups::PerkSelect);
    ASSERT_TRUE(Tap("PerkSelect/Card/AdvertRerollButton"));
    // The tap queues the button for an advert that does not come. Once the queue timeout has
    // passed, the button must be back at Ready instead of staying stuck.
    Seconds(RVButton::kQueueTimeoutSeconds + 0.1f);
    EXPECT_EQ(Choice()->rvRerollBtn->state(), RVButton::BtnState::Ready);
    ASSERT_TRUE(Tap("PerkSelect/Card/SkipButton"));
    Seconds(0.5f);
    // Two openings in the loop, the armory and this last one.
    EXPECT_EQ(completions, 4);
}

TEST_F(PerkShopTest, ALongInfoTextShrinksToStayInsideItsCard) {
    PerkAsset wordy = P("Wordy", R::Fine);
    // Five lines against the single line of the other card, so that one text overflows its box and
    // the other does not.
    wordy.description = "Hits make enemies bleed.\n+20% Bleed Damage\n3s Bleed Time\n+3 Stacks\n+1 Range";
    PerkAsset terse = P("Terse", R::Fine);
    terse.description = "+10% Damage";
    Install({wordy, terse});
    Open(Popups::PerkSelect);
    PerkSelectPopup& p = *Choice();
    const PerkCardView& w = p.cards[static_cast<size_t>(IndexOf(p, "Wordy"))];
    const PerkCardView& t = p.cards[static_cast<size_t>(IndexOf(p, "Terse"))];
    EXPECT_LT(w.info->fontSize, PerkCardView::kInfoFontSize);
    // The height is measured at the width of the card's text box, so line wrapping is part of the
    // check.
    EXPECT_LE(w.info->PreferredSize(w.infoSize.x).y, w.infoSize.y);
    EXPECT_FLOAT_EQ(t.info->fontSize, PerkCardView::kInfoFontSize) << "a short text keeps its size";
}

TEST_F(PerkShopTest, SkipGoesOnWhenNothingCanBeTaken) {
    // The cases run one after another on the same popup, so each opening also has to clear the
    // choice made in the one before.
    const struct {
        const char* what;
        std::vector<PerkAsset> catalogue;
        size_t offers;
    } cases[] = {
        {"nothing to offer", {}, 0},
        {"fewer offers than cards", {P("Only", R::Fine)}, 1},
        {"every card unaffordable", {P("X", R::Legendary), P("Y", R::Legendary), P("Z", R::Epic)}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        completions = 0;
        Install(c.catalogue);
        SetCoins(0);
        Open(Popups::PerkSelect);
        PerkSelectPopup& p = *Choice();
        EXPECT_EQ(p.perksToSelect.size(), c.offers);
        EXPECT_EQ(ShownCards(p), static_cast<int>(c.offers)) << "cards with no offer stay hidden";
        // Card 2 has no offer in the first two cases and an unaffordable one in the third. Neither
        // enabling nor clicking it may change what is shown or give a perk, and an index of -1
        // must be ignored too.
        p.EnableCard(2);
        p.ClickedPerk(2);
        p.ClickedPerk(-1);
        EXPECT_EQ(ShownCards(p), static_cast<int>(c.offers));
        ASSERT_TRUE(Tap("PerkSelect/Card/SkipButton"));
        p.Skip();  // a double tap
        Seconds(0.5f);
        EXPECT_FALSE(IsOpen(Popups::PerkSelect));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Perks::selectedPerks.size(), 1u) << "still just the rock";
    }
}

TEST_F(PerkShopTest, AnEliteKillRollsTheFirstOfferHighAndIsConsumed) {
    // Three perks of each of the four rarities, twelve in all, so a full hand of three can be
    // drawn from high rarities alone while low ones are there to be drawn as well.
    std::vector<PerkAsset> catalogue;
    for (int i = 0; i < 3; ++i)
        for (R r : {R::Fine, R::Super, R::Epic, R::Legendary}) catalogue.push_back(P(PerkRarityName(r) + std::to_string(i), r));
    Install(catalogue);
    // Enough for the 20 rerolls below, which cost 20 coins each, 400 in all.
    SetCoins(500);
    Perks::killedElite = true;
    Open(Popups::PerkSelect);
    // The flag covers the whole opening hand, not just its first card. The comparison relies on
    // PerkRarity being declared in rising order.
    for (const Perk& perk : Choice()->perksToSelect) EXPECT_GE(perk.asset()->perkRarity, R::Epic);
    EXPECT_FALSE(Perks::killedElite);
    // 20 rerolls of three cards make 60 offers. One below Epic is enough to show that the flag no
    // longer steers the draw.
    int low = 0;
    for (int i = 0; i < 20; ++i) {
        Choice()->Reroll();
        for (const Perk& perk : Choice()->perksToSelect) low += perk.asset()->perkRarity < R::Epic ? 1 : 0;
    }
    EXPECT_GT(low, 0) << "rerolls draw without the flag";
}

TEST_F(PerkShopTest, TheArmoryOffersWeaponsThatSimplyAppear) {
    Install({P("Rock", R::Fine, T::Weapon, 0), P("Club", R::Fine, T::Weapon, 0), P("Buff", R::Fine),
             P("Spear", R::Super, T::Weapon, 0)});
    // Leaves the hero holding the Rock, which therefore drops out of the offers. Buff drops out
    // because it is not a weapon, so Club and Spear remain.
    Perks::ResetPerks();
    Perks::killedElite = true;
    SetCoins(0);
    Open(Popups::Armory);
    ArmoryPopup& a = *Armory();
    std::vector<std::string> ids = Ids(a.perksToSelect);
    // The draw may come in either order, so the ids are sorted before they are compared.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"Club", "Spear"})) << "weapons not yet held";
    EXPECT_FALSE(Perks::killedElite) << "the armory clears the elite flag too";
    EXPECT_EQ(ShownCards(a), 2);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(a.cards[i].anim->GetInteger("perkrarity"), 0) << "no rarity roll-in";
    // Club is Fine and so costs nothing, which lets it be taken with an empty purse.
    ASSERT_TRUE(Tap("Armory/Card/Card" + std::to_string(IndexOf(a, "Club")) + "/Price"));
    Seconds(1);
    EXPECT_TRUE(Perks::HasPerk("Club"));
    EXPECT_EQ(completions, 1);
}

TEST_F(PerkShopTest, CardsShowWithoutAnOpeningAnimation) {
    Install({P("A", R::Fine), P("B", R::Fine)});
    // The cards are normally revealed by the opening animation. Without a clip name nothing plays,
    // so the popup has to show them by itself.
    Screen(Popups::PerkSelect)->GetComponent<UI_ElementBase>()->animOpenName.clear();
    // Opened directly and not through the fixture's Open, which would run 40 frames. The cards
    // must be showing by the time this call returns.
    CanvasController::Open(Popups::PerkSelect);
    EXPECT_EQ(ShownCards(*Choice()), 2);
}

TEST_F(PerkShopTest, FreeMeansTheWholeCostIsFree) {
    PerkAsset mixed = P("Mixed", R::Fine);
    // The coin part is zero but 50 gems are still due. A check of the first currency alone would
    // call this card free.
    mixed.purchaseCost = Cost{std::vector<CurrencyCost>{{CurrencyType::Coins, 0}, {CurrencyType::Gems, 50}}};
    Install({mixed});
    PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, 60);
    Open(Popups::PerkSelect);
    // Each currency gets its own line, the zero one included, and the purchase then takes 60 gems
    // down to 10.
    EXPECT_EQ(Price(*Choice(), 0), "<sprite=4> 0\n<sprite=5> 50");
    ASSERT_TRUE(Tap("PerkSelect/Card/Card0/Price"));
    EXPECT_EQ(PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems), 10);
}

TEST_F(PerkShopTest, StarsClampABrokenCap) {
    PerkStars* stars = Choice()->cards[0].stars.get();
    // A negative star count must give an empty row. The calls after it grow the row from none to
    // three stars and shrink it to one, so leftover stars would be counted.
    stars->SetStars(1, -7);
    EXPECT_TRUE(stars->stars.empty());
    stars->SetStars(2, 3);
    EXPECT_EQ(stars->stars.size(), 3u);
    EXPECT_EQ(stars->FilledCount(), 2);
    stars->SetStars(0, 1);
    EXPECT_EQ(stars->stars.size(), 1u);
}

}  // namespace
}  // namespace tl::test
