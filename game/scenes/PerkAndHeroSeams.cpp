/*
 * Lets the board read and change the run's perks and the hero's health through two adapters, and
 * sets what happens when the hero dies. Calls that need PlayerPerks or PlayerTalentCards look up
 * the instance each time and do nothing, or give a neutral value, when it is absent. The health
 * calls go straight to PlayerHealth's static members, so they need no hero object.
 */
#include "game/scenes/PerkAndHeroSeams.h"

#include <memory>
#include "game/board/BoardSeams.h"
#include "game/board/BoardScreens.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerHealth.h"
#include "game/perks/Perks.h"
#include "game/perks/PlayerPerks.h"
#include "game/screens/UIQueue.h"
#include "game/talents/PlayerTalentCards.h"

namespace tl {

namespace {

// The multiplier of one gold record, when the run owns its perk.
std::optional<float> GoldMultiplier(const perk_effects::ExtraGold* record) {
    // A null record (no PlayerPerks) and a perk not owned both give nullopt, which the board can
    // tell apart from a real multiplier such as 1.
    if (!record || !record->hasPerk) return std::nullopt;
    return record->extraGoldMultiplier;
}

class RunPerks : public BoardPerks {
public:
    void ResetPerks() override { Perks::ResetPerks(); }
    int WeaponPerkCount() override { return Perks::WeaponPerkCount(); }
    std::optional<float> PassGoMultiplier() override {
        const PlayerPerks* p = PlayerPerks::Instance();
        // The record's address is taken only when the instance exists, and is used only within
        // this call; the board receives a plain number.
        return GoldMultiplier(p ? &p->extraGoldPassGo : nullptr);
    }
    std::optional<float> HoarderMultiplier() override {
        const PlayerPerks* p = PlayerPerks::Instance();
        return GoldMultiplier(p ? &p->hoarder : nullptr);
    }
    void RecomputePerkEffects() override {
        if (PlayerPerks* p = PlayerPerks::Instance()) p->OnPerksChanged();
    }
    void RecomputeTalentEffects() override {
        if (PlayerTalentCards* t = PlayerTalentCards::Instance()) t->OnTalentCardsChanged();
    }
    // The event is a static member, so the board can subscribe even while no PlayerPerks exists.
    Event<>* PerksUpdated() override { return &PlayerPerks::OnPerksUpdated; }
};

class SavedHero : public BoardHero {
public:
    void PrepHealth() override { PlayerHealth::PrepHealth(); }
    // Only raises a flag; the health value itself is not touched here.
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
    // A second after the killing hit: the run is lost, whatever else was waiting to show.
    PlayerController::showGameOverLost = [] {
        // The result is set to lost and the queue emptied before the popup opens, so the popup
        // comes up with both already settled.
        BoardScreens::Get().SetGameOverWon(false);
        UIQueue::ClearQueue();
        BoardScreens::Get().OpenPopup(BoardScreens::Popup::GameOver, nullptr);
    };
}

}  // namespace tl
