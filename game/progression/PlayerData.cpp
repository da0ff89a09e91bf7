/*
 * Defines the player's saved values and the operations on currencies, talent cards and perks. Each
 * value is a static object that reads the store on first use and then serves from memory. Changes
 * to the lists follow one pattern: copy the cached list, edit the copy, and hand it to
 * value(list), which stores it and runs the callback. Editing a list in any other way would skip
 * both the save and the notification.
 */
#include "game/progression/PlayerData.h"

#include <algorithm>

#include "game/progression/CurrencyMath.h"

namespace tl {
namespace {

// Linear search for the first entry of that currency; -1 tells callers to treat it as 0 or add an
// entry.
int FindCurrency(const std::vector<CurrencyContainer>& list, CurrencyType type) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].currencyType == type) return static_cast<int>(i);
    return -1;
}

// Matches the callback signature but ignores the list: the event carries no data, so subscribers
// read the cards themselves.
void RaiseTalentCardsChanged(const std::vector<UnlockedTalentCard>&) {
    if (PlayerData::TalentCards::OnTalentCardsChanged.HasSubscribers())
        PlayerData::TalentCards::OnTalentCardsChanged.Invoke();
}

// Held in a function so it exists before any static object that might use it. It starts out empty,
// which defaultUnlockedPerks checks for.
PlayerData::UnlockedPerks::DefaultProvider& PerkDefaults() {
    static PlayerData::UnlockedPerks::DefaultProvider provider;
    return provider;
}

}  // namespace

std::string CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return "Coins";
        case CurrencyType::Gems: return "Gems";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The quoted ids are part of the store keys, so renaming one makes existing saves read as the
// default.
BoolData PlayerData::Settings::SoundEnabled{"soundEnabled", true, OnValueChangedGeneric<bool>};
BoolData PlayerData::Settings::MusicEnabled{"musicEnabled", true, OnValueChangedGeneric<bool>};
BoolData PlayerData::Settings::VibrateEnabled{"vibrateEnabled", true, OnValueChangedGeneric<bool>};

CurrencyContainerListData PlayerData::Currency::CurrencyContainers{
    "currencyContainers", {CurrencyContainer(CurrencyType::Coins, 0)},
    OnValueChangedGeneric<std::vector<CurrencyContainer>>};

IntData PlayerData::Levels::SelectedLevelIdx{"selectedLevelIdx", 0, OnValueChangedGeneric<int>};
IntData PlayerData::Levels::FailedTriesOnLevel{"failedTriesOnLevel", 0, OnValueChangedGeneric<int>};
FloatData PlayerData::Levels::BestSurvivedTime{"bestSurvivedTime", 0.f, OnValueChangedGeneric<float>};

UnlockedUnlockedTalentCardData PlayerData::TalentCards::unlockedTalentCards{
    "UnlockedUnlockedTalentCardData", {}, RaiseTalentCardsChanged};

PlayerData::UnlockedPerks::UnlockedPerksListData PlayerData::UnlockedPerks::unlockedPerks{"Perk.UnlockedPerks", {}};

// --- Currency ---

int PlayerData::Currency::GetCurrencyAmount(CurrencyType currencyType) {
    // Reading needs no copy, and a currency without an entry counts as 0 without being added to
    // the save.
    const auto& list = CurrencyContainers.value();
    const int idx = FindCurrency(list, currencyType);
    return idx < 0 ? 0 : list[static_cast<size_t>(idx)].amount;
}

void PlayerData::Currency::ModifyCurrencyAmount(CurrencyType currencyType, int64_t amount) {
    std::vector<CurrencyContainer> list = CurrencyContainers.value();
    int idx = FindCurrency(list, currencyType);
    if (idx < 0) {
        list.emplace_back(currencyType, 0);
        idx = static_cast<int>(list.size()) - 1;
    }
    // Taken only after the possible emplace_back, which can reallocate the list and would leave an
    // earlier reference dangling.
    auto& entry = list[static_cast<size_t>(idx)];
    // A negative amount spends, and the balance may go below zero. 2147483000 plus 1000 stops at
    // 2147483647 instead of wrapping.
    entry.amount = SaturatingAdd(entry.amount, amount);
    CurrencyContainers.value(list);
}

void PlayerData::Currency::SetCurrencyAmount(CurrencyType currencyType, int amount) {
    std::vector<CurrencyContainer> list = CurrencyContainers.value();
    int idx = FindCurrency(list, currencyType);
    if (idx < 0) {
        list.emplace_back(currencyType, 0);
        idx = static_cast<int>(list.size()) - 1;
    }
    // Overwrites the balance as given, negative values included; only ModifyCurrencyAmount has a
    // sum to saturate.
    list[static_cast<size_t>(idx)].amount = amount;
    CurrencyContainers.value(list);
}

// --- Talent cards ---

int UnlockedUnlockedTalentCardData::GetTalentCardLevel(const std::string& talentCardId) {
    for (const auto& card : value())
        if (card.talentCardId == talentCardId) return card.level;
    // -1 keeps a locked card apart from one unlocked at level 0.
    return -1;
}

void UnlockedUnlockedTalentCardData::SetTalentCardId(const std::string& talentCardId, int newLevel) {
    std::vector<UnlockedTalentCard> list = value();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const UnlockedTalentCard& c) { return c.talentCardId == talentCardId; });
    // Levels only go up: a card at 3 set to 2 stays at 3, and set to 5 becomes 5. A new card takes
    // newLevel as it is.
    if (it == list.end()) list.push_back(UnlockedTalentCard{talentCardId, newLevel});
    else it->level = std::max(it->level, newLevel);
    // Runs even when the level didn't change, so the store is written and the event raised each
    // time.
    value(list);
}

bool UnlockedUnlockedTalentCardData::IsTalentCardUnlocked(const std::string& talentCardId) {
    const auto& list = value();
    return std::any_of(list.begin(), list.end(),
                       [&](const UnlockedTalentCard& c) { return c.talentCardId == talentCardId; });
}

// --- Unlocked perks ---

std::vector<std::string> PlayerData::UnlockedPerks::UnlockedPerksListData::GetValue() {
    // Asks the provider just before the store is read, because the static object was built with an
    // empty default, before a provider could be set.
    defaultValue = defaultUnlockedPerks();
    return StringListData::GetValue();
}

// Has to happen before the perks are first read under an engine; after that the cached list is
// served and a new provider goes unnoticed.
void PlayerData::UnlockedPerks::SetDefaultProvider(DefaultProvider provider) { PerkDefaults() = std::move(provider); }

std::vector<std::string> PlayerData::UnlockedPerks::defaultUnlockedPerks() {
    return PerkDefaults() ? PerkDefaults()() : std::vector<std::string>{};
}

std::vector<std::string> PlayerData::UnlockedPerks::allUnlockedPerks() { return unlockedPerks.value(); }

bool PlayerData::UnlockedPerks::IsPerkUnlocked(const std::string& perkId) {
    const auto& list = unlockedPerks.value();
    return std::find(list.begin(), list.end(), perkId) != list.end();
}

void PlayerData::UnlockedPerks::UnlockPerk(const std::string& perkId) {
    std::vector<std::string> list = unlockedPerks.value();
    // The copied list already includes any defaults, so the first unlock saves them along with the
    // new perk.
    list.push_back(perkId);
    unlockedPerks.value(list);
}

}  // namespace tl
