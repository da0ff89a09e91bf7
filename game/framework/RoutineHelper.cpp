/*
 * Starts delays, tweens and loops as routines on one shared RoutineHelper instance, so that
 * callers need no component of their own. DelayedCall, Progress and Run each build a step function
 * that keeps its state in captured variables and hand it to RunOnHost. Both Lerp overloads feed
 * Progress, and the typed variants supply a blend function to LerpValue. Event queues start no
 * routine themselves: each step gets a callback that starts the next.
 */
#include "game/framework/RoutineHelper.h"

#include <memory>

namespace tl {

namespace {
Wait StepWait(bool fixedUpdate) { return fixedUpdate ? Wait::FixedStep() : Wait::EndOfFrame(); }
}  // namespace

// The clock has to match the wait chosen by StepWait: fixed steps read a fixed clock and the
// others a frame clock, so elapsed time advances with the steps that measure it.
float RoutineHelper::GetCurrentTime(const RoutineOptions& options) {
    if (options.fixedUpdate) return options.unscaledTime ? Time::fixedUnscaledTime() : Time::fixedTime();
    return options.unscaledTime ? Time::unscaledTime() : Time::time();
}

// Without a host the step is dropped: the returned handle is empty and no callback runs, not even
// the completion one. An owner's lifetime token goes to the host along with the step.
DelayedRoutine RoutineHelper::RunOnHost(RoutineStep step, const Object* owner) {
    RoutineHelper* host = Instance();
    if (!host) return {};
    return owner ? host->StartRoutine(std::move(step), owner->LifetimeToken()) : host->StartRoutine(std::move(step));
}

// Of the options only the clock choice and the owner count here; fixedUpdate has no effect on a
// delay.
DelayedRoutine RoutineHelper::DelayedCall(float delay, Callback delayedCall, RoutineOptions options) {
    return RunOnHost(
        [delay, unscaledTime = options.unscaledTime, cb = std::move(delayedCall), waited = false]() mutable {
            if (!waited) {
                waited = true;
                return Wait::ForSeconds(delay, unscaledTime);
            }
            if (cb) cb();
            return Wait::Done();
        },
        options.owner);
}

DelayedRoutine RoutineHelper::Progress(float duration, const Curve* curve, FloatCallback onUpdate, Callback onComplete,
                                       RoutineOptions options) {
    // The routine goes on after the caller returns, so it needs its own copy of a curve passed by
    // pointer.
    std::shared_ptr<const Curve> curveCopy = curve ? std::make_shared<Curve>(*curve) : nullptr;
    const bool fixedUpdate = options.fixedUpdate;
    return RunOnHost(
        [=, started = false, start = 0.f]() mutable {
            const float now = GetCurrentTime(options);
            if (!started) {
                started = true;
                start = now;
                if (onUpdate) onUpdate(curveCopy ? curveCopy->Evaluate(0) : 0.f);
                return StepWait(fixedUpdate);
            }
            // A tween with no length is over at its second step (no 0/0).
            const float t = duration > 0 ? (now - start) / duration : 1.f;
            // For a duration of 2 started at 10, time 11 gives t 0.5 and time 12.1 gives 1.05.
            // Without a curve the last value is then exactly 1; a curve is evaluated at 1.05, so
            // its behaviour past 1 decides the final value.
            if (onUpdate) onUpdate(curveCopy ? curveCopy->Evaluate(t) : math::Clamp01(t));
            if (t >= 1) {
                if (onComplete) onComplete();
                return Wait::Done();
            }
            return StepWait(fixedUpdate);
        },
        options.owner);
}

DelayedRoutine RoutineHelper::Lerp(float duration, const Curve& curve, FloatCallback onUpdate, Callback onComplete,
                                   RoutineOptions options) {
    return Progress(duration, &curve, std::move(onUpdate), std::move(onComplete), options);
}

DelayedRoutine RoutineHelper::Lerp(float duration, FloatCallback onUpdate, Callback onComplete,
                                   RoutineOptions options) {
    return Progress(duration, nullptr, std::move(onUpdate), std::move(onComplete), options);
}

// onUpdate runs before each test, so it is called once even if isRunning is false from the start.
// Without isRunning the loop never ends by itself, and onComplete is not called.
DelayedRoutine RoutineHelper::Run(Callback onUpdate, std::function<bool()> isRunning, Callback onComplete,
                                  RoutineOptions options) {
    const bool fixedUpdate = options.fixedUpdate;  // a loop reads no clock
    return RunOnHost(
        [=] {
            if (onUpdate) onUpdate();
            if (isRunning && !isRunning()) {
                if (onComplete) onComplete();
                return Wait::Done();
            }
            return StepWait(fixedUpdate);
        },
        options.owner);
}

void RoutineHelper::PlayEventQueue(Callback onComplete, std::vector<QueueStep> eventQueue) {
    PlayEventFromQueue(std::make_shared<const std::vector<QueueStep>>(std::move(eventQueue)), 0, std::move(onComplete));
}

// Runs one step and leaves the rest to the callback it receives. A step that never calls it halts
// the queue without onComplete; one that calls it twice starts the following step twice. An empty
// queue completes at once. The callback shares the vector, which keeps the steps alive while one
// of them waits.
void RoutineHelper::PlayEventFromQueue(std::shared_ptr<const std::vector<QueueStep>> eventQueue, size_t eventIdx,
                                       Callback onComplete) {
    if (eventQueue && eventIdx < eventQueue->size()) {
        const QueueStep& step = (*eventQueue)[eventIdx];
        step([eventQueue, eventIdx, onComplete] { PlayEventFromQueue(eventQueue, eventIdx + 1, onComplete); });
        return;
    }
    if (onComplete) onComplete();
}

void RoutineHelper::StopRoutine(DelayedRoutine routine) {
    // The qualifier picks the base member; a plain host->StopRoutine would find this static
    // function and recurse without end.
    if (RoutineHelper* host = Instance()) host->Component::StopRoutine(routine);
}

// Stops the routines of all callers, since they share the host.
void RoutineHelper::StopAllRoutines() {
    if (RoutineHelper* host = Instance()) host->Component::StopAllRoutines();
}

DelayedRoutine RoutineHelper::LerpFloat(float s, float e, float d, std::function<void(float)> u,
                                        std::function<void(float)> c, RoutineOptions o) {
    return LerpValue<float>(
        s, e, d, nullptr, [](const float& a, const float& b, float t) { return math::Lerp(a, b, t); }, std::move(u),
        std::move(c), o);
}
DelayedRoutine RoutineHelper::LerpFloat(float s, float e, float d, const Curve& curve, std::function<void(float)> u,
                                        std::function<void(float)> c, RoutineOptions o) {
    return LerpValue<float>(
        s, e, d, &curve, [](const float& a, const float& b, float t) { return math::Lerp(a, b, t); }, std::move(u),
        std::move(c), o);
}
DelayedRoutine RoutineHelper::LerpVector3(Vec3 s, Vec3 e, float d, std::function<void(Vec3)> u,
                                          std::function<void(Vec3)> c, RoutineOptions o) {
    return LerpValue<Vec3>(
        s, e, d, nullptr, [](const Vec3& a, const Vec3& b, float t) { return math::Lerp(a, b, t); }, std::move(u),
        std::move(c), o);
}
DelayedRoutine RoutineHelper::LerpVector3(Vec3 s, Vec3 e, float d, const Curve& curve, std::function<void(Vec3)> u,
                                          std::function<void(Vec3)> c, RoutineOptions o) {
    return LerpValue<Vec3>(
        s, e, d, &curve, [](const Vec3& a, const Vec3& b, float t) { return math::Lerp(a, b, t); }, std::move(u),
        std::move(c), o);
}
// Nlerp blends linearly and renormalizes, so the result stays a unit rotation, but the turning
// speed is not constant over a wide angle.
DelayedRoutine RoutineHelper::LerpQuaternion(Quat s, Quat e, float d, std::function<void(Quat)> u,
                                             std::function<void(Quat)> c, RoutineOptions o) {
    return LerpValue<Quat>(
        s, e, d, nullptr, [](const Quat& a, const Quat& b, float t) { return math::Nlerp(a, b, t); }, std::move(u),
        std::move(c), o);
}
DelayedRoutine RoutineHelper::LerpQuaternion(Quat s, Quat e, float d, const Curve& curve, std::function<void(Quat)> u,
                                             std::function<void(Quat)> c, RoutineOptions o) {
    return LerpValue<Quat>(
        s, e, d, &curve, [](const Quat& a, const Quat& b, float t) { return math::Nlerp(a, b, t); }, std::move(u),
        std::move(c), o);
}
DelayedRoutine RoutineHelper::LerpColor(Color s, Color e, float d, std::function<void(Color)> u,
                                        std::function<void(Color)> c, RoutineOptions o) {
    return LerpValue<Color>(
        s, e, d, nullptr, [](const Color& a, const Color& b, float t) { return math::Lerp(a, b, t); }, std::move(u),
        std::move(c), o);
}
DelayedRoutine RoutineHelper::LerpColor(Color s, Color e, float d, const Curve& curve, std::function<void(Color)> u,
                                        std::function<void(Color)> c, RoutineOptions o) {
    return LerpValue<Color>(
        s, e, d, &curve, [](const Color& a, const Color& b, float t) { return math::Lerp(a, b, t); }, std::move(u),
        std::move(c), o);
}

}  // namespace tl
