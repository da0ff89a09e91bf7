#include "game/scenes/PerkAndHeroSeams.h"

#include <memory>
#include "game/board/BoardSeams.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"

namespace tl {

namespace {

std::optional<float> GoldMultiplier(perk_effects::ExtraGold PerkEffects::*record) {
    const PlayerPerks* p = PlayerPerks::Instance();
    if (!p || !(p->*record).hasPerk) return std::nullopt;
    return (p->*record).extraGoldMultiplier;
}

class RunPerks : public BoardPerks {
public:
    void ResetPerks() override { Perks::ResetPerks(); }
    int WeaponPerkCount() override { return Perks::WeaponPerkCount(); }
    std::optional<float> PassGoMultiplier() override {
        return GoldMultiplier(static_cast<perk_effects::ExtraGold PerkEffects::*>(&PerkEffects::extraGoldPassGo));
    }
    std::optional<float> HoarderMultiplier() override {
        return GoldMultiplier(static_cast<perk_effects::ExtraGold PerkEffects::*>(&PerkEffects::hoarder));
    }
    void RecomputePerkEffects() override {
        if (PlayerPerks* p = PlayerPerks::Instance()) p->OnPerksChanged();
    }
    Event<>* PerksUpdated() override { return &PlayerPerks::OnPerksUpdated; }
};

class SavedHero : public BoardHero {
public:
    void PrepHealth() override { PlayerHealth::PrepHealth(); }
    void MarkHealthReset() override { PlayerHealth::ResetHealth = true; }
    void IncreaseHealth(float fraction) override { PlayerHealth::IncreaseHealth(fraction); }
    float Health() override { return PlayerHealth::health(); }
    float MaxHealth() override { return PlayerHealth::maxHealth(); }
    float ShieldValue() override {
        const PlayerPerks* p = PlayerPerks::Instance();
        return p ? p->shield.shield : 0.f;
    }
};

}  // namespace

void InstallPerkAndHeroSeams() {
    PlayerHealth::Install();
    BoardPerks::Install(std::make_shared<RunPerks>());
    BoardHero::Install(std::make_shared<SavedHero>());
}

}  // namespace tl
