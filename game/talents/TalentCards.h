#pragma once
// The talent card catalogue: the cards (each raising one base statistic of the hero by levelled
// values), which of them a pull can still give, the draw, and the gem price of each pull from
// the saved pull counter. The catalogue is the asset "TalentCards", read from
// content/talents/TalentCards.json at start (TalentContent.h). Card levels are stored by
// PlayerData::TalentCards; a pull only counts and draws, the caller stores the card.
#include <cstdint>
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "game/framework/Singleton.h"
#include "game/perks/ValueData.h"
#include "game/progression/Cost.h"
#include "game/progression/PersistentValues.h"

namespace tl {

enum class TalentCardRarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
const char* TalentCardRarityName(TalentCardRarity rarity);

// The statistic a card's picture shows.
enum class TalentStat : int32_t { Health = 0, Damage, AttackSpeed, Crit, MoveSpeed, Regen };

struct TalentCardAsset {
    std::string talentCardId;
    std::string displayName;
    TalentStat icon = TalentStat::Health;
    TalentCardRarity rarity = TalentCardRarity::Common;
    std::string description;  // for the designers; not shown
    std::vector<ValueData> values;
    int32_t maxLevel = -1;  // levels the card has; -1 or 0: never pulled

    // "<displayName>: <level text>" per shown value, one a line; "No values setup!!!" with none.
    std::string GetStatsText(int level) const;
    const ValueData* GetValue(const std::string& valueName) const;
};

// A card with a level; -1 stands for a card not unlocked yet.
struct TalentCard {
    std::string talentCardId;
    int32_t level = -1;
    const TalentCardAsset* asset() const;
};

// One value of one card ("Rare_Crit.chance" in the wiring).
struct TalentCardValueId {
    std::string name;       // card id
    std::string valueName;  // value of that card

    const ValueData* value() const;
    bool HasTalentCard() const;  // unlocked: stored level >= 0 and known to the catalogue
    bool HasTalentCardValue(float& v, float defaultValue) const;
    bool HasTalentCardAmount(int& a, int defaultAmount) const;
};
using TalentCardValueList = std::vector<TalentCardValueId>;

// One stage of the price curve: `count` pulls, the price rising by `value` every other pull.
struct TalentPullStage {
    int32_t value = 0;
    int32_t count = 0;
};

class TalentCards : public SingletonAssetCustom<TalentCards> {
public:
    std::vector<TalentCardAsset> talentCards;  // ordered by rarity, then id
    int32_t startCost = 500;
    std::vector<TalentPullStage> costStages{{0, 3}, {100, 6}, {200, 2}, {100, 4}};
    int32_t tailIncrease = 100;  // after the stages, every other pull

    // The number of pulls ever made (saved as "talentCardsPulledCount").
    static IntData cardsPulled;

    void Init() override {}
    // Sorts the catalogue by rarity, then id.
    void OnValueChanged() override;

    const TalentCardAsset* GetTalentCardAsset(const std::string& talentCardId) const;
    int GetTotalTalentCardCount() const { return static_cast<int>(talentCards.size()); }
    // The stored cards the catalogue knows (in stored order), then the locked catalogue cards at
    // level -1; only those below their maxLevel - 1. A stored id the catalogue does not know is
    // skipped with a warning and stays in the store.
    std::vector<TalentCard> GetAvailableSkillsToPull() const;
    bool CanPullMoreCards() const { return !GetAvailableSkillsToPull().empty(); }
    // Counts the pull (saved at once) and draws one available card uniformly; empty when none
    // is available. The caller stores the card's new level.
    std::string PullNextCard() const;
    Cost GetPullCost() const;
    int GetCost(int pullIdx) const;
    static bool CostIncreaseEveryOtherPull(int& cost, int& pullIdx, int value, int count);
    // Pulls and stores cards until none is left (a developer action).
    void PullAllCards() const;

    // Folds the unlocked values of `list` into `defaultValue` with `modify(current, value)`.
    template <typename F>
    static float GetCombinedTalentCardsValues(const TalentCardValueList& list, F modify, float defaultValue) {
        float current = defaultValue;
        for (const TalentCardValueId& id : list) {
            float v = 0;
            if (id.HasTalentCardValue(v, 0)) current = modify(current, v);
        }
        return current;
    }
    static float GetAddedTalentCardValues(const TalentCardValueList& list);
    static float GetAddedMultiplierTalentCardValues(const TalentCardValueList& list);
};

// Resources::Load of the asset: the catalogue format of TalentContent.h; throws its first problem.
void from_json(const nlohmann::json& j, TalentCards& out);

}  // namespace tl
