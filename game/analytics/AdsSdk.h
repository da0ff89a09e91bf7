#pragma once
// The advertising and analytics SDK as the game sees it. This build ships a local stand-in:
// Initialize() reports "initialised" a moment later (real time, so a paused game still starts),
// and analytics reports are appended as JSON lines to analytics.jsonl in the data folder (kept in
// memory when the game has no data folder).
//
// Rewarded videos: available unless switched off (tests, --no-ads: a device without fill). A
// shown advert takes the whole screen (RewardedVideoOverlay: a countdown and a close button) for
// kRewardedVideoSeconds of real time. Watched to the end it reports "rewarded" and then "closed",
// so a watched advert always pays before anyone hears it closed; closed early it reports only
// "closed". Asking to show one while none is available reports "show failed". Availability turns
// false while one plays and true again when it ends (a button waiting then starts). The events go to
// every subscriber whatever placement asked; each names the placement it is about.
#include <functional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "engine/core/Event.h"

namespace tl {

// What the SDK says about the advert an event is about.
struct AdInfo {
    std::string placement;
    std::string adType = "RewardedVideo";
};

class AdsSdk {
public:
    static constexpr float kRewardedVideoSeconds = 5;
    static constexpr float kDefaultInitDelay = 0.25f;
    static constexpr const char* kReportFile = "analytics.jsonl";

    // Starts the SDK; it reports initialised after `delaySeconds` of real time. Later calls
    // while it is starting or started do nothing.
    static void Initialize(float delaySeconds = kDefaultInitDelay);
    // Reports initialised now (raising OnInitialized once) when it has not yet.
    static void InitializeNow();
    static bool IsInitialized();
    // How far the start has come, 0..1: 0 before Initialize, 1 once initialised (a splash's bar).
    static float StartProgress();
    static Event<>& OnInitialized();

    // Analytics: one report, an event name and its values. Written at once.
    static void Report(const std::string& eventName, nlohmann::json values = nlohmann::json::object());
    // The reports kept in memory (only when there is no data folder), as written lines.
    static const std::vector<std::string>& MemoryReports();

    // Rewarded videos.
    static bool IsRewardedVideoAvailable();
    // Raises OnRewardedVideoAvailabilityChanged when it changes.
    static void SetRewardedVideoAvailable(bool available);
    // Starts the advert and opens its overlay, or reports "show failed" when none is available.
    static void ShowRewardedVideo(const std::string& placement);
    // The overlay's close button: the advert ends before its end, with no reward.
    static void CloseRewardedVideo();
    // The overlay, once the advert has run its time: the reward, then the closing.
    static void FinishRewardedVideo();
    static bool IsShowingRewardedVideo();
    static const std::string& ShowingPlacement();
    static float RewardedVideoSecondsLeft();  // real time; 0 when none shows
    // Analytics: a rewarded advert is offered for the placement.
    static void ReportRewardedVideoSuggested(const std::string& placement);

    static Event<const AdInfo&>& OnRewardedVideoStarted();
    static Event<const AdInfo&>& OnRewardedVideoRewarded();
    static Event<const AdInfo&>& OnRewardedVideoClosed();
    static Event<const AdInfo&>& OnRewardedVideoShowFailed();
    static Event<bool, const AdInfo&>& OnRewardedVideoAvailabilityChanged();

    // Back to not started, nothing reported, adverts available, none showing, no subscribers
    // (tests).
    static void Reset();
};

}  // namespace tl
