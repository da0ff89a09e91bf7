/*
 * Runs a timed slice from the hero through an enemy. FixedUpdate waits for the cooldown and calls
 * Dash, which fixes the path and starts a routine. Each step goes through SliceAt, which moves the
 * blade, extends the trail and strikes; the end goes to Finish, which chains a second Dash or
 * stops and starts the fade. LateUpdate turns the stored trail points into the drawn line. The
 * flag dashing_ holds back new slices from FixedUpdate until StopDash clears it.
 */
#include "game/hero/DashSlice.h"

#include <algorithm>
#include <limits>
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerController.h"

namespace tl {

namespace {

// The nearest navigation-mesh point, or the point itself where there is no mesh near.
Vec3 OnMesh(const Vec3& p) {
    NavHit hit;
    return NavMesh::SamplePosition(p, WeaponDashSlice::kNavSearch, &hit) ? hit.position : p;
}

}  // namespace

void WeaponDashSlice::Awake() { trailTime = 0; }

void WeaponDashSlice::FixedUpdate() {
    if (PlayerController::IsDead() || !PlayerController::IsReady()) return;
    // The timer also fills while a slice runs, so a long slice uses up part of the next cooldown.
    lastAttackTime += Time::fixedDeltaTime() * attackSpeedMultiplier;
    // A slice under way finishes before the next one starts.
    if (dashing_ || StopToAttack() || !Attack1Ready()) return;
    Damageable* target = owner() ? owner()->ClosestEnemy() : nullptr;
    // Leaving before the reset keeps the weapon ready, so it fires on the first step that finds a
    // target.
    if (!target) return;
    Dash(target, dualWield);
    lastAttackTime = 0;
}

void WeaponDashSlice::Dash(Damageable* enemy, bool isDualWield) {
    if (!enemy) return;
    RoutineHelper::StopRoutine(slice_);
    RoutineHelper::StopRoutine(fade_);
    const Vec3 start = OnMesh(node().position());
    Vec3 dir = enemy->Position() - start;
    // An enemy on the start point gives no direction to normalise, so the hero's facing stands in.
    dir = math::Magnitude(dir) > 1e-5f ? math::Normalize(dir) : node().forward();
    Vec3 end = OnMesh(enemy->Position() + dir * kBeyondTarget);
    if (NavHit blocked; NavMesh::Raycast(start, end, &blocked)) end = blocked.position;

    if (PlayerController* hero = owner()) hero->StartUninterruptable(dir, true);
    dashing_ = true;
    // Taken once, so every enemy on this slice is hit with the same damage value.
    const float damage = GetDamage(baseDamage);
    alreadyHitEnemies.clear();
    trailTime = kTrailTime;
    trail_.clear();
    if (GameObject* blade = sliceModel.get()) {
        blade->SetActive(true);
        blade->node().SetRotation(math::LookRotation(dir));
    }
    SliceAt(start, damage);
    // The enemy may be gone before the slice ends, so the routine keeps a reference and Finish
    // accepts null.
    Ref<Damageable> sliced(enemy);
    // An enemy 5 units away gives a 7 unit path on open mesh, which takes 0.7 s at speed 10.
    const float duration = math::Distance(start, end) / dashSpeed;
    slice_ = RoutineHelper::Lerp(
        duration, [this, start, end, damage](float t) { SliceAt(math::Lerp(start, end, t), damage); },
        [this, sliced, isDualWield] { Finish(sliced.get(), isDualWield); }, {.fixedUpdate = true, .owner = this});
}

void WeaponDashSlice::SliceAt(const Vec3& p, float damage) {
    point_ = p;
    trail_.push_back({p + math::Up() * kSliceHeight, Time::time()});
    if (GameObject* blade = sliceModel.get()) blade->node().SetPosition(p + math::Up() * kSliceHeight);
    for (Damageable* enemy : OverlapSphere(p, range * 0.3f)) {
        const bool hitBefore = std::any_of(alreadyHitEnemies.begin(), alreadyHitEnemies.end(),
                                           [enemy](const Ref<Damageable>& r) { return r.get() == enemy; });
        if (hitBefore) continue;
        // Successive spheres overlap, so an enemy is noted here to keep later steps from hitting
        // it again.
        alreadyHitEnemies.emplace_back(enemy);
        HitEnemy(*enemy, damage);
    }
}

void WeaponDashSlice::Finish(Damageable* sliced, bool isDualWield) {
    if (isDualWield) {
        Damageable* next = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Ref<Damageable>& ref : Damageable::Active()) {
            Damageable* d = ref.get();
            if (!d || d == sliced || !d->IsTargetable()) continue;
            const float dist = math::Distance(d->Position(), node().position());
            if (dist < best) {
                best = dist;
                next = d;
            }
        }
        if (next) {
            // Passing false ends the chain after this second slice.
            Dash(next, false);  // the hero stays uninterruptable
            return;
        }
    }
    StopDash();
    // Shrinking trailTime from 0.35 to 0 makes LateUpdate drop the oldest points first.
    fade_ = RoutineHelper::Lerp(
        kTrailTime, [this](float t) { trailTime = kTrailTime * (1 - t); }, nullptr, {.fixedUpdate = true, .owner = this});
}

void WeaponDashSlice::StopDash() {
    dashing_ = false;
    if (PlayerController* hero = owner()) hero->StopUninterruptable();
    if (GameObject* blade = sliceModel.get()) blade->SetActive(false);
}

void WeaponDashSlice::OnDisable() {
    RoutineHelper::StopRoutine(slice_);
    RoutineHelper::StopRoutine(fade_);
    // Stopping the routine skips Finish, so the hero has to be released here.
    if (dashing_) StopDash();
    trail_.clear();
    trailTime = 0;
    PlayerWeaponBase::OnDisable();
}

void WeaponDashSlice::LateUpdate() {
    LineRenderer* line = tr.get();
    if (!line) return;
    const float now = Time::time();
    trail_.erase(std::remove_if(trail_.begin(), trail_.end(),
                                [&](const TrailPoint& p) { return now - p.time > trailTime; }),
                 trail_.end());
    // Between slices the line is empty and stays so: no new points, no rebuilt line each frame.
    if (trail_.empty() && line->positionCount() == 0) return;
    std::vector<Vec3> points;
    points.reserve(trail_.size());
    for (const TrailPoint& p : trail_) points.push_back(p.position);
    line->SetPositions(std::move(points));
}

}  // namespace tl
