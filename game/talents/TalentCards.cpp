/*
 * Looks up talent cards, reads the values that unlocked cards give, and decides what a pull may
 * draw and what it costs. Value lookups go from a card id through the singleton catalogue to the
 * level saved in PlayerData, and an unknown card or value reads as locked. A pull lists the cards
 * below their top level, draws one and returns its id; the caller stores the new level. The price
 * follows the saved pull counter, so it has to be read before the draw raises that counter.
 */
#include "game/talents/TalentCards.h"

#include <algorithm>
#include <set>
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/progression/PlayerData.h"

namespace tl {

// Static, so the const PullNextCard can raise it while the catalogue itself stays unchanged.
IntData TalentCards::cardsPulled{"talentCardsPulledCount", 0};

const char* TalentCardRarityName(TalentCardRarity rarity) {
    switch (rarity) {
        case TalentCardRarity::Common: return "Common";
        case TalentCardRarity::Rare: return "Rare";
        case TalentCardRarity::Epic: return "Epic";
    }
    // Reached when the value matches no enumerator, such as a number cast to the enum.
    return "Common";
}

namespace {

const TalentCards* Catalogue() { return TalentCards::Instance(); }

// Rarity compares by its enum number, so a Rare card precedes an Epic one whatever their ids; the
// id only breaks ties.
bool RarityThenId(TalentCardRarity ra, const std::string& a, TalentCardRarity rb, const std::string& b) {
    return ra != rb ? ra < rb : a < b;
}

// A stored id the catalogue does not know (a card of a later build) is warned about once per id
// and engine: the screen and the effects would otherwise show or count a card without an asset.
struct WarnedTalentCardIds {
    std::set<std::string> ids;
};
void WarnUnknownStoredCard(const std::string& id) {
    // insert().second is true for a new id only. CanPullMoreCards rebuilds the whole list on each
    // call, so without this the warning would repeat constantly.
    if (EngineContext::Current().Get<WarnedTalentCardIds>().ids.insert(id).second) Log::Warning("Talent card \"" + id + "\" is saved but not in the catalogue; skipped");
}

}  // namespace

std::string TalentCardAsset::GetStatsText(int level) const {
    if (values.empty()) return "No values setup!!!";
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // A hidden value adds neither text nor a line break; a card with nothing but hidden values
        // gives an empty string.
        if (values[i].displayType == ValueData::DisplayType::None) continue;
        text += values[i].displayName + ": " + values[i].GetValueForLevelAsString(level);
        if (i + 1 < values.size()) text += "\n";
    }
    return text;
}

const ValueData* TalentCardAsset::GetValue(const std::string& valueName) const {
    for (const ValueData& v : values)
        if (v.valueName == valueName) return &v;
    return nullptr;
}

const TalentCardAsset* TalentCard::asset() const {
    const TalentCards* c = Catalogue();
    return c ? c->GetTalentCardAsset(talentCardId) : nullptr;
}

const ValueData* TalentCardValueId::value() const {
    const TalentCards* c = Catalogue();
    const TalentCardAsset* a = c ? c->GetTalentCardAsset(name) : nullptr;
    return a ? a->GetValue(valueName) : nullptr;
}

bool TalentCardValueId::HasTalentCard() const {
    return value() && PlayerData::TalentCards::unlockedTalentCards.GetTalentCardLevel(name) >= 0;
}

namespace {

// The value and its card's stored level when the card is unlocked; null otherwise.
const ValueData* UnlockedValue(const TalentCardValueId& id, int& level) {
    const ValueData* data = id.value();
    // An unknown card or value takes level -1, the same as a locked card, so callers fall back to
    // their default.
    level = data ? PlayerData::TalentCards::unlockedTalentCards.GetTalentCardLevel(id.name) : -1;
    return level >= 0 ? data : nullptr;
}

}  // namespace

bool TalentCardValueId::HasTalentCardValue(float& v, float defaultValue) const {
    int level = -1;
    const ValueData* data = UnlockedValue(*this, level);
    v = data ? data->GetValueForLevel(level) : defaultValue;
    return data != nullptr;
}

bool TalentCardValueId::HasTalentCardAmount(int& a, int defaultAmount) const {
    int level = -1;
    const ValueData* data = UnlockedValue(*this, level);
    a = data ? data->GetAmountForLevel(level) : defaultAmount;
    return data != nullptr;
}

// Sorting moves the elements, so a pointer from GetTalentCardAsset taken earlier may then show
// another card.
void TalentCards::OnValueChanged() {
    std::stable_sort(talentCards.begin(), talentCards.end(), [](const TalentCardAsset& a, const TalentCardAsset& b) {
        return RarityThenId(a.rarity, a.talentCardId, b.rarity, b.talentCardId);
    });
}

const TalentCardAsset* TalentCards::GetTalentCardAsset(const std::string& talentCardId) const {
    for (const TalentCardAsset& a : talentCards)
        if (a.talentCardId == talentCardId) return &a;
    return nullptr;
}

std::vector<TalentCard> TalentCards::GetAvailableSkillsToPull() const {
    std::vector<TalentCard> cards;
    for (const UnlockedTalentCard& stored : PlayerData::TalentCards::unlockedTalentCards.value()) {
        if (!GetTalentCardAsset(stored.talentCardId)) {
            WarnUnknownStoredCard(stored.talentCardId);
            continue;
        }
        cards.push_back(TalentCard{stored.talentCardId, stored.level});
    }
    for (const TalentCardAsset& a : talentCards) {
        const bool stored = std::any_of(cards.begin(), cards.end(),
                                        [&](const TalentCard& c) { return c.talentCardId == a.talentCardId; });
        if (!stored) cards.push_back(TalentCard{a.talentCardId, -1});
    }
    cards.erase(std::remove_if(cards.begin(), cards.end(),
                               [this](const TalentCard& c) {
                                   // Levels count from 0, so maxLevel 4 ends at level 3: a card
                                   // stored at 3 drops out. With maxLevel 1 a locked card stays
                                   // (-1 < 0), with 0 or -1 it never does. The lookup cannot be
                                   // null, as unknown stored ids were skipped above.
                                   return c.level >= GetTalentCardAsset(c.talentCardId)->maxLevel - 1;
                               }),
                cards.end());
    return cards;
}

std::string TalentCards::PullNextCard() const {
    // Counts before it knows whether a card is left, so callers check CanPullMoreCards first.
    cardsPulled.value(cardsPulled.value() + 1);
    std::vector<TalentCard> cards = GetAvailableSkillsToPull();
    if (cards.empty()) {
        Log::Error("No talent card left to pull");
        return {};
    }
    // The list starts in stored order; sorting makes a given random index mean the same card
    // whatever order the player unlocked them in.
    std::stable_sort(cards.begin(), cards.end(), [this](const TalentCard& a, const TalentCard& b) {
        return RarityThenId(GetTalentCardAsset(a.talentCardId)->rarity, a.talentCardId,
                            GetTalentCardAsset(b.talentCardId)->rarity, b.talentCardId);
    });
    return cards[static_cast<size_t>(Random::Range(0, static_cast<int>(cards.size())))].talentCardId;
}

Cost TalentCards::GetPullCost() const {
    return Cost{std::vector<CurrencyCost>{{CurrencyType::Gems, GetCost(cardsPulled.value())}}};
}

// Adds one stage's share to cost. Inside the stage it returns true and the price is final; past
// it, it adds the whole stage's rises, takes count off pullIdx and returns false for the next
// stage. With value 100 and count 6, indices 0 to 5 add 100, 100, 200, 200, 300, 300, and leaving
// adds 300.
bool TalentCards::CostIncreaseEveryOtherPull(int& cost, int& pullIdx, int value, int count) {
    const int steps = std::min(pullIdx / 2, count / 2);
    if (pullIdx < count) {
        cost += value * (steps + 1);
        return true;
    }
    cost += value * steps;
    pullIdx -= count;
    return false;
}

int TalentCards::GetCost(int pullIdx) const {
    int cost = startCost;
    pullIdx = std::max(pullIdx, 0);
    for (const TalentPullStage& stage : costStages)
        if (CostIncreaseEveryOtherPull(cost, pullIdx, stage.value, stage.count)) return cost;
    // pullIdx now counts from the end of the stages. With the default curve pull 15 leaves the
    // stages at 1200 with index 0, so it costs 1300, as does 16; pull 17 costs 1400.
    return cost + tailIncrease * (pullIdx / 2 + 1);
}

void TalentCards::PullAllCards() const {
    // Each round raises one card by one level, a locked one from -1 to 0. No gems are paid, yet
    // the counter and so the next price go up.
    for (int round = 0; round < 1000; ++round) {
        if (!CanPullMoreCards()) return;
        const std::string id = PullNextCard();
        auto& store = PlayerData::TalentCards::unlockedTalentCards;
        store.SetTalentCardId(id, store.GetTalentCardLevel(id) + 1);
    }
    if (CanPullMoreCards()) Log::Error("Too many cards pulled????");
}

float TalentCards::GetAddedTalentCardValues(const TalentCardValueList& list) {
    return GetCombinedTalentCardsValues(list, [](float current, float v) { return current + v; }, 0.f);
}

// Adds the bonuses instead of multiplying them: 1.2 and 1.3 give 1 + 0.2 + 0.3 = 1.5, not 1.56. An
// empty list gives 1.
float TalentCards::GetAddedMultiplierTalentCardValues(const TalentCardValueList& list) {
    return GetCombinedTalentCardsValues(list, [](float current, float v) { return current + v - 1.f; }, 1.f);
}

}  // namespace tl
