/*
 * Reads the piggy bank's stored currency and the wheel's rewards from JSON and keeps them for the
 * popups. LoadPopupRewards parses the file, ReadPopupRewards checks it field by field, and the
 * result replaces the shared copy only when everything passed. The first bad field ends the
 * reading, and its message is built from the inside out: the small readers say what is wrong, and
 * `fail` adds the file and the path.
 */
#include "game/popups/PopupRewards.h"

#include <nlohmann/json.hpp>
#include "engine/scene/Resources.h"
#include "game/popups/OuijaWheelOfFate.h"

namespace tl {

namespace {

using Json = nlohmann::json;

// The one shared copy, made on first use. Before a successful load it holds a default
// PopupRewards.
PopupRewards& Loaded() {
    static PopupRewards rewards;
    return rewards;
}

// One text field naming a value of `names`; the index, or -1 with the message set.
int Named(const Json& obj, const char* key, std::initializer_list<const char*> names, std::string& why) {
    auto it = obj.find(key);
    std::string list;
    for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    if (it == obj.end()) {
        why = std::string(key) + ": missing";
        return -1;
    }
    int i = 0;
    for (const char* n : names) {
        if (it->is_string() && it->get<std::string>() == n) return i;
        ++i;
    }
    why = std::string(key) + ": expected one of " + list;
    return -1;
}

bool Amount(const Json& obj, int32_t& out, std::string& why) {
    auto it = obj.find("amount");
    // The type is tested before the value is read. Reading 64 bits lets a number such as
    // 3000000000 be seen as too large instead of wrapping, and the limit of 1000000 fits the
    // int32_t it is stored in.
    if (it == obj.end() || !it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > 1000000) {
        why = "amount: expected a whole number above 0";
        return false;
    }
    out = it->get<int32_t>();
    return true;
}

bool ReadCurrency(const Json& obj, CurrencyType& type, int32_t& amount, std::string& why) {
    const int c = Named(obj, "currencyType", {"Coins", "Gems"}, why);
    if (c < 0) return false;
    // The index is cast straight to the enum, so the names must stand in the enum's order. The
    // same holds for the type and size names in ReadReward.
    type = static_cast<CurrencyType>(c);
    return Amount(obj, amount, why);
}

// Reads just the fields its type needs and leaves the others of `r` as they were; a plain Perk
// needs none. A PerkStat in the third slot without a size ends as "wheel[2]: size: missing" after
// the file name.
bool ReadReward(const Json& obj, Reward& r, std::string& why) {
    if (!obj.is_object()) {
        why = "expected an object";
        return false;
    }
    const int t = Named(obj, "type", {"Currency", "Experience", "Perk", "PerkStat", "PerkRegular"}, why);
    if (t < 0) return false;
    r.type = static_cast<RewardType>(t);
    switch (r.type) {
        case RewardType::Currency: return ReadCurrency(obj, r.currencyType, r.amount, why);
        case RewardType::Experience: return Amount(obj, r.amount, why);
        case RewardType::PerkStat:
        case RewardType::PerkRegular: {
            const int s = Named(obj, "size", {"Small", "Big"}, why);
            if (s < 0) return false;
            r.size = static_cast<RewardSize>(s);
            return true;
        }
        case RewardType::Perk: return true;
    }
    return true;
}

}  // namespace

bool ReadPopupRewards(const Json& j, const std::string& file, PopupRewards& out, std::string* error) {
    auto fail = [&](const std::string& path, const std::string& what) {
        if (error) *error = file + ": " + path + ": " + what;
        return false;
    };
    if (!j.is_object()) return fail("(top)", "expected an object");
    auto piggy = j.find("piggyBank");
    if (piggy == j.end() || !piggy->is_array() || piggy->empty())
        return fail("piggyBank", "expected a list of {currencyType, amount}");
    std::vector<CurrencyCost> stored;
    for (size_t i = 0; i < piggy->size(); ++i) {
        CurrencyCost c;
        std::string why;
        // `why` is still empty when the entry is no object, as ReadCurrency was not called; the
        // message is then chosen here.
        if (!(*piggy)[i].is_object() || !ReadCurrency((*piggy)[i], c.currencyType, c.amount, why))
            return fail("piggyBank[" + std::to_string(i) + "]", why.empty() ? "expected an object" : why);
        stored.push_back(c);
    }
    // Written before the wheel is checked, so after a failure `out` may hold a new piggy bank and
    // only part of a wheel.
    out.piggyBank = Cost{stored};
    auto wheel = j.find("wheel");
    if (wheel == j.end() || !wheel->is_array()) return fail("wheel", "expected a list of rewards");
    if (wheel->size() != OuijaWheelOfFate::kSlots)
        return fail("wheel", "the wheel has " + std::to_string(OuijaWheelOfFate::kSlots) + " slots, found " +
                                 std::to_string(wheel->size()) + " rewards");
    out.wheel.clear();
    for (size_t i = 0; i < wheel->size(); ++i) {
        Reward r;
        std::string why;
        if (!ReadReward((*wheel)[i], r, why)) return fail("wheel[" + std::to_string(i) + "]", why);
        out.wheel.push_back(r);
    }
    return true;
}

bool LoadPopupRewards(std::string* error) {
    Json j;
    if (!Resources::ReadJson(PopupRewards::kFile, j, error)) return false;
    // Read into a local first, so a bad file leaves the rewards loaded earlier in place.
    PopupRewards rewards;
    if (!ReadPopupRewards(j, PopupRewards::kFile, rewards, error)) return false;
    Loaded() = std::move(rewards);
    return true;
}

// The reference stays valid for the whole run, but a later successful load changes what it shows.
const PopupRewards& LoadedPopupRewards() { return Loaded(); }

}  // namespace tl
