// The wheel of fate: one button spins, skips, reveals and claims; a perk slot is granted when it
// shows, a currency slot a second after the claim, and the popup closes two seconds later.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PopupsFixture.h"
#include "game/popups/OuijaWheelOfFate.h"
#include "game/popups/PopupRewards.h"

namespace tl::test {
namespace {

using R = PerkRarity;
using T = PerkType;

// The tests run through the real tap path and the fixture's clock, so captions, grants and closing
// are checked in the order a player would meet them.
class WheelTest : public PopupsTest {
protected:
    // Opens the popup first and only then overwrites the slot at winneridx, so the test decides
    // the prize whichever slot is the winner. The other slots keep what opening gave them.
    OuijaWheelOfFate& OpenWith(Reward winner) {
        Open(Popups::OuijaWheelOfFate);
        OuijaWheelOfFate& w = *CanvasController::GetPopup<OuijaWheelOfFate>();
        w.wheelRewards[static_cast<size_t>(w.winneridx)] = winner;
        return w;
    }
    // The assertion sits in a void helper, so a failed tap marks the test as failed but returns
    // only from Press; the test body carries on.
    void Press() { ASSERT_TRUE(Tap("OuijaWheelOfFate/Card/TapButton")); }
    static std::string Caption(const OuijaWheelOfFate& w) { return w.buttonText->text; }
};

TEST_F(WheelTest, WaitingOutASpinRevealsAPerkThenThePressCloses) {
    Install({P("Small", R::Fine, T::Stat)});
    OuijaWheelOfFate& w = OpenWith(Reward{RewardType::PerkStat, CurrencyType::Coins, 0, RewardSize::Small});
    EXPECT_EQ(Caption(w), "SPIN");
    Press();
    EXPECT_EQ(Caption(w), "SKIP");
    // Three seconds is still inside the spin, so nothing is granted. The next wait brings the
    // total to 6.1 seconds, past the end of the spin.
    Seconds(3);
    EXPECT_FALSE(Perks::HasPerk("Small"));
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(w.CurrentAngle(), OuijaWheelOfFate::RestAngle(w.winneridx)) << "stopped on the winner";
    EXPECT_EQ(Caption(w), "CLAIM");
    EXPECT_TRUE(Perks::HasPerk("Small")) << "granted as it shows";
    EXPECT_TRUE(w.perkRewardPivot.root->activeSelf());
    EXPECT_FALSE(w.wheel->activeSelf());
    Press();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(Popups::OuijaWheelOfFate));
    EXPECT_EQ(completions, 1);
    // A level still at 0 is how one grant is told from two.
    EXPECT_EQ(Perks::GetPerk("Small")->level, 0) << "granted once";
}

TEST_F(WheelTest, SkippingAPerkSlotRevealsOnTheNextPressAndNoSpinEndFollows) {
    Install({P("Reg", R::Super, T::Regular)});
    OuijaWheelOfFate& w = OpenWith(Reward{RewardType::PerkRegular, CurrencyType::Coins, 0, RewardSize::Small});
    Press();
    // The second press skips: the wheel jumps to the winner's rest angle and the caption turns to
    // CLAIM, but the perk waits for one more press.
    Press();
    EXPECT_EQ(Caption(w), "CLAIM");
    EXPECT_FLOAT_EQ(w.CurrentAngle(), OuijaWheelOfFate::RestAngle(w.winneridx));
    EXPECT_FALSE(Perks::HasPerk("Reg")) << "nothing granted by the skip";
    Press();
    EXPECT_TRUE(Perks::HasPerk("Reg"));
    EXPECT_EQ(Caption(w), "CLAIM");
    // Longer than the 6.1 seconds that finish an unskipped spin, so a spin end left scheduled
    // would have fired by now and granted the perk again.
    Seconds(6.5f);
    EXPECT_EQ(Perks::GetPerk("Reg")->level, 0) << "the cancelled spin end never runs";
    EXPECT_TRUE(IsOpen(Popups::OuijaWheelOfFate));
    Press();
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(WheelTest, ACurrencySlotPaysASecondAfterTheClaimAndClosesAtTwo) {
    SetCoins(0);
    OuijaWheelOfFate& w = OpenWith(Reward{RewardType::Currency, CurrencyType::Coins, 150, RewardSize::Small});
    Press();
    Press();
    EXPECT_EQ(Caption(w), "CLAIM");
    Press();  // claims
    EXPECT_GT(CanvasController::AnimationCount(), 0) << "input waits";
    // Called directly rather than through Press, because the button's input is held back here. A
    // second claim would show as 300 coins below instead of 150.
    w.TapToClaim();  // a double tap claims nothing more
    // The two waits bracket the one-second payment: nothing at 0.9 seconds, 150 coins at 1.1. The
    // later 1.5 brings the total to 2.6, past the close at two.
    Seconds(0.9f);
    EXPECT_EQ(CoinsHeld(), 0);
    Seconds(0.2f);
    EXPECT_EQ(CoinsHeld(), 150);
    EXPECT_TRUE(IsOpen(Popups::OuijaWheelOfFate));
    Seconds(1.5f);
    EXPECT_FALSE(IsOpen(Popups::OuijaWheelOfFate));
    EXPECT_EQ(CanvasController::AnimationCount(), 0);
    EXPECT_EQ(CoinsHeld(), 150);
    EXPECT_EQ(completions, 1);
}

TEST_F(WheelTest, APerkSlotOfThePlainTypeGrantsNothing) {
    Install({P("A", R::Fine)});
    OuijaWheelOfFate& w = OpenWith(Reward{RewardType::Perk});
    Press();
    Press();
    // This slot type shows REVEAL where the other perk slots show CLAIM, and the press that
    // follows closes the popup without a separate claim.
    EXPECT_EQ(Caption(w), "REVEAL");
    Press();
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(Popups::OuijaWheelOfFate));
    EXPECT_EQ(Perks::selectedPerks.size(), 1u);
}

TEST_F(WheelTest, ExperienceOnTheBoardIsIgnored) {
    OuijaWheelOfFate& w = OpenWith(Reward{RewardType::Experience, CurrencyType::Coins, 20, RewardSize::Small});
    Press();
    Press();
    // The third press claims, after one to spin and one to skip. The 2.5 seconds that follow cover
    // the two-second close.
    Press();
    Seconds(2.5f);
    EXPECT_TRUE(log->Contains("No hero to collect experience: 20 ignored"));
    EXPECT_EQ(completions, 1);
    (void)w;
}

TEST_F(WheelTest, TheRewardsFileMustFillSixSlots) {
    nlohmann::json j;
    std::string error;
    ASSERT_TRUE(Resources::ReadJson(PopupRewards::kFile, j, &error));
    PopupRewards ok;
    // The unbroken file has to pass first, so that each failure below can only come from the one
    // change its case makes.
    ASSERT_TRUE(ReadPopupRewards(j, PopupRewards::kFile, ok, &error)) << error;
    EXPECT_EQ(ok.wheel.size(), 6u);
    const struct {
        std::function<void(nlohmann::json&)> breakIt;
        const char* message;
    } cases[] = {
        {[](nlohmann::json& x) { x["wheel"].erase(0); }, "popups/Rewards.json: wheel: the wheel has 6 slots, found 5 rewards"},
        {[](nlohmann::json& x) { x["wheel"][2]["type"] = "Jackpot"; }, "wheel[2]: type: expected one of Currency"},
        {[](nlohmann::json& x) { x["wheel"][0]["amount"] = 0; }, "wheel[0]: amount: expected a whole number above 0"},
        {[](nlohmann::json& x) { x["wheel"][1]["size"] = "Huge"; }, "wheel[1]: size: expected one of Small, Big"},
        {[](nlohmann::json& x) { x.erase("piggyBank"); }, "piggyBank: expected a list"},
    };
    for (const auto& c : cases) {
        // Each case damages its own copy, so one broken field can't hide or cause the error
        // expected of the next.
        nlohmann::json broken = j;
        c.breakIt(broken);
        PopupRewards out;
        EXPECT_FALSE(ReadPopupRewards(broken, PopupRewards::kFile, out, &error));
        // Only a fragment is compared, which lets a case pin the path and the reason without
        // repeating the whole message.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tl::test
