/*
 * Holds the hero's current and maximum health as two saved values and moves them together when
 * perks change. Once Install has run, a health recompute by PlayerPerks ends in SetHealth.
 */
#include "game/hero/PlayerHealth.h"

#include <algorithm>
#include "game/perks/PlayerPerks.h"

namespace tl {

FloatData& PlayerHealth::Health() {
    static FloatData value("Player.Health", startMaxHealth);
    return value;
}

FloatData& PlayerHealth::MaxHealth() {
    static FloatData value("Player.MaxHealth", startMaxHealth);
    return value;
}

void PlayerHealth::PrepHealth() {
    if (ResetHealth) Health().value(maxHealth());
    ResetHealth = false;
}

void PlayerHealth::IncreaseHealth(float percent) { IncreaseHealthAmount(maxHealth() * percent); }

void PlayerHealth::IncreaseHealthAmount(float amount) {
    Health().value(std::min(maxHealth(), health() + amount));
}

float PlayerHealth::MaxHealthFromEffects(const PerkEffects& e) {
    return e.devilDeal.maxHpMultiplier *
           (talentMaxHealth + e.hpMultiplier.maxHpMultiplier * (e.hp.addedMaxHP + startMaxHealth));
}

void PlayerHealth::SetHealth() {
    if (PlayerPerks* p = PlayerPerks::Instance()) SetHealth(*p);
}

void PlayerHealth::SetHealth(const PerkEffects& effects) {
    // The old maximum must be read before the new one is stored, because the difference is the
    // heal. At 30 of 40, a new maximum of 60 gives 50 of 60, while a new maximum of 25 adds
    // nothing and clips health to 25.
    const float old = maxHealth();
    const float now = MaxHealthFromEffects(effects);
    MaxHealth().value(now);
    Health().value(std::min(health() + std::max(now - old, 0.f), now));
}

void PlayerHealth::Install() { PlayerPerks::recomputeHeroHealth = [](const PerkEffects& e) { SetHealth(e); }; }

}  // namespace tl
