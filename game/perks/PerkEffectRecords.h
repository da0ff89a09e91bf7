#pragma once
// The numbers and flags the combat code reads, one record per effect. Each record names its
// inputs (perk values wired in content/perks/PlayerPerks.json) and recomputes its outputs from
// the run's perks; the readers never look at perks themselves.
//
// Notation: Sum = the plain sum of the taken values; Mult = 1 plus the sum of (value - 1);
// Val(x, d) = the value at its perk's taken level, or d when the perk is not taken.
// Every record lists its inputs once in Visit(v), so the content reader fills and checks them.
#include <vector>
#include "game/perks/Perks.h"

namespace tl {

using PerkValueList = std::vector<PerkValueId>;

namespace perk_effects {

struct Crit {
    PerkValueList critChanceValues, critMultiplierValues;
    bool hasCrit = false;
    float critChance = 0;      // Sum
    float critMultiplier = 2;  // 2 with no crit-damage perk; 2 + Mult with some
    void Update();
    template <class V> void Visit(V& v) { v("critChanceValues", critChanceValues); v("critMultiplierValues", critMultiplierValues); }
};

struct Dodge {
    PerkValueList dodgeChanceValues;
    bool hasDodge = false;
    float dodgeChance = 0;  // the chances add up, clamped to [0, 1]: more dodge perks never dodge less
    void Update();
    template <class V> void Visit(V& v) { v("dodgeChanceValues", dodgeChanceValues); }
};

struct Luck {
    PerkValueList chanceRarityValue, chanceEffectsValue;
    bool hasLuck = false;
    float chanceRarity = 1, chanceEffects = 1;
    void Update();
    template <class V> void Visit(V& v) { v("chanceRarityValue", chanceRarityValue); v("chanceEffectsValue", chanceEffectsValue); }
};

struct AttackDamage {
    PerkValueList attackDamagePerks;
    float attackDamageMultiplier = 1;
    void Update();
    template <class V> void Visit(V& v) { v("attackDamagePerks", attackDamagePerks); }
};

struct AttackSpeed {
    PerkValueList attackSpeedPerks;
    float attackSpeedMultiplier = 1;
    void Update();
    template <class V> void Visit(V& v) { v("attackSpeedPerks", attackSpeedPerks); }
};

struct HP {
    PerkValueList playerHPPerks;
    float addedMaxHP = 0;
    void Update();
    template <class V> void Visit(V& v) { v("playerHPPerks", playerHPPerks); }
};

struct HPMultiplier {
    PerkValueList playerHPPerks;
    float maxHpMultiplier = 1;
    void Update();
    template <class V> void Visit(V& v) { v("playerHPPerks", playerHPPerks); }
};

struct Shield {
    PerkValueList shieldValues;
    float shield = 0;
    void Update();
    template <class V> void Visit(V& v) { v("shieldValues", shieldValues); }
};

struct Bleed {
    PerkValueId damageMultiplierValue, frequencyValue, durationValue, stacksValue;
    bool hasBleed = false;
    // Kept from the last run that had the perk while it is not taken.
    float damageMultiplier = 0, frequency = 0, duration = 0;
    int stacks = 0;
    // The level-0 numbers, whether taken or not.
    float minDamageMultiplier = 0, minFrequency = 0, minDuration = 0;
    int minStacks = 0;
    void Update();
    template <class V> void Visit(V& v) {
        v("damageMultiplierValue", damageMultiplierValue); v("frequencyValue", frequencyValue);
        v("durationValue", durationValue); v("stacksValue", stacksValue);
    }
};

struct Lifesteal {
    PerkValueId lifeStealPercentValue;
    bool hasLifesteal = false;
    float lifestealPercent = 0;
    void Update();
    template <class V> void Visit(V& v) { v("lifeStealPercentValue", lifeStealPercentValue); }
};

// The four gold perks share their shape; each tests its own perk id.
struct ExtraGold {
    PerkValueId extraGoldMultiplierValue;
    bool hasPerk = false;
    float extraGoldMultiplier = 0;
    void UpdateFor(const char* perkId);
    template <class V> void Visit(V& v) { v("extraGoldMultiplierValue", extraGoldMultiplierValue); }
};
struct ExtraGoldKills : ExtraGold { void Update() { UpdateFor(PerkIds::ExtraGoldKills); } };
struct ExtraGoldTiles : ExtraGold { void Update() { UpdateFor(PerkIds::ExtraGoldTiles); } };
struct ExtraGoldPassGo : ExtraGold { void Update() { UpdateFor(PerkIds::ExtraGoldPassGo); } };
struct Hoarder : ExtraGold { void Update() { UpdateFor(PerkIds::Hoarder); } };

struct Rock {
    PerkValueId stunDurationValue, multiShotCountValue, shatterCountValue;
    bool hasRock = false, hasShatter = false, hasStun = false, hasMultiShot = false;
    float stunDuration = 0;
    int multiShotCount = 1, shatterCount = 0;
    void Update();
    template <class V> void Visit(V& v) {
        v("stunDurationValue", stunDurationValue); v("multiShotCountValue", multiShotCountValue);
        v("shatterCountValue", shatterCountValue);
    }
};

struct Club {
    PerkValueId stunDurationValue;
    bool hasClub = false, hasStun = false, hasDamage = false;
    float stunDuration = 0;
    void Update();
    template <class V> void Visit(V& v) { v("stunDurationValue", stunDurationValue); }
};

struct Spear {
    PerkValueId damageValue, timeBetweenValue, pierceCountValue;
    bool hasSpear = false, hasPierce = false, hasBleed = false, hasDamage = false;
    float damage = 0, timeBetween = 0;  // kept from the last run that had the spear
    int pierceCount = 1;
    void Update();
    template <class V> void Visit(V& v) {
        v("damageValue", damageValue); v("timeBetweenValue", timeBetweenValue); v("pierceCountValue", pierceCountValue);
    }
};

struct BoneClub {
    PerkValueId knockbackStrengthValue;
    bool hasBoneClub = false, hasKnockback = false, hasDamage = false;
    float knockbackStrength = 0;
    void Update();
    template <class V> void Visit(V& v) { v("knockbackStrengthValue", knockbackStrengthValue); }
};

struct Boomerang {
    PerkValueId damageValue, timeBetweenValue;
    bool hasBoomerang = false, hasHoming = false, hasKnockback = false, hasDamage = false;
    float damage = 0, timeBetween = 0;  // kept from the last run that had the boomerang
    void Update();
    template <class V> void Visit(V& v) { v("damageValue", damageValue); v("timeBetweenValue", timeBetweenValue); }
};

struct BlowPipe {
    PerkValueId damageValue, timeBetweenValue, poisonDamageValue, poisonDurationValue, poisonFrequencyValue,
        damageMultiplierValue, speedMultiplierValue;
    bool hasBlowPipe = false, hasPoison = false, hasSpeed = false, hasDamage = false;
    float damage = 0, timeBetween = 0;  // kept from the last run that had the blow pipe
    float poisonDamage = 0, poisonDuration = 0, poisonFrequency = 1, damageMultiplier = 1, speedMultiplier = 1;
    void Update();
    template <class V> void Visit(V& v) {
        v("damageValue", damageValue); v("timeBetweenValue", timeBetweenValue);
        v("poisonDamageValue", poisonDamageValue); v("poisonDurationValue", poisonDurationValue);
        v("poisonFrequencyValue", poisonFrequencyValue); v("damageMultiplierValue", damageMultiplierValue);
        v("speedMultiplierValue", speedMultiplierValue);
    }
};

struct DevilDeal {
    PerkValueId maxHpMultiplierValue;
    bool hasDevilDeal = false;
    float maxHpMultiplier = 1;
    void Update();
    template <class V> void Visit(V& v) { v("maxHpMultiplierValue", maxHpMultiplierValue); }
};

}  // namespace perk_effects

// Every record, in the order they recompute. Visit(v) hands each to v with its content name.
struct PerkEffects {
    perk_effects::Luck luck;
    perk_effects::Crit crit;
    perk_effects::Dodge dodge;
    perk_effects::AttackDamage attackDamage;
    perk_effects::AttackSpeed attackSpeed;
    perk_effects::HP hp;
    perk_effects::HPMultiplier hpMultiplier;
    perk_effects::Shield shield;
    perk_effects::Bleed bleed;
    perk_effects::Lifesteal lifesteal;
    perk_effects::ExtraGoldKills extraGoldKills;
    perk_effects::ExtraGoldTiles extraGoldTiles;
    perk_effects::ExtraGoldPassGo extraGoldPassGo;
    perk_effects::Hoarder hoarder;
    perk_effects::Rock rock;
    perk_effects::Club club;
    perk_effects::Spear spear;
    perk_effects::BoneClub boneClub;
    perk_effects::Boomerang boomerang;
    perk_effects::BlowPipe blowPipe;
    perk_effects::DevilDeal devilDeal;

    template <class V> void VisitRecords(V&& v) {
        v("luck", luck); v("crit", crit); v("dodge", dodge); v("attackDamage", attackDamage);
        v("attackSpeed", attackSpeed); v("hp", hp); v("hpMultiplier", hpMultiplier); v("shield", shield);
        v("bleed", bleed); v("lifesteal", lifesteal); v("extraGoldKills", extraGoldKills);
        v("extraGoldTiles", extraGoldTiles); v("extraGoldPassGo", extraGoldPassGo); v("hoarder", hoarder);
        v("rock", rock); v("club", club); v("spear", spear); v("boneClub", boneClub); v("boomerang", boomerang);
        v("blowPipe", blowPipe); v("devilDeal", devilDeal);
    }
    void UpdateAll() {
        VisitRecords([](const char*, auto& record) { record.Update(); });
    }
};

}  // namespace tl
