#pragma once
// The hero's health between fights and launches: saved as "Player.Health" and
// "Player.MaxHealth", refilled when a new run starts, raised by heals and recomputed when the
// perks change. The fighting hero reads and writes the same two values.
#include "game/progression/PersistentValues.h"

namespace tl {
struct PerkEffects;
}

namespace tl {

class PlayerHealth {
public:
    static constexpr float startMaxHealth = 40;
    // When set, the next PrepHealth fills health to the maximum (a fresh launch, back home).
    static inline bool ResetHealth = true;
    // The health talent's bonus, kept by the talent effects; 0 without the card.
    static inline float talentMaxHealth = 0;

    static FloatData& Health();
    static FloatData& MaxHealth();
    static float health() { return Health().value(); }
    static float maxHealth() { return MaxHealth().value(); }

    // Fills health to the maximum when ResetHealth is set, then clears it.
    static void PrepHealth();
    // Heals by `percent` of the maximum (1: to full), never above it.
    static void IncreaseHealth(float percent);
    static void IncreaseHealthAmount(float amount);
    // Recomputes the maximum from the perks (and the talent bonus). A rise heals by the rise; a
    // cut only clips health to the new maximum.
    // Without effects: those of PlayerPerks.
    static void SetHealth();
    static void SetHealth(const PerkEffects& effects);
    // devil deal x (talent + hp multiplier x (added hp + start maximum)).
    static float MaxHealthFromEffects(const PerkEffects& effects);

    // Has PlayerPerks recompute health on every perk change.
    static void Install();
};

}  // namespace tl
