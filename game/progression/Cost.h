#pragma once
// Prices and grants: an amount of one currency, and a list of them checked, paid and refunded
// as one.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/JsonText.h"
#include "game/progression/CurrencyType.h"

namespace tl {

struct CurrencyCost {
    CurrencyType currencyType = CurrencyType::Coins;
    int32_t amount = 0;

    bool IsFree() const { return amount == 0; }
    bool CanAfford() const;
    // Takes the amount without checking the balance.
    void Purchase() const;
    void Refund() const;
    // "<icon> <amount>", or "<amount> <icon>" when inverseIconPlacement.
    std::string GetStringWithIcon(bool inverseIconPlacement = false) const;
    std::string GetString() const { return std::to_string(amount); }

    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"currencyType", &CurrencyCost::currencyType},
                          json::Field{"amount", &CurrencyCost::amount}};
    }
};

struct Cost {
    std::optional<std::vector<CurrencyCost>> currencyCost;  // none: free

    bool IsFree() const;
    // Each currency's balance must cover the sum of the entries in that currency, so two
    // entries of 60 coins are not affordable with 100 coins. A cost with no list is affordable.
    bool CanAfford() const;
    // False, changing nothing, when not affordable; otherwise pays every entry in order.
    bool Purchase() const;
    void Refund() const;
    std::string ToStringWithIconNewLine(bool inverseIconPlacement = false) const;
    std::vector<std::string> ToStringWithIconList() const;

    static constexpr auto JsonFields() { return std::tuple{json::Field{"currencyCost", &Cost::currencyCost}}; }
};

// Content files: {"currencyType":1,"amount":500} and {"currencyCost":[...]} (missing or null
// list: none).
void from_json(const nlohmann::json& j, CurrencyCost& c);
void from_json(const nlohmann::json& j, Cost& c);

}  // namespace tl
