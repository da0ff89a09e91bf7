/*
 * Holds a countdown's state: the owner sets it up with Init, calls Update at the rate that
 * updateType names, and either polls IsDone or subscribes to onDone.
 */
#pragma once
// A small countdown that its owner steps once per frame or per physics step.
#include "engine/core/Event.h"

namespace tl {

class Timer {
public:
    enum class TimerSetting { Once = 0, Repeat = 1 };
    enum class UpdateType { Update = 0, Physics = 1 };
    using Action = std::function<void()>;

    Timer() = default;
    Timer(float aTime, TimerSetting aTimerSetting, Action aDoneAction = nullptr, Action aOnUpdate = nullptr);
    void Init(float aTime, TimerSetting aTimerSetting, Action aDoneAction = nullptr, Action aOnUpdate = nullptr);

    void Restart();
    void Pause() { shouldUpdate = false; }
    void Resume() { shouldUpdate = true; }
    // Counts down by the frame (or physics) time step times the multiplier.
    void Update();
    // A repeating timer never reads as done; a default-constructed one does, since its time starts
    // at 0.
    bool IsDone() const { return timerSetting == TimerSetting::Once && time <= 0; }
    // Elapsed share: startTime 4 and time 1 give 0.75. A zero length gives 1 instead of dividing
    // by zero, and the result exceeds 1 once time is negative.
    float GetNormalizedTime() const { return startTime != 0 ? 1.f - time / startTime : 1.f; }
    void SetMultiplier(float aMultiplier) { multiplier = aMultiplier; }
    void SetUpdateType(UpdateType aUpdateType) { updateType = aUpdateType; }
    bool IsPlaying() const { return shouldUpdate; }
    void SetTime(float aTime) { startTime = time = aTime; }
    void AddOnDoneAction(Action aOnDoneAction) { onDone.Subscribe(std::move(aOnDoneAction)); }
    // Both grow, so the elapsed time is kept: 1 left of 4, plus 2, becomes 3 left of 6.
    void AddTime(float aTimeToAdd) { startTime += aTimeToAdd; time += aTimeToAdd; }

    bool shouldUpdate = false;
    float startTime = 0;
    float time = 0;
    float multiplier = 1;
    Event<> onDone;
    Action onUpdate;
    TimerSetting timerSetting = TimerSetting::Once;
    UpdateType updateType = UpdateType::Update;
};

}  // namespace tl
