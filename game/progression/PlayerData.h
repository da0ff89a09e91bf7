#pragma once
// Everything the game saves, declared in one place. Each value is stored under "PlayerData:" +
// its id the moment it changes; any write of a Settings, Currency or Levels value raises
// PlayerData::OnValueChanged after it is stored.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/progression/CurrencyType.h"
#include "game/progression/ListData.h"
#include "game/progression/PersistentValues.h"

namespace tl {

// One balance in the saved currency list.
class CurrencyContainer {
public:
    CurrencyContainer() = default;
    CurrencyContainer(CurrencyType type, int32_t count) : currencyType(type), amount(count) {}
    bool operator==(const CurrencyContainer&) const = default;

    CurrencyType currencyType = CurrencyType::Coins;
    int32_t amount = 0;

    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"currencyType", &CurrencyContainer::currencyType},
                          json::Field{"amount", &CurrencyContainer::amount}};
    }
};

class CurrencyContainerListData : public ListData<CurrencyContainer> {
public:
    using ListData::ListData;
};

// A talent card the player owns; level 0 is the level a card is first unlocked at.
struct UnlockedTalentCard {
    std::string talentCardId;
    int32_t level = 0;
    bool operator==(const UnlockedTalentCard&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"talentCardId", &UnlockedTalentCard::talentCardId},
                          json::Field{"level", &UnlockedTalentCard::level}};
    }
};

// The id "UnlockedUnlockedTalentCardData" repeats "Unlocked" and is stored exactly so.
class UnlockedUnlockedTalentCardData : public ListData<UnlockedTalentCard> {
public:
    using ListData::ListData;

    // The level of the card; -1 when it is not unlocked.
    int GetTalentCardLevel(const std::string& talentCardId);
    // Unlocks the card at newLevel, or raises its level to newLevel; a level never goes down.
    // Saves the list (and so raises OnTalentCardsChanged) either way.
    void SetTalentCardId(const std::string& talentCardId, int newLevel);
    bool IsTalentCardUnlocked(const std::string& talentCardId);
};

class PlayerData {
public:
    static inline Event<> OnValueChanged;

    // The change callback of every Settings, Currency and Levels value.
    template <typename T>
    static void OnValueChangedGeneric(const T&) {
        if (OnValueChanged.HasSubscribers()) OnValueChanged.Invoke();
    }

    struct Settings {
        static BoolData SoundEnabled;
        static BoolData MusicEnabled;
        static BoolData VibrateEnabled;
    };

    struct Currency {
        static CurrencyContainerListData CurrencyContainers;

        // The first balance of that type; 0 when there is none.
        static int GetCurrencyAmount(CurrencyType currencyType);
        // Adds amount (may be negative) to the balance, creating it at 0 first when missing, and
        // saves the list. The sum saturates at the 32-bit limits.
        static void ModifyCurrencyAmount(CurrencyType currencyType, int64_t amount);
        static void SetCurrencyAmount(CurrencyType currencyType, int amount);
    };

    struct Levels {
        static IntData SelectedLevelIdx;
        static IntData FailedTriesOnLevel;
        static FloatData BestSurvivedTime;
    };

    struct TalentCards {
        static inline Event<> OnTalentCardsChanged;
        static UnlockedUnlockedTalentCardData unlockedTalentCards;
    };

    struct UnlockedPerks {
        // Its default is read from the perk catalogue at the first read of the store.
        class UnlockedPerksListData : public StringListData {
        public:
            using StringListData::StringListData;

        protected:
            std::vector<std::string> GetValue() override;
        };
        static UnlockedPerksListData unlockedPerks;

        // The default unlocked perk ids come from the perk catalogue, which installs this
        // provider when it loads. Until one is installed the default list is empty.
        using DefaultProvider = std::function<std::vector<std::string>()>;
        static void SetDefaultProvider(DefaultProvider provider);

        static std::vector<std::string> defaultUnlockedPerks();
        static std::vector<std::string> allUnlockedPerks();  // a copy of the stored list
        static bool IsPerkUnlocked(const std::string& perkId);
        // Appends the id (duplicates are not checked) and saves the list.
        static void UnlockPerk(const std::string& perkId);
    };

    struct Player {};
    struct GameFlow {};
};

}  // namespace tl
