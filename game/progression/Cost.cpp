/*
 * Checks, takes, pays out and prints amounts of currency, and reads them from JSON. A Cost wraps
 * an optional list of CurrencyCost entries, and the balances themselves live in
 * PlayerData::Currency. A Cost without a list is free and always affordable.
 */
#include "game/progression/Cost.h"

#include <map>

#include "game/progression/CurrencyIcons.h"
#include "game/progression/PlayerData.h"

namespace tl {

bool CurrencyCost::CanAfford() const { return PlayerData::Currency::GetCurrencyAmount(currencyType) >= amount; }

// Widened before negating, so that even the lowest 32-bit amount cannot overflow.
void CurrencyCost::Purchase() const { PlayerData::Currency::ModifyCurrencyAmount(currencyType, -int64_t{amount}); }

void CurrencyCost::Refund() const { PlayerData::Currency::ModifyCurrencyAmount(currencyType, amount); }

std::string CurrencyCost::GetStringWithIcon(bool inverseIconPlacement) const {
    const std::string icon = CurrencyIcons::CurrencyTypeToIconString(currencyType);
    return inverseIconPlacement ? GetString() + " " + icon : icon + " " + GetString();
}

bool Cost::IsFree() const {
    if (!currencyCost) return true;
    for (const CurrencyCost& c : *currencyCost)
        if (!c.IsFree()) return false;
    return true;
}

// Entries of the same currency are added up first. With 100 coins, two entries of 60 would each
// pass alone, but their total of 120 does not.
bool Cost::CanAfford() const {
    if (!currencyCost) return true;
    std::map<CurrencyType, int64_t> totals;  // in the order the currencies first appear
    std::vector<CurrencyType> order;
    for (const CurrencyCost& c : *currencyCost) {
        if (!totals.count(c.currencyType)) order.push_back(c.currencyType);
        totals[c.currencyType] += c.amount;
    }
    for (CurrencyType type : order)
        if (PlayerData::Currency::GetCurrencyAmount(type) < totals[type]) return false;
    return true;
}

bool Cost::Purchase() const {
    // The whole cost is checked before anything is taken, so a refused purchase leaves all
    // balances unchanged.
    if (!CanAfford()) return false;
    if (currencyCost)
        for (const CurrencyCost& c : *currencyCost) c.Purchase();
    return true;
}

void Cost::Refund() const {
    if (currencyCost)
        for (const CurrencyCost& c : *currencyCost) c.Refund();
}

std::string Cost::ToStringWithIconNewLine(bool inverseIconPlacement) const {
    std::string text;
    if (!currencyCost) return text;
    for (size_t i = 0; i < currencyCost->size(); ++i) {
        // The break goes between entries only, so the text does not end with an empty line.
        if (i) text += "\n";
        text += (*currencyCost)[i].GetStringWithIcon(inverseIconPlacement);
    }
    return text;
}

std::vector<std::string> Cost::ToStringWithIconList() const {
    std::vector<std::string> list;
    if (currencyCost)
        for (const CurrencyCost& c : *currencyCost) list.push_back(c.GetStringWithIcon(false));
    return list;
}

void from_json(const nlohmann::json& j, CurrencyCost& c) {
    // The currency is read as a number here, not by name; a missing key or a wrong type throws.
    c.currencyType = static_cast<CurrencyType>(j.at("currencyType").get<int32_t>());
    c.amount = j.at("amount").get<int32_t>();
}

void from_json(const nlohmann::json& j, Cost& c) {
    auto it = j.find("currencyCost");
    // A missing or null list is accepted and means free.
    if (it == j.end() || it->is_null()) c.currencyCost.reset();
    else c.currencyCost = it->get<std::vector<CurrencyCost>>();
}

}  // namespace tl
