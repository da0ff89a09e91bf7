#pragma once
// The one place that starts delayed calls, tweens, loops and step chains for code that has no
// component of its own or must outlive its caller. Every routine runs on one process-wide
// component; its first step runs inside the starting call.
//
// Owners: a routine whose callbacks touch a scene object should name that object as `owner`.
// Once the owner is destroyed the routine ends without calling anything more (no completion).
#include <functional>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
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

    static DelayedRoutine DelayedCall(float delay, Callback delayedCall, bool unscaledTime = false,
                                      const Object* owner = nullptr);

    // Progress tweens. Linear: onUpdate gets t clamped to [0, 1] and a last call with 1 before
    // onComplete. Through a curve: the curve's value at the unclamped t.
    static DelayedRoutine Lerp(float duration, const Curve& curve, FloatCallback onUpdate, Callback onComplete,
                               bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine Lerp(float duration, FloatCallback onUpdate, Callback onComplete,
                               bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr);

    // Calls onUpdate every step; ends (with onComplete) once isRunning returns false. Without
    // isRunning it runs until stopped.
    static DelayedRoutine Run(Callback onUpdate, std::function<bool()> isRunning, Callback onComplete = nullptr,
                              bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr);

    static void PlayEventQueue(Callback onComplete, std::vector<QueueStep> eventQueue);
    static void PlayEventFromQueue(std::shared_ptr<const std::vector<QueueStep>> eventQueue, size_t eventIdx,
                                   Callback onComplete);

    static void StopRoutine(DelayedRoutine routine);
    static void StopAllRoutines();

    // Typed tweens: the progress (clamped) through the type's standard interpolation; onComplete
    // receives exactly endVal.
    static DelayedRoutine LerpFloat(float startVal, float endVal, float duration, std::function<void(float)> onUpdate,
                                    std::function<void(float)> onComplete = nullptr, bool unscaledTime = false,
                                    bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine LerpFloat(float startVal, float endVal, float duration, const Curve& curve,
                                    std::function<void(float)> onUpdate, std::function<void(float)> onComplete = nullptr,
                                    bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine LerpVector3(Vec3 startVal, Vec3 endVal, float duration, std::function<void(Vec3)> onUpdate,
                                      std::function<void(Vec3)> onComplete = nullptr, bool unscaledTime = false,
                                      bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine LerpVector3(Vec3 startVal, Vec3 endVal, float duration, const Curve& curve,
                                      std::function<void(Vec3)> onUpdate, std::function<void(Vec3)> onComplete = nullptr,
                                      bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine LerpQuaternion(Quat startVal, Quat endVal, float duration, std::function<void(Quat)> onUpdate,
                                         std::function<void(Quat)> onComplete = nullptr, bool unscaledTime = false,
                                         bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine LerpQuaternion(Quat startVal, Quat endVal, float duration, const Curve& curve,
                                         std::function<void(Quat)> onUpdate, std::function<void(Quat)> onComplete = nullptr,
                                         bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine LerpColor(Color startVal, Color endVal, float duration, std::function<void(Color)> onUpdate,
                                    std::function<void(Color)> onComplete = nullptr, bool unscaledTime = false,
                                    bool fixedUpdate = false, const Object* owner = nullptr);
    static DelayedRoutine LerpColor(Color startVal, Color endVal, float duration, const Curve& curve,
                                    std::function<void(Color)> onUpdate, std::function<void(Color)> onComplete = nullptr,
                                    bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr);

    // Generic typed tweens with a caller's interpolator. `curve` may be null (linear progress).
    template <typename T>
    static DelayedRoutine LerpValue(T startValue, T endValue, float duration, const Curve* curve,
                                    LerpDelegate<T> lerpDelegate, std::function<void(T)> onUpdate,
                                    std::function<void(T)> onComplete = nullptr, bool unscaledTime = false,
                                    bool fixedUpdate = false, const Object* owner = nullptr) {
        return Progress(duration, curve,
                        [=](float p) {
                            if (onUpdate) onUpdate(lerpDelegate(startValue, endValue, math::Clamp01(p)));
                        },
                        [=] {
                            if (onComplete) onComplete(endValue);
                        },
                        unscaledTime, fixedUpdate, owner);
    }
    // The same where the interpolator applies the value itself.
    template <typename T>
    static DelayedRoutine LerpApply(T startValue, T endValue, float duration, const Curve* curve,
                                    LerpDelegateNoReturn<T> lerpDelegate, std::function<void(T)> onComplete = nullptr,
                                    bool unscaledTime = false, bool fixedUpdate = false, const Object* owner = nullptr) {
        return Progress(duration, curve, [=](float p) { lerpDelegate(startValue, endValue, math::Clamp01(p)); },
                        [=] {
                            if (onComplete) onComplete(endValue);
                        },
                        unscaledTime, fixedUpdate, owner);
    }

    static float GetCurrentTime(bool unscaledTime, bool fixedUpdate);

private:
    // The shared tween: progress from the chosen clock, linear (clamped) or through a curve.
    static DelayedRoutine Progress(float duration, const Curve* curve, FloatCallback onUpdate, Callback onComplete,
                                   bool unscaledTime, bool fixedUpdate, const Object* owner);
    static DelayedRoutine Start(RoutineStep step, const Object* owner);
};

}  // namespace tl
