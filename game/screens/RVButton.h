#pragma once
// A button that shows a rewarded advert for its placement and, once the advert was watched to
// the end, fires onRVWatchedSuccess: the screen wires its reward there. Three looks: ready
// (tappable), loading (waiting for an advert or playing one) and complete (rewarded: final until
// the button is enabled again). An advert closed early or failing puts it back to ready and fires
// onRVNotShown.
//
// The SDK's events reach every enabled button whatever placement caused them, so each button
// acts only on the advert it asked for: a reward counts only while its own advert plays and only
// for its placement; a closing or a failure only while it asked for one; a button waiting for an
// advert never takes over another's. A wait for an advert to become available gives up after
// queueTimeoutSeconds (no fill: the player is not left on a spinner).
#include <string>
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace tl {

class Button;
class GameObject;
struct AdInfo;

class RVButton : public Component {
public:
    enum class BtnState : int { Ready = 0, Loading = 1, Complete = 2 };
    static constexpr float kQueueTimeoutSeconds = 8;

    std::string rvPlacementName;
    Ref<Button> btn;  // wired to ClickedRV by whoever builds it
    Ref<GameObject> btnReady, btnLoading, btnComplete;
    Event<> onRVWatchedSuccess;
    Event<> onRVLoading;
    Event<> onRVNotShown;
    float queueTimeoutSeconds = kQueueTimeoutSeconds;  // real seconds, > 0

    bool IsTryingToShowRV() const { return rvClicked_; }
    bool IsShowingRV() const { return rvStarted_; }
    bool IsWatched() const { return rvWatched_; }
    BtnState state() const { return state_; }

    void ClickedRV();
    // Forgets a pending advert: a queued one will not start, a playing one no longer rewards.
    void CancelRV();
    // A reward already taken: complete, later taps do nothing.
    void SetClaimed();
    // The screen's offer is gone (its choice was made): no advert is pending or taken any more
    // until the button is enabled again.
    void Withdraw();
    void SetBtnState(BtnState btnState);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRVStarted(const AdInfo& info);
    void OnRVClosed(const AdInfo& info);
    void OnRVFailed(const AdInfo& info);
    void OnAdAvailabilityChanged(bool isReady, const AdInfo& info);
    void OnRVWatched(const AdInfo& info);
    // The event is about the advert this button asked for.
    bool Asked(const AdInfo& info) const;
    void BackToReady();
    void ShowAdvert(const char* how);
    void StopWaiting();

    bool rvClicked_ = false;
    bool rvStarted_ = false;
    bool rvWatched_ = false;
    bool withdrawn_ = false;
    BtnState state_ = BtnState::Ready;
    RoutineHandle giveUp_;
    ScopedSubscription started_, rewarded_, closed_, failed_, availability_;
};

const char* BtnStateName(RVButton::BtnState state);

}  // namespace tl
