// The island die popup as the game builds it: the six sides shown as the islands they stand
// for, one throw per opening that lands the tumbling highlight on the chosen side, the close
// and the island's confirmation 1.1 s of game time later, and a popup with no island mode.
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "game/popups/DiceRollPopup.h"

namespace tl::test {
namespace {

using Mark = DiceRollSide::Mark;

// Puts a fake island mode behind the static DiceRollPopup::island. Its callbacks count throws and
// confirmations in the fixture, so the tests can check how often and in what order the popup calls
// them.
class DiceRollPopupTest : public PopupsTest {
protected:
    void TearDown() override {
        // The island is static and its roll and confirm callbacks hold this fixture's pointer.
        // Left in place, they would point at a destroyed fixture in the next test, and the test
        // without an island mode would find one.
        DiceRollPopup::island = {};
        PopupsTest::TearDown();
    }
    // An island mode whose die holds `faces` and lands on `selected`.
    void InstallIsland(std::vector<DiceRollSide> faces, int selected) {
        // Captured by value, because the popup asks for the faces when it opens, after this call's
        // arguments are gone.
        DiceRollPopup::island.faces = [faces] { return faces; };
        DiceRollPopup::island.selectedSide = [selected] { return selected; };
        DiceRollPopup::island.roll = [this] {
            ++rolls;
            // Keeps the confirmation count as it stood at the throw, so a confirmation that ran
            // first would show as 1 instead of 0.
            confirmsAtRoll = confirms;
        };
        DiceRollPopup::island.confirm = [this] { ++confirms; };
    }
    static DiceRollPopup& Popup() { return *CanvasController::GetPopup<DiceRollPopup>(); }
    // Returns one flag per pip in index order. A null pip reads as hidden.
    static std::vector<bool> PipsShown(int side) {
        std::vector<bool> out;
        for (const Ref<GameObject>& pip : Popup().faceViews[side].pips) out.push_back(pip && pip->activeSelf());
        return out;
    }

    // The -1 tells "never thrown" apart from 0, which means thrown before any confirmation.
    int rolls = 0, confirms = 0, confirmsAtRoll = -1;
};

TEST_F(DiceRollPopupTest, EachSideShowsItsEnemySpotsOrItsMark) {
    const std::vector<DiceRollSide> faces = {
        {Mark::Pips, {5}}, {Mark::Pips, {1, 9}}, {Mark::Pips, {}}, {Mark::Elite, {1, 2}}, {Mark::Campfire, {}},
        {Mark::Boss, {}},
    };
    InstallIsland(faces, 1);
    Open(Popups::DiceRoll);
    ASSERT_TRUE(IsOpen(Popups::DiceRoll));
    DiceRollPopup& p = Popup();
    ASSERT_EQ(p.faceViews.size(), 6u);
    EXPECT_EQ(p.result, 1);
    const std::vector<bool> none(9, false);
    std::vector<bool> centre = none, corners = none;
    // Spots are numbered from 1 and pips from 0, so spot 5 lights pip 4, and spots 1 and 9 light
    // pips 0 and 8.
    centre[4] = true;
    corners[0] = corners[8] = true;
    EXPECT_EQ(PipsShown(0), centre);
    EXPECT_EQ(PipsShown(1), corners);
    // Side 2 is an empty pips side. Side 3 has spots 1 and 2 in its data, but its Elite mark must
    // keep them hidden.
    for (int side : {2, 3, 4, 5}) EXPECT_EQ(PipsShown(side), none) << side;  // marks carry no pips
    for (int side = 0; side < 6; ++side) {
        // An empty pips side is not a mark, so side 2 shows neither pips nor icon.
        const bool marked = faces[side].mark != Mark::Pips;
        EXPECT_EQ(p.faceViews[side].icon->gameObject()->activeSelf(), marked) << side;
    }
    EXPECT_FALSE(p.highlight->gameObject()->activeSelf());
    EXPECT_EQ(p.resultText->text, "");
}

TEST_F(DiceRollPopupTest, OneThrowLandsOnTheChosenSideAndTheIslandRisesAfterTheDelay) {
    // Side 1 is the one side with three spots, so the caption "3 ENEMIES" can come from no other.
    InstallIsland({{Mark::Pips, {1}}, {Mark::Pips, {1, 5, 9}}, {Mark::Pips, {2}}, {Mark::Pips, {3}}, {Mark::Elite, {}},
                   {Mark::Pips, {4}}},
                  1);
    Open(Popups::DiceRoll);
    ASSERT_TRUE(Tap("DiceRoll/Card/ThrowButton"));
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(confirmsAtRoll, 0);  // the throw comes first
    EXPECT_TRUE(Popup().highlight->gameObject()->activeSelf());
    EXPECT_FALSE(Popup().claimButton->interactable);
    // Calls the popup directly, past the disabled button, so its own guard has to refuse the
    // second throw.
    Popup().CastDie();  // a second tap in the same opening
    EXPECT_EQ(rolls, 1);
    Seconds(DiceRollPopup::kTumbleTime);
    EXPECT_EQ(Popup().highlight->anchoredPosition, Popup().faceViews[1].face->GetComponent<RectNode>()->anchoredPosition);
    EXPECT_EQ(Popup().resultText->text, "3 ENEMIES");
    EXPECT_EQ(confirms, 0);
    EXPECT_TRUE(IsOpen(Popups::DiceRoll));
    // The accept delay runs from the throw, so just the part left after the tumble is waited for
    // here.
    Seconds(DiceRollPopup::kAcceptDelay - DiceRollPopup::kTumbleTime);
    EXPECT_EQ(confirms, 1);
    Frames(30);
    EXPECT_FALSE(IsOpen(Popups::DiceRoll));
    EXPECT_EQ(completions, 1);  // its closing ran, as every popup's does
    EXPECT_EQ(confirms, 1);

    // The next opening reads the die again and may be thrown again.
    rolls = confirms = 0;
    // The chosen side moves from 1 to 4, so a result kept from the first opening would be noticed.
    InstallIsland({{Mark::Boss, {}}, {Mark::Boss, {}}, {Mark::Boss, {}}, {Mark::Boss, {}}, {Mark::Boss, {}}, {Mark::Boss, {}}}, 4);
    Open(Popups::DiceRoll);
    EXPECT_EQ(Popup().result, 4);
    EXPECT_TRUE(Popup().claimButton->interactable);
    ASSERT_TRUE(Tap("DiceRoll/Card/ThrowButton"));
    Seconds(DiceRollPopup::kAcceptDelay);
    EXPECT_EQ(rolls, 1);  // counted afresh by the new install
    EXPECT_EQ(confirms, 1);
}

TEST_F(DiceRollPopupTest, WithoutAnIslandModeTheThrowClosesThePopup) {
    Open(Popups::DiceRoll);
    EXPECT_EQ(Popup().result, -1);
    ASSERT_TRUE(Tap("DiceRoll/Card/ThrowButton"));
    Frames(30);
    EXPECT_FALSE(IsOpen(Popups::DiceRoll));
    EXPECT_TRUE(log->Contains("No island die to throw"));
}

// TumbleSide works from time and result alone, so the path is sampled here without a popup.
TEST(DiceRollTumble, TheHighlightHopsSlowerAndEndsOnTheResult) {
    for (int result = 0; result < DiceRollPopup::kSides; ++result) {
        int hops = 0, last = DiceRollPopup::TumbleSide(0, result);
        float lastHopAt = 0, longestGapSoFar = 0;
        // Runs 0.2 s past the tumble, so a highlight that moved on after landing would be caught.
        for (float t = 0.01f; t < DiceRollPopup::kTumbleTime + 0.2f; t += 0.01f) {
            const int side = DiceRollPopup::TumbleSide(t, result);
            ASSERT_GE(side, 0);
            ASSERT_LT(side, DiceRollPopup::kSides);
            if (side == last) continue;
            EXPECT_EQ(side, (last + 1) % DiceRollPopup::kSides) << "one side on at a time";
            // A hop is noticed at the next 0.01 s sample, so two equal gaps can read one step
            // apart. The 0.011 forgives that step and a little float rounding.
            EXPECT_GE(t - lastHopAt + 0.011f, longestGapSoFar) << "never faster again";
            longestGapSoFar = std::max(longestGapSoFar, t - lastHopAt);
            lastHopAt = t;
            last = side;
            ++hops;
        }
        EXPECT_EQ(last, result);
        EXPECT_GE(hops, 6) << "it visits every side at least once";
        EXPECT_LE(lastHopAt, DiceRollPopup::kTumbleTime + 0.011f);
    }
}

TEST(DiceRollCaption, SaysWhatTheSideHolds) {
    // The caption counts spots and does not read their numbers: {5} is one enemy, not five.
    const std::pair<DiceRollSide, const char*> cases[] = {
        {{Mark::Pips, {1, 2, 3}}, "3 ENEMIES"}, {{Mark::Pips, {5}}, "1 ENEMY"}, {{Mark::Pips, {}}, "NO ENEMIES"},
        {{Mark::Elite, {}}, "ELITE FIGHT"},     {{Mark::Campfire, {}}, "CAMPFIRE"}, {{Mark::Boss, {}}, "BOSS FIGHT"},
        {{Mark::Start, {}}, "START"},
    };
    for (const auto& [face, text] : cases) EXPECT_EQ(DiceRollPopup::ResultCaption(face), text);
}

}  // namespace
}  // namespace tl::test
