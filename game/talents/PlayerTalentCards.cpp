/*
 * Turns the unlocked talent cards into the numbers the hero reads. Enabling the component, and
 * each card change while it is enabled, recomputes the records, copies the ones the hero uses to
 * HeroTalents and PlayerHealth, raises the update event and has the health worked out again. The
 * template registered at the end creates the component with its card lists filled in before it
 * first becomes active.
 */
#include "game/talents/PlayerTalentCards.h"

#include <algorithm>
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/hero/HeroTalents.h"
#include "game/hero/PlayerHealth.h"
#include "game/progression/PlayerData.h"
#include "game/talents/TalentContent.h"

namespace tl {

namespace talent_effects {

namespace {

// One unlocked card is enough; an empty list gives false.
bool Any(const TalentCardValueList& list) {
    return std::any_of(list.begin(), list.end(), [](const TalentCardValueId& id) { return id.HasTalentCard(); });
}
// The largest of `floor` and each entry's value (`floor` for a locked card).
float Largest(const TalentCardValueList& list, float floor) {
    float best = floor;
    // With a floor of 1, a locked card and one worth 1.5 give 1.5. An empty list gives the floor.
    for (const TalentCardValueId& id : list) {
        float v = floor;
        id.HasTalentCardValue(v, floor);
        best = std::max(best, v);
    }
    return best;
}

}  // namespace

void Health::Update() {
    hasCard = Any(hpValues);
    // Cards worth 1.1 and 1.2 give 1.3, not 1.32, because only the parts above 1 are added up.
    hp = TalentCards::GetAddedMultiplierTalentCardValues(hpValues);
}

void Multiplier::Update() {
    hasCard = Any(multiplierValues);
    multiplier = TalentCards::GetAddedMultiplierTalentCardValues(multiplierValues);
}

void Crit::Update() {
    // The chance cards alone decide hasCard; an unlocked multiplier card does not set it.
    hasCard = Any(chanceValues);
    chance = hasCard ? TalentCards::GetAddedTalentCardValues(chanceValues) : 0.f;
    multiplier = Largest(multiplierValues, 1.f);
}

void Regen::Update() {
    hasCard = Any(hpPrSecValues);
    hpPrSec = TalentCards::GetAddedTalentCardValues(hpPrSecValues);
    maxRecoverPercent = Largest(maxRecoverPercentValues, 0.f);
}

}  // namespace talent_effects

void TalentEffects::UpdateAll() {
    health.Update();
    damage.Update();
    attackSpeed.Update();
    crit.Update();
    moveSpeed.Update();
    regen.Update();
}

namespace {

// What the fighting hero reads, from the records.
void HandToHero(const TalentEffects& e) {
    HeroTalents& t = HeroTalents::Current();
    t.critChance = e.crit.chance;
    t.hasAttackSpeed = e.attackSpeed.hasCard;
    t.attackSpeedMultiplier = e.attackSpeed.multiplier;
    t.hasMoveSpeed = e.moveSpeed.hasCard;
    t.moveSpeedMultiplier = e.moveSpeed.multiplier;
    t.hasRegen = e.regen.hasCard;
    t.hpPerSecond = e.regen.hpPrSec;
    t.maxRecoverPercent = e.regen.maxRecoverPercent;
    // With no card unlocked hp rests at 1, not 0, so hasCard has to decide; otherwise the hero
    // would gain a point of health.
    PlayerHealth::talentMaxHealth = e.health.hasCard ? e.health.hp : 0.f;
}

}  // namespace

void PlayerTalentCards::OnEnable() {
    subscription_ = PlayerData::TalentCards::OnTalentCardsChanged.Subscribe(LifetimeToken(), [this] { OnTalentCardsChanged(); });
    // Card changes made before the subscription were not heard, so the numbers are computed once
    // here.
    OnTalentCardsChanged();
}

void PlayerTalentCards::OnDisable() {
    PlayerData::TalentCards::OnTalentCardsChanged.Unsubscribe(subscription_);
    subscription_ = 0;
}

void PlayerTalentCards::OnTalentCardsChanged() {
    UpdateAll();
    // Done before the event, so that subscribers find the new numbers in HeroTalents, and before
    // SetHealth, which follows the new talentMaxHealth.
    HandToHero(*this);
    if (OnTalentCardsUpdated.HasSubscribers()) OnTalentCardsUpdated.Invoke();
    PlayerHealth::SetHealth();
}

void RegisterTalentTemplates() {
    Resources::RegisterTemplate("Singletons/PlayerTalentCards", [](Scene& scene) {
        GameObject* go = GameObject::Create("PlayerTalentCards", &scene);
        // Inactive while it is wired, so that OnEnable does not compute from empty lists.
        go->SetActive(false);
        auto* cards = go->AddComponent<PlayerTalentCards>();
        // The cast assigns only the records and leaves the rest of the component alone.
        if (auto wiring = LoadedTalentWiring()) static_cast<TalentEffects&>(*cards) = *wiring;
        go->SetActive(true);
        return go;
    });
}

}  // namespace tl
