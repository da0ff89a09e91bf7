#pragma once
// The talent-card values the fighting hero and its weapons read. The talent cards write them
// when they recompute; until then (and in every new engine) they are those of a player without
// cards.
#include "engine/core/EngineContext.h"

namespace tl {

struct HeroTalents {
    float critChance = 0;  // added to the perk crit chance

    bool hasAttackSpeed = false;
    float attackSpeedMultiplier = 1;  // with the card, each weapon adds (multiplier - 1)

    bool hasMoveSpeed = false;
    float moveSpeedMultiplier = 1;

    bool hasRegen = false;
    float hpPerSecond = 0;
    float maxRecoverPercent = 0;  // regeneration stops at this fraction of the maximum

    static HeroTalents& Current() { return EngineContext::Current().Get<HeroTalents>(); }
};

}  // namespace tl
