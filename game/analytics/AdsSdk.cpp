/*
 * Plays the part of an advertising SDK locally: a start that completes after a delay, one rewarded
 * advert at a time, and reports written as JSON lines. The state is one SdkState held by the
 * engine context and reached through S(). ShowRewardedVideo marks the advert as showing and opens
 * its overlay; FinishRewardedVideo or CloseRewardedVideo ends it through EndShowing, writes a
 * report and raises the events. No advert can show until InitializeNow has run.
 */
#include "game/analytics/AdsSdk.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/analytics/RewardedVideoOverlay.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {
struct SdkState {
    bool starting = false;
    bool initialized = false;
    float startedAt = 0;  // real time of Initialize
    float delay = 0;
    Event<> onInitialized;
    std::vector<std::string> memory;
    bool warnedWrite = false;
    // The on/off switch alone. It stays true while an advert plays; IsRewardedVideoAvailable
    // combines it with the other two flags.
    bool rewardedAvailable = true;
    bool showing = false;
    std::string showingPlacement;
    double showEndsAt = 0;  // real time
    Ref<GameObject> overlay;
    Event<const AdInfo&> onStarted, onRewarded, onClosed, onShowFailed;
    Event<bool, const AdInfo&> onAvailability;
};
// One SDK per engine: a new engine starts it afresh.
SdkState& S() { return EngineContext::Current().Get<SdkState>(); }
}  // namespace

void AdsSdk::Initialize(float delaySeconds) {
    SdkState& s = S();
    if (s.starting || s.initialized) return;
    s.starting = true;
    s.startedAt = Time::unscaledTime();
    s.delay = delaySeconds;
    // If InitializeNow is called directly before the delay is over, this later call finds
    // initialized set and does nothing.
    RoutineHelper::DelayedCall(delaySeconds, [] { InitializeNow(); }, {.unscaledTime = true});
}

void AdsSdk::InitializeNow() {
    SdkState& s = S();
    if (s.initialized) return;
    // Both flags change before the events, so a listener already sees the SDK as initialised, and
    // one that calls back into InitializeNow returns at once.
    s.initialized = true;
    s.starting = false;
    Log::Info("Ads SDK initialised");
    s.onInitialized.Invoke();
    if (s.rewardedAvailable) s.onAvailability.Invoke(true, AdInfo{});
}

bool AdsSdk::IsInitialized() { return S().initialized; }

float AdsSdk::StartProgress() {
    const SdkState& s = S();
    if (s.initialized) return 1;
    if (!s.starting) return 0;
    // Also keeps a zero delay out of the division below.
    if (s.delay <= 0) return 0.99f;
    // With a delay of 0.25 s, 0.1 s after the start gives 0.4. The cap at 0.99 leaves 1 to mean
    // that InitializeNow has really run.
    return std::clamp((Time::unscaledTime() - s.startedAt) / s.delay, 0.f, 0.99f);
}
Event<>& AdsSdk::OnInitialized() { return S().onInitialized; }

void AdsSdk::Report(const std::string& eventName, nlohmann::json values) {
    SdkState& s = S();
    nlohmann::json line = {{"event", eventName}, {"t", Time::unscaledTime()}, {"frame", Time::frameCount()}};
    // Copied after the standard fields, so a value keyed "event", "t" or "frame" replaces that
    // field.
    for (auto& [k, v] : values.items()) line[k] = v;
    const std::string text = line.dump();
    const auto& dir = Prefs::DataDir();
    if (dir.empty()) {
        s.memory.push_back(text);
        return;
    }
    std::ofstream out(dir / kReportFile, std::ios::app);
    out << text << '\n';
    // A failed open ends up here too, since writing to an unopened stream sets its fail state. The
    // warning comes once until Reset.
    if (!out && !s.warnedWrite) {
        s.warnedWrite = true;
        Log::Warning("Could not write analytics reports to " + (dir / kReportFile).string());
    }
}

const std::vector<std::string>& AdsSdk::MemoryReports() { return S().memory; }

bool AdsSdk::IsRewardedVideoAvailable() { return S().initialized && S().rewardedAvailable && !S().showing; }

void AdsSdk::SetRewardedVideoAvailable(bool available) {
    SdkState& s = S();
    if (s.rewardedAvailable == available) return;
    s.rewardedAvailable = available;
    s.onAvailability.Invoke(available, AdInfo{});
}

void AdsSdk::ShowRewardedVideo(const std::string& placement) {
    SdkState& s = S();
    const AdInfo info{placement};
    // Covers an SDK not yet initialised, adverts switched off and an advert already playing; that
    // advert's state is left untouched.
    if (!IsRewardedVideoAvailable()) {
        Log::Info("Rewarded video could not show: " + placement);
        s.onShowFailed.Invoke(info);
        return;
    }
    // Set before the overlay opens and the events go out, so a listener that asks for another
    // advert gets "show failed" rather than a second overlay.
    s.showing = true;
    s.showingPlacement = placement;
    s.showEndsAt = static_cast<double>(Time::unscaledTime()) + kRewardedVideoSeconds;
    s.overlay = OpenRewardedVideoOverlay();
    Report("rv_started", {{"placement", placement}});
    s.onStarted.Invoke(info);
    // The flag was true on entry. If a listener of onStarted switched adverts off,
    // SetRewardedVideoAvailable has already announced false, and this avoids saying it twice.
    if (s.rewardedAvailable) s.onAvailability.Invoke(false, info);  // one advert at a time
}

namespace {
// Ends the advert on screen; returns its placement.
AdInfo EndShowing() {
    SdkState& s = S();
    s.showing = false;
    // Copied before the placement is cleared, because the callers still need it for their report
    // and events.
    const AdInfo info{s.showingPlacement};
    s.showingPlacement.clear();
    if (GameObject* go = s.overlay.get()) {
        // Marked before Destroy, so the flag is already in place for anything the overlay does
        // while it goes away.
        if (auto* o = go->GetComponent<RewardedVideoOverlay>()) o->endedBySdk = true;
        GameObject::Destroy(go);
    }
    s.overlay = {};
    return info;
}
// The stand-in always has another advert once one has ended (unless adverts are off).
void AnnounceNextAdvert() {
    SdkState& s = S();
    // Checked afresh after the closing event: a listener may have started the next advert or
    // switched adverts off, and then announcing true would be wrong.
    if (s.rewardedAvailable && !s.showing && s.initialized) s.onAvailability.Invoke(true, AdInfo{});
}
}  // namespace

void AdsSdk::FinishRewardedVideo() {
    // A second call, or one after an early close, stops here, so one showing pays at most once.
    if (!S().showing) return;
    // The showing state is gone before any listener runs, so a listener may start the next advert
    // straight away.
    const AdInfo info = EndShowing();
    Report("rv_rewarded", {{"placement", info.placement}});
    // The reward first: a watched advert must pay even if a listener acts on the closing.
    S().onRewarded.Invoke(info);
    S().onClosed.Invoke(info);
    AnnounceNextAdvert();
}

void AdsSdk::CloseRewardedVideo() {
    if (!S().showing) return;
    const AdInfo info = EndShowing();
    Report("rv_closed_early", {{"placement", info.placement}});
    S().onClosed.Invoke(info);
    AnnounceNextAdvert();
}

bool AdsSdk::IsShowingRewardedVideo() { return S().showing; }
const std::string& AdsSdk::ShowingPlacement() { return S().showingPlacement; }

float AdsSdk::RewardedVideoSecondsLeft() {
    const SdkState& s = S();
    if (!s.showing) return 0;
    // Held at 0 once the time has passed. Reaching 0 ends nothing by itself: the advert counts as
    // showing until it is finished, closed or reset.
    return static_cast<float>(std::max(0.0, s.showEndsAt - static_cast<double>(Time::unscaledTime())));
}

void AdsSdk::ReportRewardedVideoSuggested(const std::string& placement) {
    Report("rv_suggested", {{"placement", placement}, {"placementType", "default"}});
}

Event<const AdInfo&>& AdsSdk::OnRewardedVideoStarted() { return S().onStarted; }
Event<const AdInfo&>& AdsSdk::OnRewardedVideoRewarded() { return S().onRewarded; }
Event<const AdInfo&>& AdsSdk::OnRewardedVideoClosed() { return S().onClosed; }
Event<const AdInfo&>& AdsSdk::OnRewardedVideoShowFailed() { return S().onShowFailed; }
Event<bool, const AdInfo&>& AdsSdk::OnRewardedVideoAvailabilityChanged() { return S().onAvailability; }

void AdsSdk::Reset() {
    SdkState& s = S();
    s.starting = false;
    s.initialized = false;
    s.onInitialized.Clear();
    s.memory.clear();
    s.warnedWrite = false;
    s.rewardedAvailable = true;
    // Takes the overlay down without a report, a reward or a closing event, since those come from
    // the two callers above and not from EndShowing.
    if (s.showing) EndShowing();
    // These four share one event type; onAvailability has another signature and is cleared on its
    // own.
    for (auto* e : {&s.onStarted, &s.onRewarded, &s.onClosed, &s.onShowFailed}) e->Clear();
    s.onAvailability.Clear();
}

}  // namespace tl
