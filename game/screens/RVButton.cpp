/*
 * Takes one button from tap to reward. A tap sets the clicked flag, then either shows an advert at
 * once or waits for the availability event, with a routine that gives up after a timeout; showing
 * sets the started flag. After that the SDK's events decide: a reward completes the button, a
 * closing or failure makes it ready again. The flags, not the look, decide which events count, and
 * they are updated before the screen's own events fire.
 */
#include "game/screens/RVButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/analytics/AdsSdk.h"

namespace tl {

const char* BtnStateName(RVButton::BtnState state) {
    switch (state) {
        case RVButton::BtnState::Ready: return "Ready";
        case RVButton::BtnState::Loading: return "Loading";
        case RVButton::BtnState::Complete: return "Complete";
    }
    return "?";
}

void RVButton::OnEnable() {
    Log::Info("Subscribe events");
    // Cleared before SetBtnState, which reads withdrawn_: a withdrawn button would otherwise come
    // back ready but untappable.
    rvClicked_ = rvStarted_ = rvWatched_ = withdrawn_ = false;
    SetBtnState(BtnState::Ready);
    AdsSdk::ReportRewardedVideoSuggested(rvPlacementName);
    started_ = AdsSdk::OnRewardedVideoStarted().SubscribeScoped([this](const AdInfo& i) { OnRVStarted(i); });
    rewarded_ = AdsSdk::OnRewardedVideoRewarded().SubscribeScoped([this](const AdInfo& i) { OnRVWatched(i); });
    closed_ = AdsSdk::OnRewardedVideoClosed().SubscribeScoped([this](const AdInfo& i) { OnRVClosed(i); });
    failed_ = AdsSdk::OnRewardedVideoShowFailed().SubscribeScoped([this](const AdInfo& i) { OnRVFailed(i); });
    availability_ = AdsSdk::OnRewardedVideoAvailabilityChanged().SubscribeScoped(
        [this](bool ready, const AdInfo& i) { OnAdAvailabilityChanged(ready, i); });
}

void RVButton::OnDisable() {
    Log::Info("Unsubscribe events");
    rvClicked_ = rvStarted_ = rvWatched_ = false;
    StopWaiting();
    started_.Reset();
    rewarded_.Reset();
    closed_.Reset();
    failed_.Reset();
    availability_.Reset();
}

void RVButton::SetBtnState(BtnState btnState) {
    Log::Info(std::string("Set btn state: ") + BtnStateName(btnState));
    state_ = btnState;
    // The ready look alone does not make the button tappable; a withdrawn one stays off.
    if (Button* b = btn.get()) b->interactable = btnState == BtnState::Ready && !withdrawn_;
    if (GameObject* go = btnReady.get()) go->SetActive(btnState == BtnState::Ready);
    if (GameObject* go = btnLoading.get()) go->SetActive(btnState == BtnState::Loading);
    if (GameObject* go = btnComplete.get()) go->SetActive(btnState == BtnState::Complete);
}

void RVButton::ClickedRV() {
    Log::Info("ClickedRV");
    // Only a ready button takes a tap (a double tap finds it loading).
    if (rvWatched_ || rvClicked_ || rvStarted_ || withdrawn_) return;
    rvClicked_ = true;
    SetBtnState(BtnState::Loading);
    onRVLoading.Invoke();
    if (AdsSdk::IsRewardedVideoAvailable()) {
        ShowAdvert("Start Ad Instant");
        return;
    }
    Log::Info("Start Ad Queued");
    StopWaiting();
    // The first run only starts the wait; the second, after the timeout (8 real seconds by
    // default), checks whether the tap is still unanswered.
    bool waited = false;
    giveUp_ = StartRoutine([this, waited]() mutable {
        if (!waited) {
            waited = true;
            return Wait::ForSeconds(queueTimeoutSeconds, true);
        }
        // Cleared first, so StopWaiting inside BackToReady does not try to stop the routine that
        // is running.
        giveUp_ = {};
        if (rvClicked_ && !rvStarted_) {
            Log::Info("Start Ad Gave Up: no advert for " + rvPlacementName);
            BackToReady();
        }
        return Wait::Done();
    });
}

void RVButton::ShowAdvert(const char* how) {
    StopWaiting();
    // Set before the SDK is called, so an event raised during the call already finds this advert
    // as the button's own.
    rvStarted_ = true;
    Log::Info(how);
    AdsSdk::ShowRewardedVideo(rvPlacementName);
}

void RVButton::StopWaiting() {
    if (giveUp_) StopRoutine(giveUp_);
    giveUp_ = {};
}

void RVButton::OnAdAvailabilityChanged(bool isReady, const AdInfo&) {
    Log::Info(std::string("OnAdAvailabilityChanged ") + (isReady ? "True" : "False"));
    if (isReady && rvClicked_ && !rvStarted_ && gameObject()->activeInHierarchy()) ShowAdvert("Start Ad Delayed");
}

bool RVButton::Asked(const AdInfo& info) const {
    // An event without a placement counts as this button's as long as it has asked for an advert.
    return (rvClicked_ || rvStarted_) && (info.placement.empty() || info.placement == rvPlacementName);
}

void RVButton::OnRVStarted(const AdInfo& info) {
    Log::Info("OnRVStarted");
    // A button still waiting does not take over an advert another button started.
    if (rvClicked_ && !rvStarted_) Log::Info("OnRVStarted ignored: " + info.placement + " is not this button's advert");
}

void RVButton::OnRVWatched(const AdInfo& info) {
    Log::Info("OnRVWatched");
    if (!rvStarted_) return;
    if (info.placement != rvPlacementName) {
        Log::Info("OnRVWatched ignored: placement " + info.placement + ", this button shows " + rvPlacementName);
        return;
    }
    // With these cleared and rvWatched_ set, a closing that arrives after the reward is ignored
    // and the button stays complete.
    rvClicked_ = rvStarted_ = false;
    Log::Info("OnRVWatched placement: " + info.placement);
    Log::Info("OnRVWatched Give reward");
    rvWatched_ = true;
    SetBtnState(BtnState::Complete);
    onRVWatchedSuccess.Invoke();
}

void RVButton::OnRVClosed(const AdInfo& info) {
    Log::Info("OnRVClosed");
    if (rvWatched_ || !Asked(info)) return;
    Log::Info("OnRVClosed " + info.adType);
    BackToReady();
}

void RVButton::OnRVFailed(const AdInfo& info) {
    Log::Info("OnRVFailed");
    if (rvWatched_ || !Asked(info)) return;
    BackToReady();
}

void RVButton::BackToReady() {
    rvClicked_ = rvStarted_ = false;
    StopWaiting();
    SetBtnState(BtnState::Ready);
    onRVNotShown.Invoke();
}

void RVButton::CancelRV() {
    Log::Info("CancelRV");
    rvClicked_ = rvStarted_ = false;
    StopWaiting();
}

void RVButton::Withdraw() {
    CancelRV();
    withdrawn_ = true;
    // Set directly, since SetBtnState would also switch the look; the button keeps the one it had.
    if (Button* b = btn.get()) b->interactable = false;
}

void RVButton::SetClaimed() {
    Log::Info("SetAlreadyClaimed");
    rvWatched_ = true;
    SetBtnState(BtnState::Complete);
}

}  // namespace tl
