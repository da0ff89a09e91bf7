// The rewarded-advert button on the SDK stand-in: its three states, a reward only for the
// button whose own advert was watched (and for its placement), closings and failures only for
// the button that asked, a queued advert that starts when one loads or gives up, and the
// analytics report each time a button shows.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <nlohmann/json.hpp>
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiAutomation.h"
#include "game/analytics/AdsSdk.h"
#include "game/screens/CanvasController.h"
#include "game/screens/RVButton.h"
#include "game/screens/ScreenBuilder.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

using State = RVButton::BtnState;

class RVButtonTest : public EngineTest {
protected:
    struct Counts {
        int watched = 0, loading = 0, notShown = 0;
        bool operator==(const Counts&) const = default;
    };

    void SetUp() override {
        EngineTest::SetUp();
        AdsSdk::Reset();
        AdsSdk::InitializeNow();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectNode>()->Stretch();
    }
    void TearDown() override {
        AdsSdk::Reset();
        EngineTest::TearDown();
    }
    RVButton* Make(const std::string& name, const std::string& placement, float y = 0) {
        RVButton* b = ScreenBuilder::AdvertButton(canvas->node(), name, placement, "FREE", ScreenBuilder::kGreen,
                                                  {0.5f, 0.5f}, {0, y}, {330, 160});
        Counts& c = counts[name];
        b->onRVWatchedSuccess.Subscribe([&c] { ++c.watched; });
        b->onRVLoading.Subscribe([&c] { ++c.loading; });
        b->onRVNotShown.Subscribe([&c] { ++c.notShown; });
        return b;
    }
    bool Tap(const std::string& path) {
        const bool ok = UiAutomation::TapButtonByPath(path);
        Frames(3);
        return ok;
    }
    void WatchToTheEnd() {
        ASSERT_TRUE(FramesUntil([] { return !AdsSdk::IsShowingRewardedVideo(); }, 400));
    }
    static int Suggested(const std::string& placement) {
        int n = 0;
        for (const std::string& line : AdsSdk::MemoryReports()) {
            const auto j = nlohmann::json::parse(line);
            n += j["event"] == "rv_suggested" && j["placement"] == placement ? 1 : 0;
        }
        return n;
    }

    GameObject* canvas = nullptr;
    std::map<std::string, Counts> counts;
};

TEST_F(RVButtonTest, AWatchedAdvertRewardsOnceAndAnEarlyCloseLetsThePlayerTryAgain) {
    RVButton* b = Make("Advert", "Spot");
    Frames(1);
    EXPECT_EQ(b->state(), State::Ready);
    EXPECT_TRUE(b->btnReady->activeSelf());
    EXPECT_FALSE(b->btnLoading->activeSelf());
    EXPECT_EQ(Suggested("Spot"), 1);

    ASSERT_TRUE(Tap("Canvas/Advert"));
    EXPECT_EQ(b->state(), State::Loading);
    EXPECT_TRUE(b->btnLoading->activeSelf());
    EXPECT_FALSE(b->btn->interactable);
    EXPECT_TRUE(b->IsShowingRV());
    EXPECT_EQ(AdsSdk::ShowingPlacement(), "Spot");
    EXPECT_TRUE(log->Contains("Start Ad Instant"));
    b->ClickedRV();  // a double tap
    WatchToTheEnd();
    EXPECT_EQ(counts["Advert"], (Counts{1, 1, 0})) << "the closing after the reward changes nothing";
    EXPECT_EQ(b->state(), State::Complete);
    EXPECT_TRUE(b->btnComplete->activeSelf());
    b->ClickedRV();
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo()) << "complete is final";

    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(b->state(), State::Ready) << "enabled again, it starts afresh";
    EXPECT_EQ(Suggested("Spot"), 2);
    ASSERT_TRUE(Tap("Canvas/Advert"));
    Frames(60);
    ASSERT_TRUE(Tap("RewardedVideoOverlay/Safe/AdCloseButton"));
    EXPECT_EQ(b->state(), State::Ready);
    EXPECT_FALSE(b->IsShowingRV() || b->IsTryingToShowRV());
    EXPECT_EQ(counts["Advert"], (Counts{1, 2, 1})) << "closed early: no reward";

    // The back button closes the advert, not the screen under it.
    ASSERT_TRUE(Tap("Canvas/Advert"));
    EXPECT_TRUE(CanvasController::HandleBackPressed());
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
    EXPECT_EQ(counts["Advert"], (Counts{1, 3, 2}));

    b->SetClaimed();
    EXPECT_EQ(b->state(), State::Complete);
    b->ClickedRV();
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
}

TEST_F(RVButtonTest, EachEventActsOnlyOnTheButtonThatAskedForItsAdvert) {
    RVButton* a = Make("A", "PlaceA", 300);
    RVButton* b = Make("B", "PlaceB", -300);
    Frames(1);

    // A plays; B, idle, hears every event and does nothing.
    a->ClickedRV();
    WatchToTheEnd();
    EXPECT_EQ(counts["A"], (Counts{1, 1, 0}));
    EXPECT_EQ(counts["B"], (Counts{}));
    EXPECT_EQ(b->state(), State::Ready);

    // B complete; A's early close and a failure do not turn it back to ready.
    b->ClickedRV();
    WatchToTheEnd();
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    a->ClickedRV();
    AdsSdk::CloseRewardedVideo();
    AdsSdk::OnRewardedVideoShowFailed().Invoke(AdInfo{"PlaceA"});
    EXPECT_EQ(b->state(), State::Complete);
    EXPECT_EQ(counts["B"], (Counts{1, 1, 0}));
    EXPECT_EQ(counts["A"], (Counts{1, 2, 1}));

    // B waits while A's advert plays: it takes neither A's start nor A's reward, and starts
    // its own once A's has ended.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    a->ClickedRV();
    b->ClickedRV();
    EXPECT_TRUE(b->IsTryingToShowRV());
    EXPECT_FALSE(b->IsShowingRV());
    EXPECT_TRUE(log->Contains("Start Ad Queued"));
    ASSERT_TRUE(FramesUntil([this] { return counts["A"].watched == 2; }, 400));
    EXPECT_EQ(counts["A"], (Counts{2, 3, 1}));
    EXPECT_EQ(counts["B"].watched, 1) << "not A's reward";
    EXPECT_TRUE(b->IsShowingRV()) << "its own advert, started once A's ended";
    EXPECT_EQ(AdsSdk::ShowingPlacement(), "PlaceB");
    EXPECT_TRUE(log->Contains("Start Ad Delayed"));

    // A reward for another placement while B's advert plays is logged and ignored.
    AdsSdk::OnRewardedVideoRewarded().Invoke(AdInfo{"PlaceA"});
    EXPECT_EQ(counts["B"].watched, 1);
    EXPECT_EQ(b->state(), State::Loading);
    EXPECT_TRUE(log->Contains("OnRVWatched ignored: placement PlaceA, this button shows PlaceB"));
    WatchToTheEnd();
    EXPECT_EQ(counts["B"].watched, 2);
    EXPECT_EQ(counts["A"].watched, 2);
}

TEST_F(RVButtonTest, AQueuedAdvertStartsWhenOneLoadsAndOtherwiseGivesUp) {
    RVButton* b = Make("Advert", "Spot");
    Frames(1);
    const struct {
        const char* what;
        std::function<void()> between;  // after the tap, before an advert loads
        bool starts;
    } cases[] = {
        {"loads in time", [] {}, true},
        {"cancelled", [b] { b->CancelRV(); }, false},
        {"disabled meanwhile", [b] {
             b->gameObject()->SetActive(false);
             b->gameObject()->SetActive(true);
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AdsSdk::SetRewardedVideoAvailable(false);
        b->gameObject()->SetActive(false);
        b->gameObject()->SetActive(true);
        for (auto& [name, count] : counts) count = {};
        ASSERT_TRUE(Tap("Canvas/Advert"));
        EXPECT_EQ(b->state(), State::Loading);
        EXPECT_TRUE(b->IsTryingToShowRV());
        EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo());
        c.between();
        Frames(60);
        AdsSdk::SetRewardedVideoAvailable(true);
        EXPECT_EQ(AdsSdk::IsShowingRewardedVideo(), c.starts);
        if (c.starts) WatchToTheEnd();
        EXPECT_EQ(counts["Advert"].watched, c.starts ? 1 : 0);
    }

    // No fill at all (--no-ads): the wait gives up, the button is ready again.
    AdsSdk::SetRewardedVideoAvailable(false);
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    for (auto& [name, c] : counts) c = {};
    ASSERT_TRUE(Tap("Canvas/Advert"));
    Frames(static_cast<int>(b->queueTimeoutSeconds * 60) - 10);
    EXPECT_EQ(b->state(), State::Loading);
    Frames(12);
    EXPECT_EQ(b->state(), State::Ready);
    EXPECT_EQ(counts["Advert"], (Counts{0, 1, 1}));
    EXPECT_TRUE(log->Contains("Start Ad Gave Up: no advert for Spot"));
    AdsSdk::SetRewardedVideoAvailable(true);
    EXPECT_FALSE(AdsSdk::IsShowingRewardedVideo()) << "a wait given up stays given up";
}

}  // namespace
}  // namespace tl::test
