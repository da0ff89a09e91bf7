#pragma once
// Short reactions to game events: a coloured flash on a mesh, a bouncy scale pulse, a camera
// shake, a hit stop and a slow-motion episode. A static facade over one scene object that holds
// the tuned materials and curves; the object is copied from the template "FeedbackManager" on
// first use. Flash and scale work is done by FlashEffect and ScaleEffect, added to the target
// on demand.
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace tl {

// A named flash preset.
struct CustomFlash {
    std::string name;
    Curve flashAnimation;
    std::shared_ptr<Material> flashMaterial;
    Color flashColor = Color::White();
    float duration = 0.3f;  ///< seconds
    bool applyToChildren = false;
};

class FeedbackManager : public Component {
public:
    enum class FlashMaterial : int { Additive = 0, AlphaBlend = 1, AdditiveRim = 2, AlphaBlenRim = 3 };
    enum class ScaleAnimations : int {
        ScaleIn = 0, ScaleInBounce = 1, ScaleInWobbly = 2, Bounce = 3,
        BounceHard = 4, BounceSoft = 5, BounceWobbly = 6, ScaleOut = 7,
    };

    static constexpr const char* kTemplateName = "FeedbackManager";
    static constexpr const char* kShakeParentName = "CameraShakeParent";
    static constexpr float kHitStopTimeScale = 0.05f;

    // The live instance, or null (the operations below create it when missing).
    static FeedbackManager* Instace();
    static Vec3 CameraShakeOffset() { return cameraOffset_; }

    // Flashes. All do nothing when the target is not active itself.
    static void Flash(GameObject* target);
    static void Flash(GameObject* target, Color color);
    static void Flash(GameObject* target, float duration, bool applyToChildren, bool unscaledTime);
    static void Flash(GameObject* target, FlashMaterial flashMat, std::optional<Color> color, float duration,
                      bool applyToChildren, bool unscaledTime);
    static void Flash(GameObject* target, const std::string& customFlashName);
    static void Flash(GameObject* target, const CustomFlash& customFlash);
    static void StopFlash(GameObject* target);

    // Scale pulses. All do nothing when the target is not active itself.
    static void Scale(GameObject* target, float duration, float scaleMultiplier, bool unscaledTime);
    static void Scale(GameObject* target, ScaleAnimations scaleAnim, float duration, float scaleMultiplier);
    static void ScaleOffsetYAxis(GameObject* target, ScaleAnimations scaleAnim, float duration, float scaleMultiplier,
                                 bool flipOffset, float offsetScale, float yScaleMultiplier, bool unscaledTime);

    // Camera shakes of the main camera (defaults 0.35 s, amplitude 0.3, frequency 5, game time).
    static void CameraShake3D();
    static void CameraShake3D(bool useUnscaledTime);
    static void CameraShake3D(float duration, float amplitude, float frequency, bool useUnscaledTime);
    static void CameraShake2D();
    static void CameraShake2D(bool useUnscaledTime);
    static void CameraShake2D(float duration, float amplitude, float frequency, bool useUnscaledTime);

    // A near-freeze of game time: `delay` real seconds, then `duration` real seconds at 0.05.
    static void HitStop();
    static void HitStop(float duration, float delay);
    static void SlowMotion(float easeInTime, float duration, float easeOutTime, float timeScale);

    const std::shared_ptr<Material>& GetFlashMaterial(FlashMaterial flashMat) const;
    const Curve& GetScaleAnimation(ScaleAnimations scaleAnim) const;
    // Moves CameraShakeOffset through a fading jitter and back to zero; nothing applies it.
    void GenerateCameraShakeOffset(float shakeDuration, float shakeAmplitude, float shakeFrequency, bool useUnscaledTime);

    // Tuning (the template fills these).
    std::shared_ptr<Material> additiveFlashMaterial;
    std::shared_ptr<Material> alphaBlendedFlashMaterial;
    std::shared_ptr<Material> additiveRimFlashMaterial;
    std::shared_ptr<Material> alphaBlendedRimFlashMaterial;
    Curve defaultFlashCurve;
    std::vector<CustomFlash> customFlashSetups;
    Curve scaleIn, scaleInBounce, scaleInWobbly, bounce, bounceHard, bounceSoft, bounceWobbly, scaleOut;
    Curve slowmotionEaseIn, slowmotionEaseOut;

    Ref<GameObject> cameraShakeParent;
    RoutineHandle hitStopRoutine, slowmotionRoutine, cameraShakeRoutine;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static FeedbackManager* EnsureInstance();
    static void CameraShake(float duration, float amplitude, float frequency, bool useUnscaledTime, bool threeD);
    void StopTimeRoutines();

    static inline Ref<FeedbackManager> instance_;
    static inline Vec3 cameraOffset_{0, 0, 0};
    // A hit stop or slow motion has changed the time scale and not yet put it back.
    bool timeScaleHeld_ = false;
};

}  // namespace tl
