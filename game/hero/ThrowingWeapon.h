#pragma once
// The throw cycle of the weapons that throw at the nearest enemy (rock, spear, shuriken, blow
// pipe): the clock runs in game time (attack speed does not scale it) and the weapon does not
// wait for the hero to stand still; when the cooldown is full it throws from one unit above
// itself at the nearest enemy by ground distance, with no range limit.
#include <string>
#include <vector>
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/Damageable.h"
#include "game/hero/PlayerWeaponBase.h"

namespace tl {

class ThrowingWeapon : public PlayerWeaponBase {
public:
    float Radius() const override { return 0; }
    // Throws now at `targetPosition` (tests call it; the cycle does on its cooldown).
    virtual void Throw(const Vec3& targetPosition) = 0;
    // The cycle's throw at the enemy it chose; a weapon that follows its target overrides it.
    virtual void ThrowAt(Damageable& target) { Throw(target.Position()); }

    // The nearest targetable enemy by ground (x, z) distance from `from`, leaving out `skip`;
    // none when no enemy fights.
    static Damageable* NearestOnGround(const Vec3& from, const std::vector<Damageable*>& skip = {});

protected:
    void FixedUpdate() override;
    // Where throws leave from: one unit above the weapon.
    Vec3 ThrowOrigin() const { return node().position() + math::Up(); }
    // The horizontal direction from the weapon to `targetPosition`.
    Vec3 GroundDirectionTo(const Vec3& targetPosition) const;

    // Copies `path` at `from` facing `rotation` and keeps it as this weapon's projectile; a
    // template without a T is logged, removed and answered with null.
    template <typename T>
    T* SpawnProjectile(const std::string& path, const Vec3& from, const Quat& rotation) {
        GameObject* go = Resources::Instantiate(path, from, rotation);
        T* projectile = go ? go->GetComponent<T>() : nullptr;
        if (!projectile) {
            Log::Error("Projectile template has no projectile of its weapon: " + path);
            if (go) GameObject::DestroyImmediate(go);
            return nullptr;
        }
        TrackProjectile(go);
        return projectile;
    }
};

}  // namespace tl
