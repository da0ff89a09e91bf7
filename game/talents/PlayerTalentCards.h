#pragma once
// The unlocked talent cards as the base numbers the hero reads: extra health, move and attack
// speed multipliers, a base crit chance and regeneration. A process-wide component copied from
// the template "Singletons/PlayerTalentCards", whose inputs (which card values feed which
// record) come from content/talents/PlayerTalentCards.json. It recomputes whenever a card
// level is saved, then hands the numbers to the hero (HeroTalents, PlayerHealth) and raises
// OnTalentCardsUpdated.
//
// Notation: Mult = 1 plus the sum of (value - 1) over the unlocked cards; Sum = the plain sum;
// Val(x, d) = the value at its card's level, or d when the card is locked.
#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/talents/TalentCards.h"

namespace tl {

namespace talent_effects {

struct Health {
    TalentCardValueList hpValues;
    bool hasCard = false;
    float hp = 1;  // Mult: added to the hero's maximum health with the card
    void Update();
    template <class V> void Visit(V& v) { v("hpValues", hpValues); }
};

struct Multiplier {
    TalentCardValueList multiplierValues;
    bool hasCard = false;
    float multiplier = 1;  // Mult
    void Update();
    template <class V> void Visit(V& v) { v("multiplierValues", multiplierValues); }
};

struct Crit {
    TalentCardValueList chanceValues, multiplierValues;
    bool hasCard = false;
    // The plain sum of the chances: folding chances like multipliers would make two cards of
    // 0.05 a chance of -0.9, so more cards would crit less.
    float chance = 0;
    float multiplier = 1;  // the largest of 1 and each Val(x, 1); nothing reads it yet
    void Update();
    template <class V> void Visit(V& v) { v("chanceValues", chanceValues); v("multiplierValues", multiplierValues); }
};

struct Regen {
    TalentCardValueList hpPrSecValues, maxRecoverPercentValues;
    bool hasCard = false;
    float hpPrSec = 0;            // Sum
    float maxRecoverPercent = 0;  // the largest of 0 and each Val(x, 0)
    void Update();
    template <class V> void Visit(V& v) { v("hpPrSecValues", hpPrSecValues); v("maxRecoverPercentValues", maxRecoverPercentValues); }
};

}  // namespace talent_effects

// The records, in the order they are recomputed.
struct TalentEffects {
    talent_effects::Health health;
    talent_effects::Multiplier damage;  // nothing in the game reads it yet
    talent_effects::Multiplier attackSpeed;
    talent_effects::Crit crit;
    talent_effects::Multiplier moveSpeed;
    talent_effects::Regen regen;

    void UpdateAll();
    template <class V> void Visit(V& v) {
        v("health", health); v("damage", damage); v("attackSpeed", attackSpeed);
        v("crit", crit); v("moveSpeed", moveSpeed); v("regen", regen);
    }
};

class PlayerTalentCards : public SingletonLoad<PlayerTalentCards>, public TalentEffects {
public:
    static inline Event<> OnTalentCardsUpdated;

    void Init() override {}
    // Recomputes every record, hands them to the hero, raises OnTalentCardsUpdated, then has the
    // hero's health recomputed.
    void OnTalentCardsChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionId subscription_ = 0;
};

// Registers "Singletons/PlayerTalentCards" with the wiring read by LoadTalentContent.
void RegisterTalentTemplates();

}  // namespace tl
