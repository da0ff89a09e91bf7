/*
 * Keeps the perk effect numbers in step with the run: while enabled it listens for perk changes,
 * and on each one recomputes its records, then the hero's health, then tells its own subscribers.
 */
#include "game/perks/PlayerPerks.h"

#include <algorithm>
#include <memory>
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/perks/PerkContent.h"

namespace tl {

void PlayerPerks::OnEnable() {
    subscription_ = Perks::OnPerksChanged.Subscribe(LifetimeToken(), [this] { OnPerksChanged(); });
    // Perks taken before the subscription raised no call here, so the records are brought up to
    // date at once.
    OnPerksChanged();
}

void PlayerPerks::OnDisable() {
    Perks::OnPerksChanged.Unsubscribe(subscription_);
    subscription_ = 0;
}

void PlayerPerks::OnPerksChanged() {
    UpdateAll();
    if (recomputeHeroHealth) recomputeHeroHealth(*this);
    if (OnPerksUpdated.HasSubscribers()) OnPerksUpdated.Invoke();
}

bool PlayerPerks::HasPerk(const PerkValueList& values) {
    return std::any_of(values.begin(), values.end(), [](const PerkValueId& id) { return id.HasPerk(); });
}

void RegisterPerkTemplates() {
    Resources::RegisterTemplate("Singletons/PlayerPerks", [](Scene& scene) {
        GameObject* go = GameObject::Create("PlayerPerks", &scene);
        // Inactive while it is wired, so that OnEnable computes the records from inputs already in
        // place.
        go->SetActive(false);
        auto* perks = go->AddComponent<PlayerPerks>();
        if (auto wiring = LoadedPerkWiring()) static_cast<PerkEffects&>(*perks) = *wiring;
        go->SetActive(true);
        return go;
    });
}

}  // namespace tl
