#pragma once
// What the hero's weapons strike and the hero targets: an enemy, seen from the hero's side.
// The enemy component derives from it, so the hero and its weapons never depend on the enemies'
// code. An enemy joins the active list when it starts fighting and leaves it when it stops or
// dies; the list belongs to the current engine, so every engine starts with none.
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

class Damageable : public Component {
public:
    enum class DebuffType { Stun = 0, Slow = 1, Bleed = 2, Poison = 3 };

    // The single entry for damage. weaponAttack: an ordinary hit of a hero weapon (pays a coin,
    // may crit, applies bleed); isDot: a damage-over-time tick.
    virtual void Hit(float damage, bool weaponAttack, bool isDot = false) = 0;
    virtual void Stun(float duration) = 0;
    virtual bool IsDead() const = 0;
    // Weapons with poison or bleed of their own; a target without debuffs ignores them.
    virtual void AddStackingDOTDebuff(DebuffType /*type*/, float /*duration*/, float /*frequency*/, float /*damage*/,
                                      float /*damageMult*/, int /*stackMax*/) {}
    // Pushes the target along `direction` by `distance` over `duration` seconds.
    virtual void Knockback(const Vec3& /*direction*/, float /*distance*/, float /*duration*/) {}

    Vec3 Position() const;
    // Listed, not dead, not being destroyed: worth striking.
    bool IsTargetable() const;

    // Targets in the order they joined. Entries may be gone or dead by the time they are read:
    // walk a copy and check IsTargetable.
    static const std::vector<Ref<Damageable>>& Active();
    static int ActiveCount();

protected:
    // Call when the target starts fighting (enabled in an arena); a second call does nothing.
    void JoinActive();
    // Call when it stops (disabled) and at death; also done when it is destroyed.
    void LeaveActive();
    void OnDestroy() override { LeaveActive(); }
};

}  // namespace tl
