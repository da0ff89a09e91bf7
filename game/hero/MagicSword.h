#pragma once
// The magic sword: its swing hits the cone in front of the hero without knocking anyone back,
// shakes the camera and sends a wave (ProjectileMagicSword) on from the blade: the wave flies
// straight on for 10 units, striking each enemy in its own cone once, growing by half and
// dissolving as it goes. Its blades follow the range multiplier as the sword's do. No perk of
// its own.
#include <string>
#include <vector>
#include "game/hero/MeleeWeapon.h"

namespace tl {

class WeaponMagicSword : public MeleeWeapon {
public:
    static constexpr float kShakeTime = 0.3f;
    static constexpr float kShakeMagnitude = 0.2f;

    std::string projectileTemplate = "Weapons/MagicSwordWave";

    WeaponMagicSword() { scaleHandModels = true; }
    const char* perkId() const override { return ""; }
    // Sends a wave from the weapon along its forward (the cycle does after a strike that hit).
    void FireWave();

protected:
    void OnStrikeHit(Hand hand) override;
};

class ProjectileMagicSword : public Component {
public:
    static constexpr float kFlightLength = 10;  // units; gone beyond
    static constexpr float kGrowth = 0.5f;      // the wave and its reach grow by this share

    float damage = 0;
    float startRange = 3;
    float range = 3;
    float angle = 45;
    Ref<PlayerWeaponBase> owner;
    float moveSpeed = 8;      // units per second (> 0)
    float distMoved = 0;
    Ref<GameObject> projectileGraphic;  // "_Threshold" of its material dissolves it
    std::vector<Ref<Damageable>> alreadyDamagedEnemies;

    void Setup(float damageValue, float rangeValue, float angleValue, PlayerWeaponBase& weapon);

protected:
    void FixedUpdate() override;
};

}  // namespace tl
