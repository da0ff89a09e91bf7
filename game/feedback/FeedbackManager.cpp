/*
 * Calls that start an effect obtain the single manager object, which is copied from its template
 * on first use, and take tuned curves and materials from it. Flashes and pulses are handed to a
 * component on the target, and shakes to a component on a parent placed above the main camera;
 * those components then run on their own. Hit stops and slow motion run as routines on the manager
 * itself, because they change the global time scale. Only one of these two may run at a time, so
 * starting either cancels both. The manager resets the time scale if it is destroyed in the middle
 * of one.
 */
#include "game/feedback/FeedbackManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/feedback/CameraShaker.h"
#include "game/feedback/EffectComponent.h"
#include "game/feedback/FlashEffect.h"
#include "game/feedback/ScaleEffect.h"

namespace tl {

namespace {
// Seconds, used when the caller gives only a target, or a target and a colour.
constexpr float kDefaultFlashDuration = 0.3f;
constexpr float kDefaultShakeDuration = 0.35f;
constexpr float kDefaultShakeAmplitude = 0.3f;
constexpr float kDefaultShakeFrequency = 5.f;
constexpr float kDefaultOffsetScale = 1.5f;

// A component on its way out (removal lands at the end of the frame) is not reused.
template <typename T>
T* GetOrAdd(GameObject* go) {
    return GetOrAddEffectComponent<T>(go);
}

// Only the object's own active flag counts here, so a target that is switched on under an inactive
// parent still passes. Null is rejected too, which lets callers pass a missing target.
bool Usable(GameObject* target) { return target && target->activeSelf(); }
}  // namespace

FeedbackManager* FeedbackManager::Instace() { return instance_.get(); }

// Returns the live manager or builds one. Without the template it logs an error and creates a bare
// object, whose curves are unfilled and whose materials are null; FlashEffect replaces a null
// material with a plain one, so a flash can still start. Callers check the result for null before
// using it.
FeedbackManager* FeedbackManager::EnsureInstance() {
    if (FeedbackManager* m = instance_.get()) return m;
    GameObject* copy = Resources::Instantiate(kTemplateName);
    if (!copy) {
        Log::Error(std::string("Could not find template ") + kTemplateName);
        copy = GameObject::Create(kTemplateName);
        copy->AddComponent<FeedbackManager>();
    }
    // Awake normally sets instance_ while the copy is being made. This line covers a copy whose
    // Awake has not done so, and the search accepts a manager on a child or an inactive object.
    if (!instance_) instance_ = copy->GetComponentInChildren<FeedbackManager>(true);
    return instance_.get();
}

// The first manager to wake keeps the role and a later one destroys its whole object. Such a
// duplicate has not started a hit stop or slow motion, so its timeScaleHeld_ is false and its
// OnDestroy leaves the time scale alone.
void FeedbackManager::Awake() {
    if (instance_ && instance_.get() != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void FeedbackManager::OnDestroy() {
    // The time scale is global: a hit stop or slow motion cut short by the end of its scene
    // must not leave the game slowed.
    if (timeScaleHeld_) Time::SetTimeScale(1.f);
}

// --- materials and curves -------------------------------------------------------------------

const std::shared_ptr<Material>& FeedbackManager::GetFlashMaterial(FlashMaterial flashMat) const {
    // Each named value returns the tuned field by reference, without a copy. A number outside the
    // enum, for instance one cast from an int, falls out of the switch to the logged fallback.
    switch (flashMat) {
        case FlashMaterial::Additive: return additiveFlashMaterial;
        case FlashMaterial::AlphaBlend: return alphaBlendedFlashMaterial;
        case FlashMaterial::AdditiveRim: return additiveRimFlashMaterial;
        case FlashMaterial::AlphaBlenRim: return alphaBlendedRimFlashMaterial;
    }
    Log::Error("No material of that type found, using default additive");
    return additiveFlashMaterial;
}

const Curve& FeedbackManager::GetScaleAnimation(ScaleAnimations scaleAnim) const {
    switch (scaleAnim) {
        case ScaleAnimations::ScaleIn: return scaleIn;
        case ScaleAnimations::ScaleInBounce: return scaleInBounce;
        case ScaleAnimations::ScaleInWobbly: return scaleInWobbly;
        case ScaleAnimations::Bounce: return bounce;
        case ScaleAnimations::BounceHard: return bounceHard;
        case ScaleAnimations::BounceSoft: return bounceSoft;
        case ScaleAnimations::BounceWobbly: return bounceWobbly;
        case ScaleAnimations::ScaleOut: return scaleOut;
    }
    Log::Error("No Scale animation found, check that feedback Manager is setup properly");
    return scaleIn;
}

// --- flashes ----------------------------------------------------------------------------------

void FeedbackManager::Flash(GameObject* target) { Flash(target, Color::White()); }

void FeedbackManager::Flash(GameObject* target, Color color) {
    FeedbackManager* m = EnsureInstance();
    if (!m || !Usable(target)) return;
    GetOrAdd<FlashEffect>(target)->StartFlashEffect(m->defaultFlashCurve, m->additiveFlashMaterial, color,
                                                     kDefaultFlashDuration, false, false);
}

void FeedbackManager::Flash(GameObject* target, float duration, bool applyToChildren, bool unscaledTime) {
    FeedbackManager* m = EnsureInstance();
    if (!m || !Usable(target)) return;
    GetOrAdd<FlashEffect>(target)->StartFlashEffect(m->defaultFlashCurve, m->additiveFlashMaterial, Color::White(),
                                                     duration, applyToChildren, unscaledTime);
}

// A missing colour means white. The material is looked up on the manager, so an unknown flashMat
// still flashes, with the additive material.
void FeedbackManager::Flash(GameObject* target, FlashMaterial flashMat, std::optional<Color> color, float duration,
                            bool applyToChildren, bool unscaledTime) {
    FeedbackManager* m = EnsureInstance();
    if (!m || !Usable(target)) return;
    GetOrAdd<FlashEffect>(target)->StartFlashEffect(m->defaultFlashCurve, m->GetFlashMaterial(flashMat),
                                                     color.value_or(Color::White()), duration, applyToChildren,
                                                     unscaledTime);
}

// Plays a preset from customFlashSetups by exact name. An unknown name logs an error and leaves
// the target untouched.
void FeedbackManager::Flash(GameObject* target, const std::string& customFlashName) {
    FeedbackManager* m = EnsureInstance();
    if (!m || !Usable(target)) return;
    const CustomFlash* found = nullptr;
    for (const CustomFlash& c : m->customFlashSetups)
        if (c.name == customFlashName) found = &c;  // the last one of that name wins
    if (!found) {
        Log::Error("Can't find custom flash");
        return;
    }
    // Copying the preset means the call below no longer depends on customFlashSetups keeping its
    // elements in place.
    const CustomFlash preset = *found;
    Flash(target, preset);
}

// The preset supplies curve, material, colour, duration and the children flag. The last argument
// is fixed to false, so custom flashes run on game time and slow down with a hit stop.
void FeedbackManager::Flash(GameObject* target, const CustomFlash& customFlash) {
    if (!EnsureInstance() || !Usable(target)) return;
    GetOrAdd<FlashEffect>(target)->StartFlashEffect(customFlash.flashAnimation, customFlash.flashMaterial,
                                                     customFlash.flashColor, customFlash.duration,
                                                     customFlash.applyToChildren, false);
}

// When the target has no usable FlashEffect, one is added just for this call; it finds no appended
// material and destroys itself again.
void FeedbackManager::StopFlash(GameObject* target) {
    if (!EnsureInstance() || !Usable(target)) return;
    GetOrAdd<FlashEffect>(target)->StopFlash();
}

// --- scale pulses -----------------------------------------------------------------------------

void FeedbackManager::Scale(GameObject* target, float duration, float scaleMultiplier, bool unscaledTime) {
    // This form is fixed to the bounce curve but lets the caller choose real time. The form that
    // takes a ScaleAnimations value is the reverse: any curve, game time only.
    FeedbackManager* m = EnsureInstance();
    if (!m || !Usable(target)) return;
    GetOrAdd<ScaleEffect>(target)->StartScaleEffect(m->bounce, duration, scaleMultiplier, false, kDefaultOffsetScale, 1.f,
                                                     unscaledTime, false);
}

void FeedbackManager::Scale(GameObject* target, ScaleAnimations scaleAnim, float duration, float scaleMultiplier) {
    FeedbackManager* m = EnsureInstance();
    if (!m || !Usable(target)) return;
    GetOrAdd<ScaleEffect>(target)->StartScaleEffect(m->GetScaleAnimation(scaleAnim), duration, scaleMultiplier, false,
                                                     kDefaultOffsetScale, 1.f, false, false);
}

void FeedbackManager::ScaleOffsetYAxis(GameObject* target, ScaleAnimations scaleAnim, float duration,
                                       float scaleMultiplier, bool flipOffset, float offsetScale, float yScaleMultiplier,
                                       bool unscaledTime) {
    // The final true is what separates this call from the Scale overloads, which pass false there
    // along with default offset values.
    FeedbackManager* m = EnsureInstance();
    if (!m || !Usable(target)) return;
    GetOrAdd<ScaleEffect>(target)->StartScaleEffect(m->GetScaleAnimation(scaleAnim), duration, scaleMultiplier,
                                                     flipOffset, offsetScale, yScaleMultiplier, unscaledTime, true);
}

// --- camera shake -----------------------------------------------------------------------------

void FeedbackManager::CameraShake3D() { CameraShake3D(false); }
void FeedbackManager::CameraShake3D(bool u) {
    CameraShake(kDefaultShakeDuration, kDefaultShakeAmplitude, kDefaultShakeFrequency, u, true);
}
void FeedbackManager::CameraShake3D(float d, float a, float f, bool u) { CameraShake(d, a, f, u, true); }
void FeedbackManager::CameraShake2D() { CameraShake2D(false); }
void FeedbackManager::CameraShake2D(bool u) {
    CameraShake(kDefaultShakeDuration, kDefaultShakeAmplitude, kDefaultShakeFrequency, u, false);
}
void FeedbackManager::CameraShake2D(float d, float a, float f, bool u) { CameraShake(d, a, f, u, false); }

// All 2D and 3D shake overloads end here. The shaker sits on a parent object above the camera, so
// code that moves the camera by its local position can go on doing so during a shake. Without a
// main camera the call logs an error and does nothing.
void FeedbackManager::CameraShake(float duration, float amplitude, float frequency, bool useUnscaledTime, bool threeD) {
    FeedbackManager* m = EnsureInstance();
    if (!m) return;
    Camera* cam = Camera::Main();
    if (!cam) {
        Log::Error("No main camera in scene, please specify the camera you would like to shake");
        return;
    }
    GameObject* parent = m->cameraShakeParent.get();
    if (!parent) {
        SceneNode& camNode = cam->node();
        // The new parent takes the camera's place in the hierarchy: same parent, position,
        // rotation and scale. The camera is moved under it only afterwards, since placing the
        // parent later would carry the camera along. The reference is kept, so later shakes reuse
        // this parent instead of nesting another one.
        parent = GameObject::Create(kShakeParentName, cam->gameObject()->scene());
        parent->node().SetParent(camNode.parent(), false);
        parent->node().SetPositionAndRotation(camNode.position(), camNode.rotation());
        parent->node().SetLocalScale(camNode.localScale());
        camNode.SetParent(&parent->node(), true);
        m->cameraShakeParent = parent;
    }
    CameraShaker* shaker = GetOrAdd<CameraShaker>(parent);
    if (threeD)
        shaker->ShakeCamera3D(duration, amplitude, frequency, useUnscaledTime);
    else
        shaker->ShakeCamera2D(duration, amplitude, frequency, useUnscaledTime);
}

void FeedbackManager::GenerateCameraShakeOffset(float shakeDuration, float shakeAmplitude, float shakeFrequency,
                                                bool useUnscaledTime) {
    // A new shake replaces the running one but starts from the current cameraOffset_, so the
    // offset does not snap back to zero in between. The routine runs once a frame, first jittering
    // while t is not negative, then using remaining to settle over 0.2 seconds.
    StopRoutine(cameraShakeRoutine);
    cameraShakeRoutine = StartRoutine([=, t = shakeDuration, remaining = 0.2f]() mutable {
        const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t >= 0) {
            const float r1 = Random::Range(-1.f, 1.f);
            const float r2 = Random::Range(-1.f, 1.f);
            // The strength falls in a straight line with the time left: amplitude 0.3 over 0.35 s
            // gives 0.15 when t is 0.175. The offset moves only part of the way to each random
            // point; dt 0.02 with frequency 5 gives a blend of 0.28.
            const float power = shakeAmplitude * t / shakeDuration;
            const float blend = math::Clamp01(dt * 70.f / shakeFrequency);
            cameraOffset_ = math::Lerp(cameraOffset_, Vec3(r1 * power, r2 * power, 0), blend);
            t -= dt;
            return Wait::NextFrame();
        }
        // The blend grows from about 0 to 1 as remaining runs out; with 0.05 s left it is 0.75.
        // Each step starts from the already reduced offset, so it fades faster than a straight
        // line. At 1 the offset is set to exact zero and the routine ends.
        remaining -= dt;
        const float blend = math::Clamp01(1.f - remaining / 0.2f);
        cameraOffset_ = blend >= 1.f ? Vec3(0, 0, 0) : math::Lerp(cameraOffset_, Vec3(0, 0, 0), blend);
        return blend >= 1.f ? Wait::Done() : Wait::NextFrame();
    });
}

// --- time scale -------------------------------------------------------------------------------

void FeedbackManager::StopTimeRoutines() {
    // Only the routines stop here; the time scale stays wherever they left it. A caller must
    // therefore start a routine that ends by setting it back to 1, as HitStop and SlowMotion do.
    StopRoutine(hitStopRoutine);
    StopRoutine(slowmotionRoutine);
}

void FeedbackManager::HitStop() { HitStop(0.1f, 0.065f); }

// The phase counter advances by one on each resume: wait out the delay, freeze for the duration,
// then restore. If a slow motion was cut short, its time scale lasts through the delay, and the
// game returns to 1 afterwards, not to the slow value.
void FeedbackManager::HitStop(float duration, float delay) {
    FeedbackManager* m = EnsureInstance();
    if (!m) return;
    m->StopTimeRoutines();
    m->timeScaleHeld_ = true;
    m->hitStopRoutine = m->StartRoutine([m, duration, delay, phase = 0]() mutable {
        switch (phase++) {
            // The true asks for real seconds. Measured in game time, a 0.1 s freeze at scale 0.05
            // would last 2 s.
            case 0: return Wait::ForSeconds(delay, true);
            case 1:
                Time::SetTimeScale(kHitStopTimeScale);
                return Wait::ForSeconds(duration, true);
            default:
                Time::SetTimeScale(1.f);
                m->timeScaleHeld_ = false;
                return Wait::Done();
        }
    });
}

// Eases from the time scale in force at the call to timeScale, holds it for duration, then eases
// back to 1. Taking s0 at the call means that an episode replacing another continues from the
// current speed without a jump. All three parts are timed in real seconds.
void FeedbackManager::SlowMotion(float easeInTime, float duration, float easeOutTime, float timeScale) {
    FeedbackManager* m = EnsureInstance();
    if (!m) return;
    m->StopTimeRoutines();
    m->timeScaleHeld_ = true;
    m->slowmotionRoutine = m->StartRoutine([m, easeInTime, duration, easeOutTime, timeScale, phase = 0,
                                            s0 = Time::timeScale(), e = easeInTime]() mutable {
        if (phase == 0) {  // ease in
            if (e > 0) {
                // The curve gives the share of the way covered: from 1 to a target of 0.2, a curve
                // value of 0.5 sets 0.6. Clamping keeps a curve that overshoots from passing the
                // target. With easeInTime zero this branch is skipped, so there is no division by
                // zero and the target applies at once.
                Time::SetTimeScale(s0 + (timeScale - s0) * math::Clamp01(m->slowmotionEaseIn.Evaluate(1.f - e / easeInTime)));
                e -= Time::unscaledDeltaTime();
                return Wait::NextFrame();
            }
            Time::SetTimeScale(timeScale);
            phase = 1;
            return Wait::ForSeconds(duration, true);
        }
        // Entered once, after the hold, to reload e for the way back; moving on to phase 2 keeps
        // later frames from resetting it.
        if (phase == 1) {
            phase = 2;
            e = easeOutTime;
        }
        if (e > 0) {  // ease out
            Time::SetTimeScale(timeScale + (1.f - timeScale) *
                                               math::Clamp01(m->slowmotionEaseOut.Evaluate(1.f - e / easeOutTime)));
            e -= Time::unscaledDeltaTime();
            return Wait::NextFrame();
        }
        Time::SetTimeScale(1.f);
        m->timeScaleHeld_ = false;
        return Wait::Done();
    });
}

}  // namespace tl
