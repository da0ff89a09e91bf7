/*
 * Counts a stored time down in Update, which does nothing until Init, Restart or Resume has set
 * shouldUpdate.
 */
#include "game/framework/Timer.h"

#include "engine/core/Time.h"

namespace tl {

Timer::Timer(float aTime, TimerSetting aTimerSetting, Action aDoneAction, Action aOnUpdate) {
    Init(aTime, aTimerSetting, std::move(aDoneAction), std::move(aOnUpdate));
}

// Also clears handlers added through AddOnDoneAction, so add extra ones afterwards; updateType is
// kept.
void Timer::Init(float aTime, TimerSetting aTimerSetting, Action aDoneAction, Action aOnUpdate) {
    startTime = time = aTime;
    timerSetting = aTimerSetting;
    onDone.Clear();
    if (aDoneAction) onDone.Subscribe(std::move(aDoneAction));
    onUpdate = std::move(aOnUpdate);
    shouldUpdate = true;
    multiplier = 1;
}

void Timer::Restart() {
    time = startTime;
    shouldUpdate = true;
}

void Timer::Update() {
    if (!shouldUpdate) return;
    const float step = updateType == UpdateType::Physics ? Time::fixedDeltaTime() : Time::deltaTime();
    time -= step * multiplier;
    if (time <= 0) {
        onDone.Invoke();
        if (timerSetting == TimerSetting::Repeat)
            time = startTime;
        else
            shouldUpdate = false;
    }
    // Runs on the finishing step too, after onDone. A repeating timer is already reloaded by then,
    // so the callback sees the full time.
    if (onUpdate) onUpdate();
}

}  // namespace tl
