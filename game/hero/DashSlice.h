#pragma once
// The dash slice: when the cooldown is full and the hero has a target, a slice runs on the
// navigation mesh from the hero through the target to two units beyond it (stopped where the
// mesh ends or is blocked), striking each enemy it passes once, and leaves a fading trail. The
// hero stays where it stands but is uninterruptable and takes no damage while the slice runs;
// with dual wielding a second slice follows to the next nearest enemy. It has no perk of its
// own.
#include <vector>
#include "game/framework/RoutineHelper.h"
#include "game/hero/PlayerWeaponBase.h"

namespace tl {

class LineRenderer;

class WeaponDashSlice : public PlayerWeaponBase {
public:
    static constexpr float kBeyondTarget = 2;    // units past the target the slice aims at
    static constexpr float kNavSearch = 10;      // units searched for the nearest mesh point
    static constexpr float kTrailTime = 0.35f;   // s a trail point lasts, and the fade at the end
    static constexpr float kSliceHeight = 1;     // the drawn slice runs this high over the ground

    float dashSpeed = 10;  // units per second (0.5..200)
    float range = 3;       // reach before attackRangeMultiplier; the slice's radius is 0.3 of it
    float baseDamage = 1;
    Ref<LineRenderer> tr;        // the trail
    Ref<GameObject> sliceModel;  // the blade drawn at the slice point, shown while it runs
    std::vector<Ref<Damageable>> alreadyHitEnemies;
    float trailTime = 0;         // s a trail point stays drawn

    const char* perkId() const override { return ""; }
    float Radius() const override { return range * attackRangeMultiplier; }

    // Starts a slice through `enemy` now; with `isDualWield` a second one follows.
    void Dash(Damageable* enemy, bool isDualWield);
    bool IsDashing() const { return dashing_; }
    // Where the slice runs now (its end once it stopped).
    Vec3 SlicePoint() const { return point_; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SliceAt(const Vec3& p, float damage);
    void Finish(Damageable* sliced, bool isDualWield);
    void StopDash();

    struct TrailPoint {
        Vec3 position;
        float time;
    };
    std::vector<TrailPoint> trail_;
    DelayedRoutine slice_, fade_;
    Vec3 point_{0, 0, 0};
    bool dashing_ = false;
};

}  // namespace tl
