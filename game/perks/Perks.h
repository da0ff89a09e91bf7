#pragma once
// The perk catalogue (a data asset, content/perks/Perks.json, checked at start) and the run's
// perks. The catalogue holds every perk, the price table by rarity and the default unlocked
// perks; the run state (what was taken, at which level) lives in memory only and is reset at
// each board start, which gives the hero the rock weapon again.
//
// The rolling functions pick what a popup offers: a rarity per slot, the catalogue filtered
// by type, level gate, prerequisites, exclusions and caps, a random draw inside each rarity
// with a fall back to the others; shops put what the player can afford first.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/perks/Perk.h"
#include "game/perks/PerkAsset.h"
#include "game/perks/PerkIds.h"

namespace tl {

struct PerkCost {
    PerkRarity rarity = PerkRarity::Fine;
    Cost cost;
};

class Perks : public SingletonAssetCustom<Perks> {
public:
    using Ids = PerkIds;

    // --- the catalogue (instance data) ---
    std::vector<PerkAsset> perks;  // kept sorted by rarity, then id
    std::vector<std::string> defaultUnlockedPerks;
    std::vector<PerkCost> perkPurchaseCosts;

    void Init() override;
    // Sorts the catalogue and rebuilds the id index.
    void OnValueChanged() override;

    // --- the run (static) ---
    static inline Event<> OnPerksChanged;
    static inline std::vector<std::string> selectedPerks;  // every taken id, in order, repeats included
    static inline std::vector<Perk> perkLevels;            // one entry per distinct taken perk
    static inline bool killedElite = false;  // set when an elite dies; the next perk choice rolls high

    static constexpr std::array<PerkType, 1> perkTypesWeapons{PerkType::Weapon};
    static constexpr std::array<PerkType, 3> perkTypeGeneral{PerkType::Regular, PerkType::Stat, PerkType::WeaponUpgrade};
    static constexpr std::array<PerkType, 1> perkTypesStats{PerkType::Stat};
    // The big rewards' rarities: Super and Epic and Legendary, Epic twice as likely.
    static const std::vector<PerkRarity>& allRarities();

    static const PerkAsset* GetPerkAsset(const std::string& perkId);
    // The rarity's price; a price list of none (free) and an error line when the table lacks it.
    static Cost GetPerkPurchaseCost(PerkRarity rarity);

    // Clears the run and takes "Rock": a run starts with the rock weapon at level 0.
    static void ResetPerks();
    // Takes a perk (a level more when already owned) and raises OnPerksChanged. No cap,
    // requirement or exclusion is checked here: the rolls only offer perks that pass them.
    static void SelectedPerk(const std::string& perkId);
    static const Perk* GetPerk(const std::string& perkId);
    static bool HasPerk(const std::string& perkId);
    static bool HasWeaponPerk();
    static int WeaponPerkCount();
    static std::vector<Perk> GetWeaponPerk();

    // --- rolling: offers with the level each perk would reach ---
    static std::vector<Perk> GetPerksToPurchase(int count, bool forceHighRarity);
    static std::vector<Perk> GetWeaponsPerksToPurchase(int count, bool forceHighRarity);
    static std::vector<Perk> GetPerksFromPerkTypesToPurchase(int count, bool forceHighRarity,
                                                             const std::vector<PerkType>& perkTypes);
    static std::vector<Perk> GetPerksFromPerkTypesToPurchase(std::vector<PerkRarity> perkRarities,
                                                             const std::vector<PerkType>& perkTypes);
    static std::vector<Perk> GetPerksToGift(int count, bool forceHighRarity);
    static std::vector<Perk> GetPerksFromPerkTypesToGift(int count, bool forceHighRarity,
                                                         const std::vector<PerkType>& perkTypes);
    static std::vector<Perk> GetPerksFromPerkTypesToGift(std::vector<PerkRarity> perkRarities,
                                                         const std::vector<PerkType>& perkTypes);
    // Empty when nothing at all can be given.
    static std::optional<Perk> GetRewardPerkSmallStat();
    static std::optional<Perk> GetRewardPerkBigStat();
    static std::optional<Perk> GetRewardPerkSmallRegular();
    static std::optional<Perk> GetRewardPerkBigRegular();
    static std::optional<Perk> GetRewardPerk(PerkType perkType, const std::vector<PerkRarity>& perkRarities);

private:
    std::unordered_map<std::string, size_t> index_;
};

// A reference to one value of one perk, as the effect records are wired in content.
struct PerkValueId {
    std::string name;       // the perk id
    std::string valueName;

    const ValueData* value() const;
    bool HasPerk() const;
    // The value at the taken level when the perk is taken; otherwise `defaultValue` (false).
    bool HasPerkValue(float& v, float defaultValue) const;
    bool HasPerkAmount(int& a, int defaultAmount) const;
};

// For Resources::Load: the checked catalogue reader of PerkContent; throws its message.
void from_json(const nlohmann::json& j, Perks& out);

using ModifyValueDelegate = std::function<float(float currentValue, float newValue)>;
// From defaultValue, each taken entry in order: current = modify(current, its value).
float GetCombinedPerkValues(const std::vector<PerkValueId>& perksToCombine, const ModifyValueDelegate& modify,
                            float defaultValue);
// The plain sum of the taken values (from 0).
float GetAddedPerkValues(const std::vector<PerkValueId>& list);
// Multipliers add their excess over 1: 1.2 and 1.3 give 1.5.
float GetAddedMultiplierPerkValues(const std::vector<PerkValueId>& list);

}  // namespace tl
