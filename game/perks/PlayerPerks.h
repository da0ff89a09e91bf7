#pragma once
// The run's perks as plain numbers: every effect record of PerkEffects, recomputed whenever a
// perk is taken. A process-wide component copied from the template "Singletons/PlayerPerks",
// whose inputs come from content/perks/PlayerPerks.json.
#include <functional>
#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/perks/PerkEffectRecords.h"

namespace tl {

class PlayerPerks : public SingletonLoad<PlayerPerks>, public PerkEffects {
public:
    // Raised after every recomputation; the hero, its weapons and the health bars reread.
    static inline Event<> OnPerksUpdated;
    // The hero's maximum-health recomputation, run between the records and OnPerksUpdated so
    // the readers see the new health. Installed by the hero's health.
    static inline std::function<void(const PerkEffects&)> recomputeHeroHealth;

    void Init() override {}
    // Recomputes every record, then the hero's health, then raises OnPerksUpdated.
    void OnPerksChanged();

    // Whether the perk of any entry is taken.
    static bool HasPerk(const PerkValueList& values);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionId subscription_ = 0;
};

// Registers "Singletons/PlayerPerks" with the wiring read by LoadPerkContent.
void RegisterPerkTemplates();

}  // namespace tl
