#pragma once
// The small bar that floats over the hero and over every enemy: the fill, a red bar that shows
// the damage just taken and catches up after a delay, an optional health number and two rings
// of rising damage numbers (hits, and damage over time). A world-space canvas placed over its
// `model` and turned like its camera each frame; lent from a pool (see CombatReadout), so a bar
// that is given a model resets its state.
//
// Sizes are canvas units; the canvas node's scale turns them into world units.
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "game/pools/PooledObject.h"

namespace tl {

class Canvas;
class TextLabel;
class UiImage;

class HealthbarCanvas : public PooledObject {
public:
    // Seconds a damage number lives (its life falls by 1.5 per second).
    static constexpr float kNumberLifeRate = 1.5f;
    static constexpr float kNumberRiseSpeed = 50;   // canvas units per second
    static constexpr float kRedSlideSeconds = 0.5f;  // the red bar's catch-up, game time
    static constexpr float kPunchSeconds = 0.35f;
    // The crit colour of a damage number.
    static constexpr Color kCritColor{1, 0.92156863f, 0.015686275f, 1};

    // --- designer-set ---
    float yOffsetFromModel = 0;    ///< height above `model`, in the model's units
    Ref<GameObject> model;         ///< what the bar follows; none: it stays where it is
    Ref<UiImage> fill;             ///< filled image, 0..1
    Ref<GameObject> normalHealthBar;
    Ref<UiImage> fillRed;          ///< optional: the trailing damage bar
    Ref<TextLabel> healtBarNumber;  ///< optional
    Ref<GameObject> damageTextTemplate, damageTextTemplateDOT;  ///< optional; a TextLabel on each
    Curve dmgTextScaleCurve;       ///< over a number's life u = 0..1: scale 1 + 0.5 x curve
    Curve dmgTextColorCurve;       ///< over u: fade (alpha 1 - curve)
    Ref<GameObject> healtBarScale;  ///< optional: stretched sideways with the health multiplier
    int maxNumberOfDamageTextElements = 7;  ///< 0..64 slots per ring
    float redBarCatchupTime = 1;   ///< s before the red bar catches up
    // Whether the bar keeps its world size whatever the model's scale (the board figure), or
    // grows with the model (an arena's figures are all scaled alike).
    bool scaleWithModel = true;
    float canvasScale = 0.01f;     ///< world units per canvas unit at model scale 1

    // --- state ---
    std::vector<Ref<GameObject>> damageTexts, damageTextsDOT;
    std::vector<float> damageTextProgress, damageTextProgressDOT;
    int currentDamageTextIdx = 0, currentDamageTextIdxDOT = 0;
    float redUpdateTimer = 0;
    bool redIsCaughtUp = false;
    float currectHPBarScale = 1;
    Ref<Canvas> c;

    // fill 0..1; healthNumber shown rounded up, never below 0 (with a number label);
    // damageDealt 0 shows no number.
    void SetFill(float f, float healthNumber, float damageDealt, bool isDot, bool wasCrit);
    void ShowDamageText(float value, bool wasCrit);
    void ShowDamageTextDOT(float value);
    void OnPerksChanged();

    // What a number shows: the integer part, and for a crit "<n>!" in the crit colour.
    static std::string DamageText(float value, bool wasCrit);
    // Whether a number is still rising on either ring.
    bool AnyNumberShowing() const;
    // Follows `target` from now on (the pool's lending resets the bar).
    void Follow(GameObject* target, float heightAbove);
    float redFill() const;

    void OnInitPoolObj() override;
    void OnReturnedPoolObj() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void BuildRing(GameObject* tmpl, float yMax, std::vector<Ref<GameObject>>& ring, std::vector<float>& progress);
    void ShowOnRing(std::vector<Ref<GameObject>>& ring, std::vector<float>& progress, int& index, float yMax,
                    const std::string& text, const Color& color);
    void AnimateRing(std::vector<Ref<GameObject>>& ring, std::vector<float>& progress, const Color& color, float dt);
    void Place();
    void ResetState();

    ScopedSubscription perksSubscription_;
    bool built_ = false;
    bool redSliding_ = false;
    float redSlideFrom_ = 0, redSlideTo_ = 0, redSlideElapsed_ = 0;
    bool followed_ = false;  ///< had a model: returns to its pool once the model is gone
};

}  // namespace tl
