// The SDK stand-in's rewarded adverts: the full-screen overlay with its countdown and close
// button, the order of the events of a watched and of a closed advert, and adverts switched off.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiImage.h"
#include "game/analytics/AdsSdk.h"
#include "game/analytics/RewardedVideoOverlay.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

// Records the SDK's advert events as strings in the order they are raised, so a test can compare a
// whole sequence at once. A full-screen button under the advert shows whether taps get through the
// overlay.
class RewardedVideoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdsSdk::Reset();
        // Starting comes before subscribing, so whatever the start itself raises stays out of the
        // recorded events.
        AdsSdk::InitializeNow();
        subs.push_back(AdsSdk::OnRewardedVideoStarted().SubscribeScoped([this](const AdInfo& i) { Note("started", i); }));
        subs.push_back(AdsSdk::OnRewardedVideoRewarded().SubscribeScoped([this](const AdInfo& i) { Note("rewarded", i); }));
        subs.push_back(AdsSdk::OnRewardedVideoClosed().SubscribeScoped([this](const AdInfo& i) { Note("closed", i); }));
        subs.push_back(AdsSdk::OnRewardedVideoShowFailed().SubscribeScoped([this](const AdInfo& i) { Note("failed", i); }));
        subs.push_back(AdsSdk::OnRewardedVideoAvailabilityChanged().SubscribeScoped(
            [this](bool ready, const AdInfo&) { events.push_back(ready ? "available" : "unavailable"); }));
        // A board button under where the advert will be.
        GameObject* canvas = GameObject::Create("Game");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectNode>()->Stretch();
        GameObject* b = GameObject::CreateChild(canvas->node(), "Below");
        b->AddComponent<RectNode>()->Stretch();
        b->AddComponent<UiImage>();
        // The button fills the canvas, so a tap that gets past the overlay is counted wherever it
        // lands.
        b->AddComponent<Button>()->onClick.Subscribe([this] { ++tappedBelow; });
    }
    void TearDown() override {
        // The subscriptions go first, so nothing raised while the SDK and the engine shut down
        // calls back into this fixture.
        subs.clear();
        AdsSdk::Reset();
        EngineTest::TearDown();
    }
    void Note(const char* what, const AdInfo& i) { events.push_back(std::string(what) + " " + i.placement); }
    // Gives a marker text when the overlay is missing, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string Countdown() {
        GameObject* go = UiAutomation::Find("RewardedVideoOverlay/Safe/Countdown");
        return go ? go->GetComponent<TextLabel>()->text : "<no overlay>";
    }
    // Picks the advert reports out of the SDK's memory by their rv_ prefix. This relies on no data
    // folder being installed, since reports would then go to a file.
    static std::vector<std::string> ReportedEvents() {
        std::vector<std::string> out;
        for (const std::string& line : AdsSdk::MemoryReports()) {
            const std::string e = nlohmann::json::parse(line)["event"];
            if (e.starts_with("rv_")) out.push_back(e);
        }
        return out;
    }

    // Each handler stays connected only as long as its entry here.
    std::vector<ScopedSubscription> subs;
    std::vector<std::string> events;
    int tappedBelow = 0;
};

using Events = std::vector<std::string>;

TEST_F(RewardedVideoTest, AWatchedAdvertCoversTheScreenCountsDownAndRewardsBeforeItCloses) {
    ASSERT_TRUE(AdsSdk::IsRewardedVideoAvailable());
    AdsSdk::ShowRewardedVideo("Spot");
    EXPECT_TRUE(AdsSdk::IsShowingRewardedVideo());
    EXPECT_FALSE(AdsSdk::IsRewardedVideoAvailable()) << "one advert at a time";
    // Both events are raised inside the call, before any frame has run.
    EXPECT_EQ(events, (Events{"started Spot", "unavailable"}));
    Frames(2);
    EXPECT_EQ(Countdown(), "Reward in 5 s");
    // True here means only that the button was found and a tap was sent. Whether the press arrived
    // is what tappedBelow tells.
    ASSERT_TRUE(UiAutomation::TapButtonByPath("Game/Below"));
    Frames(3);
    EXPECT_EQ(tappedBelow, 0) << "the overlay takes every tap";
    Frames(120);
    // The seconds left are rounded up. At 60 frames a second the 125 frames so far are about 2.08
    // s, which leaves 2.92 of 5 and reads as 3.
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    GameObject* bar = UiAutomation::Find("RewardedVideoOverlay/Safe/ProgressTrack/Bar");
    ASSERT_NE(bar, nullptr);
    const float grown = bar->GetComponent<RectNode>()->sizeDelta.x / RewardedVideoOverlay::kBarWidth;
    // The bar starts with some width, so its share runs a little ahead of the elapsed 0.42.
    EXPECT_NEAR(grown, 0.44f, 0.02f) << "two fifths of the way, from a dot";

    // About 175 of the advert's 300 frames are left, so 200 is enough with a small margin.
    ASSERT_TRUE(FramesUntil([] { return !AdsSdk::IsShowingRewardedVideo(); }, 200));
    // The advert was shown before the first frame, so the engine's clock matches the advert's
    // running time.
    EXPECT_NEAR(Time::unscaledTime(), AdsSdk::kRewardedVideoSeconds, 0.1f);
    EXPECT_EQ(events, (Events{"started Spot", "unavailable", "rewarded Spot", "closed Spot", "available"}))
        << "the reward comes before the closing";
    EXPECT_EQ(ReportedEvents(), (Events{"rv_started", "rv_rewarded"}));
    // The SDK counts the advert as over before its objects are gone, so a few frames pass before
    // looking for them.
    Frames(2);
    EXPECT_EQ(UiAutomation::Find("RewardedVideoOverlay"), nullptr) << "taken down";
    ASSERT_TRUE(UiAutomation::TapButtonByPath("Game/Below"));
    Frames(3);
    EXPECT_EQ(tappedBelow, 1);
}

TEST_F(RewardedVideoTest, ClosingEarlyGivesNoReward) {
    // A notch of 120 pixels: the close button stays below it.
    static_cast<HeadlessPlatform&>(engine->platform()).SetSafeAreaInsets({0, 40, 0, 120});
    AdsSdk::ShowRewardedVideo("Spot");
    Frames(2);
    GameObject* close = UiAutomation::Find("RewardedVideoOverlay/Safe/AdCloseButton");
    ASSERT_NE(close, nullptr);
    const auto corners = close->GetComponent<RectNode>()->ScreenCorners();
    // Corner 2 is the top right and y grows upwards, so this is the button's highest edge.
    EXPECT_LE(corners[2].y, engine->platform().ScreenSize().y - 120);
    Frames(58);
    ASSERT_TRUE(UiAutomation::TapButtonByPath("RewardedVideoOverlay/Safe/AdCloseButton"));
    Frames(3);
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
    // Longer than a whole advert, so a countdown still running after the close would add a late
    // reward to the events.
    Frames(400);
    EXPECT_EQ(events, (Events{"started Spot", "unavailable", "closed Spot", "available"}));
    EXPECT_EQ(ReportedEvents(), (Events{"rv_started", "rv_closed_early"}));

    // Taken down by something else (a scene teardown): it ends unwatched too.
    events.clear();
    AdsSdk::ShowRewardedVideo("Spot");
    // No frame runs between this and the checks, so destroying the overlay must itself end the
    // advert and raise the closing events.
    GameObject::DestroyImmediate(UiAutomation::Find("RewardedVideoOverlay"));
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
    EXPECT_EQ(events, (Events{"started Spot", "unavailable", "closed Spot", "available"}));
}

TEST_F(RewardedVideoTest, TheGameEndingMidAdvertEndsItUnwatched) {
    AdsSdk::ShowRewardedVideo("Spot");
    Frames(30);
    // Destroys the engine with the advert still up. The subscriptions belong to the fixture and
    // are still connected, so the closing events are recorded.
    engine.reset();
    EXPECT_EQ(events, (Events{"started Spot", "unavailable", "closed Spot", "available"}));
}

TEST_F(RewardedVideoTest, SwitchedOffOrNotYetStartedNoAdvertShows) {
    AdsSdk::SetRewardedVideoAvailable(false);
    EXPECT_FALSE(AdsSdk::IsRewardedVideoAvailable());
    // A refused advert raises the failure event alone, with no start and no close.
    AdsSdk::ShowRewardedVideo("Spot");
    Frames(400);
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
    EXPECT_EQ(UiAutomation::Find("RewardedVideoOverlay"), nullptr);
    EXPECT_EQ(events, (Events{"unavailable", "failed Spot"}));

    AdsSdk::SetRewardedVideoAvailable(true);
    EXPECT_EQ(events.back(), "available");
    // Availability needs a started SDK as well as the switch, and Reset takes the start away.
    AdsSdk::Reset();
    EXPECT_FALSE(AdsSdk::IsRewardedVideoAvailable()) << "not before the SDK has started";
    AdsSdk::InitializeNow();
    EXPECT_TRUE(AdsSdk::IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace tl::test
