#pragma once
// The one place that starts delayed calls, tweens, loops and step chains for code that has no
// component of its own or must outlive its caller. Every routine runs on one process-wide
// component; its first step runs inside the starting call.
//
// How a routine keeps time and what it belongs to is said once, by a RoutineOptions value
// (defaults: game time, once per frame, no owner), e.g. `{.unscaledTime = true, .owner = this}`.
#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/framework/RoutineOptions.h"
#include "game/framework/Singleton.h"

namespace tl {

using DelayedRoutine = RoutineHandle;

template <typename T> using LerpDelegate = std::function<T(const T&, const T&, float)>;
template <typename T> using LerpDelegateNoReturn = std::function<void(const T&, const T&, float)>;

template <typename T>
class LerpDataBase {
public:
    virtual ~LerpDataBase() = default;
    virtual T Lerp(const T& startVal, const T& endVal, float t) = 0;
};

class RoutineHelper : public SingletonCreate<RoutineHelper> {
public:
    using Callback = std::function<void()>;
    using FloatCallback = std::function<void(float)>;
    // A step of a chain receives its continuation and must call it, now or later.
    using QueueStep = std::function<void(Callback next)>;

    static DelayedRoutine DelayedCall(float delay, Callback delayedCall, RoutineOptions options = {});

    // Progress tweens. Linear: onUpdate gets t clamped to [0, 1] and a last call with 1 before
    // onComplete. Through a curve: the curve's value at the unclamped t.
    static DelayedRoutine Lerp(float duration, const Curve& curve, FloatCallback onUpdate, Callback onComplete,
                               RoutineOptions options = {});
    static DelayedRoutine Lerp(float duration, FloatCallback onUpdate, Callback onComplete,
                               RoutineOptions options = {});

    // Calls onUpdate every step; ends (with onComplete) once isRunning returns false. Without
    // isRunning it runs until stopped.
    static DelayedRoutine Run(Callback onUpdate, std::function<bool()> isRunning, Callback onComplete = nullptr,
                              RoutineOptions options = {});

    static void PlayEventQueue(Callback onComplete, std::vector<QueueStep> eventQueue);
    static void PlayEventFromQueue(std::shared_ptr<const std::vector<QueueStep>> eventQueue, size_t eventIdx,
                                   Callback onComplete);

    static void StopRoutine(DelayedRoutine routine);
    static void StopAllRoutines();

    // Typed tweens: the progress (clamped) through the type's standard interpolation; onComplete
    // receives exactly endVal.
    static DelayedRoutine LerpFloat(float startVal, float endVal, float duration, std::function<void(float)> onUpdate,
                                    std::function<void(float)> onComplete = nullptr, RoutineOptions options = {});
    static DelayedRoutine LerpFloat(float startVal, float endVal, float duration, const Curve& curve,
                                    std::function<void(float)> onUpdate,
                                    std::function<void(float)> onComplete = nullptr, RoutineOptions options = {});
    static DelayedRoutine LerpVector3(Vec3 startVal, Vec3 endVal, float duration, std::function<void(Vec3)> onUpdate,
                                      std::function<void(Vec3)> onComplete = nullptr, RoutineOptions options = {});
    static DelayedRoutine LerpVector3(Vec3 startVal, Vec3 endVal, float duration, const Curve& curve,
                                      std::function<void(Vec3)> onUpdate,
                                      std::function<void(Vec3)> onComplete = nullptr, RoutineOptions options = {});
    static DelayedRoutine LerpQuaternion(Quat startVal, Quat endVal, float duration, std::function<void(Quat)> onUpdate,
                                         std::function<void(Quat)> onComplete = nullptr, RoutineOptions options = {});
    static DelayedRoutine LerpQuaternion(Quat startVal, Quat endVal, float duration, const Curve& curve,
                                         std::function<void(Quat)> onUpdate,
                                         std::function<void(Quat)> onComplete = nullptr, RoutineOptions options = {});
    static DelayedRoutine LerpColor(Color startVal, Color endVal, float duration, std::function<void(Color)> onUpdate,
                                    std::function<void(Color)> onComplete = nullptr, RoutineOptions options = {});
    static DelayedRoutine LerpColor(Color startVal, Color endVal, float duration, const Curve& curve,
                                    std::function<void(Color)> onUpdate,
                                    std::function<void(Color)> onComplete = nullptr, RoutineOptions options = {});

    // Generic typed tweens with a caller's interpolator. `curve` may be null (linear progress).
    template <typename T>
    static DelayedRoutine LerpValue(T startValue, T endValue, float duration, const Curve* curve,
                                    LerpDelegate<T> lerpDelegate, std::function<void(T)> onUpdate,
                                    std::function<void(T)> onComplete = nullptr, RoutineOptions options = {}) {
        return Progress(
            duration, curve,
            [=](float p) {
                if (onUpdate) onUpdate(lerpDelegate(startValue, endValue, math::Clamp01(p)));
            },
            [=] {
                if (onComplete) onComplete(endValue);
            },
            options);
    }
    // The same where the interpolator applies the value itself.
    template <typename T>
    static DelayedRoutine LerpApply(T startValue, T endValue, float duration, const Curve* curve,
                                    LerpDelegateNoReturn<T> lerpDelegate, std::function<void(T)> onComplete = nullptr,
                                    RoutineOptions options = {}) {
        return Progress(
            duration, curve, [=](float p) { lerpDelegate(startValue, endValue, math::Clamp01(p)); },
            [=] {
                if (onComplete) onComplete(endValue);
            },
            options);
    }

    // The clock `options` choose (its owner is not read): game or real time, of the frame or of the
    // current physics step.
    static float GetCurrentTime(const RoutineOptions& options);

private:
    // The shared tween: progress from the chosen clock, linear (clamped) or through a curve.
    static DelayedRoutine Progress(float duration, const Curve* curve, FloatCallback onUpdate, Callback onComplete,
                                   RoutineOptions options);
    // Runs `step` on the helper's component (its first step inside this call). Not named Start:
    // that is the component's own first-frame hook.
    static DelayedRoutine RunOnHost(RoutineStep step, const Object* owner);
};

}  // namespace tl
