#include "game/perks/PerkContent.h"

#include <set>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include "engine/scene/Resources.h"
#include "game/perks/PerkEffectRecords.h"
#include "game/perks/Perks.h"
#include "game/screens/ScreenLayout.h"

namespace tl {

namespace {

using Json = nlohmann::json;

// Reads the fields of one file and keeps the first problem with its path.
class Reader {
public:
    Reader(std::string file, std::string* error) : file_(std::move(file)), error_(error) {}
    bool ok() const { return ok_; }

    void Fail(const std::string& path, const std::string& what) {
        if (ok_ && error_) *error_ = file_ + ": " + path + ": " + what;
        ok_ = false;
    }
    static std::string At(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
    static std::string At(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

    // The member, or null (a failure when required).
    const Json* Field(const Json& obj, const std::string& path, const char* key, bool required) {
        if (!obj.is_object()) {
            Fail(path.empty() ? "(top)" : path, "expected an object");
            return nullptr;
        }
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(At(path, key), "missing");
            return nullptr;
        }
        return &*it;
    }
    void String(const Json& obj, const std::string& path, const char* key, std::string& out, bool required = false) {
        if (const Json* v = Field(obj, path, key, required)) {
            if (!v->is_string()) Fail(At(path, key), "expected a text");
            else out = v->get<std::string>();
        }
    }
    void Float(const Json& obj, const std::string& path, const char* key, float& out) {
        if (const Json* v = Field(obj, path, key, false)) {
            if (!v->is_number()) Fail(At(path, key), "expected a number");
            else out = v->get<float>();
        }
    }
    void Int(const Json& obj, const std::string& path, const char* key, int32_t& out, int32_t min) {
        if (const Json* v = Field(obj, path, key, false)) {
            if (!v->is_number_integer()) Fail(At(path, key), "expected an integer");
            else if (v->get<int64_t>() < min || v->get<int64_t>() > 1000000) Fail(At(path, key), "out of range");
            else out = v->get<int32_t>();
        }
    }
    // An enumeration by name: names[i] is the value first + i.
    template <typename E, size_t N>
    void Enum(const Json& obj, const std::string& path, const char* key, E& out, const char* const (&names)[N],
              int first = 0, bool required = false) {
        const Json* v = Field(obj, path, key, required);
        if (!v) return;
        if (v->is_string())
            for (size_t i = 0; i < N; ++i)
                if (v->get<std::string>() == names[i]) {
                    out = static_cast<E>(first + static_cast<int>(i));
                    return;
                }
        std::string list;
        for (size_t i = 0; i < N; ++i) list += (i ? ", " : "") + std::string(names[i]);
        Fail(At(path, key), "expected one of " + list);
    }
    void Strings(const Json& obj, const std::string& path, const char* key, std::vector<std::string>& out) {
        const Json* v = Field(obj, path, key, false);
        if (!v) return;
        if (!v->is_array()) return Fail(At(path, key), "expected a list of texts");
        out.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_string()) return Fail(At(At(path, key), i), "expected a text");
            out.push_back((*v)[i].get<std::string>());
        }
    }
    void CostList(const Json& obj, const std::string& path, const char* key, Cost& out) {
        const Json* v = Field(obj, path, key, false);
        if (!v) return;
        const std::string p = At(path, key);
        if (!v->is_array()) return Fail(p, "expected a list of {currencyType, amount}");
        std::vector<CurrencyCost> entries;
        for (size_t i = 0; i < v->size(); ++i) {
            static constexpr const char* kCurrencies[] = {"Coins", "Gems"};
            CurrencyCost c;
            Enum((*v)[i], At(p, i), "currencyType", c.currencyType, kCurrencies, 0, true);
            Int((*v)[i], At(p, i), "amount", c.amount, 0);
            if (!Field((*v)[i], At(p, i), "amount", true)) return;
            entries.push_back(c);
        }
        out.currencyCost = std::move(entries);
    }

private:
    std::string file_;
    std::string* error_;
    bool ok_ = true;
};

constexpr const char* kRarities[] = {"Fine", "Super", "Epic", "Legendary"};
constexpr const char* kTypes[] = {"Stat", "Regular", "Weapon", "WeaponUpgrade", "Negative"};
constexpr const char* kOps[] = {"And", "Or"};
constexpr const char* kShow[] = {"Description", "Values", "BothValueFront", "BothValueBack"};
constexpr const char* kIncrease[] = {"Multiply", "Power", "MultiplyAndPower"};
constexpr const char* kDisplay[] = {"None", "Value", "Amount", "PercentAdded", "PercentRemoved", "Percent", "Time",
                                    "TimeCumulative"};

void ReadValue(Reader& r, const Json& j, const std::string& path, ValueData& v) {
    r.String(j, path, "valueName", v.valueName, true);
    if (r.ok() && v.valueName.empty()) r.Fail(Reader::At(path, "valueName"), "must not be empty");
    r.String(j, path, "displayName", v.displayName);
    r.Float(j, path, "startValue", v.startValue);
    r.Float(j, path, "valueIncreasePrLevel", v.valueIncreasePrLevel);
    r.Enum(j, path, "increaseType", v.increaseType, kIncrease);
    r.Float(j, path, "valueMultiplierPrLevel", v.valueMultiplierPrLevel);
    r.Float(j, path, "valuePowPrLevel", v.valuePowPrLevel);
    r.Enum(j, path, "displayType", v.displayType, kDisplay, -1);
}

void ReadPerk(Reader& r, const Json& j, const std::string& path, PerkAsset& p) {
    r.String(j, path, "perkId", p.perkId, true);
    if (r.ok() && !PerkIds::IsKnown(p.perkId)) r.Fail(Reader::At(path, "perkId"), "\"" + p.perkId + "\" is no known perk id");
    r.String(j, path, "displayName", p.displayName, true);
    std::string icon = "Star";
    r.String(j, path, "icon", icon);
    p.icon = IconByName(icon);
    if (r.ok() && p.icon == IconShape::Count) r.Fail(Reader::At(path, "icon"), "\"" + icon + "\" is no icon");
    std::string color;
    r.String(j, path, "iconColor", color);
    if (r.ok() && !color.empty() && !Color::FromHex(color.c_str(), p.iconColor))
        r.Fail(Reader::At(path, "iconColor"), "expected #RRGGBB");
    r.Enum(j, path, "perkRarity", p.perkRarity, kRarities, 0, true);
    r.Enum(j, path, "perkType", p.perkType, kTypes, 0, true);
    r.String(j, path, "description", p.description);
    r.Enum(j, path, "showValues", p.showValues, kShow);
    if (const Json* values = r.Field(j, path, "values", false)) {
        const std::string vp = Reader::At(path, "values");
        if (!values->is_array()) return r.Fail(vp, "expected a list");
        std::set<std::string> names;
        for (size_t i = 0; i < values->size() && r.ok(); ++i) {
            ValueData v;
            ReadValue(r, (*values)[i], Reader::At(vp, i), v);
            if (r.ok() && !names.insert(v.valueName).second)
                r.Fail(Reader::At(Reader::At(vp, i), "valueName"), "\"" + v.valueName + "\" appears twice");
            p.values.push_back(std::move(v));
        }
    }
    r.Enum(j, path, "requirementsOp", p.requirementsOp, kOps);
    r.Strings(j, path, "requiredPerks", p.requiredPerks);
    r.Strings(j, path, "excludedPerks", p.excludedPerks);
    r.CostList(j, path, "purchaseCost", p.purchaseCost);
    r.Int(j, path, "maxLevel", p.maxLevel, -1);
    r.Int(j, path, "requiredLevelCompleted", p.requiredLevelCompleted, 0);
}

// Every id in `ids` must name a perk of the catalogue.
void CheckNames(Reader& r, const std::set<std::string>& known, const std::vector<std::string>& ids,
                const std::string& path) {
    for (size_t i = 0; i < ids.size() && r.ok(); ++i)
        if (!known.count(ids[i])) r.Fail(Reader::At(path, i), "names no perk \"" + ids[i] + "\"");
}

std::shared_ptr<const PerkEffects>& Wiring() {
    static std::shared_ptr<const PerkEffects> wiring;
    return wiring;
}

}  // namespace

bool ReadPerkCatalogue(const Json& j, const std::string& file, Perks& out, std::string* error) {
    Reader r(file, error);
    const Json* list = r.Field(j, "", "perks", true);
    if (list && !list->is_array()) r.Fail("perks", "expected a list");
    std::set<std::string> known;
    if (r.ok())
        for (size_t i = 0; i < list->size() && r.ok(); ++i) {
            PerkAsset p;
            ReadPerk(r, (*list)[i], Reader::At("perks", i), p);
            if (r.ok() && !known.insert(p.perkId).second)
                r.Fail(Reader::At(Reader::At("perks", i), "perkId"), "\"" + p.perkId + "\" appears twice");
            out.perks.push_back(std::move(p));
        }
    for (std::string_view id : PerkIds::allPerkIds)
        if (r.ok() && !known.count(std::string(id))) r.Fail("perks", "missing the perk \"" + std::string(id) + "\"");
    for (size_t i = 0; i < out.perks.size() && r.ok(); ++i) {
        const std::string path = Reader::At("perks", i);
        CheckNames(r, known, out.perks[i].requiredPerks, Reader::At(path, "requiredPerks"));
        CheckNames(r, known, out.perks[i].excludedPerks, Reader::At(path, "excludedPerks"));
    }
    if (r.ok()) r.Strings(j, "", "defaultUnlockedPerks", out.defaultUnlockedPerks);
    CheckNames(r, known, out.defaultUnlockedPerks, "defaultUnlockedPerks");
    if (const Json* costs = r.ok() ? r.Field(j, "", "perkPurchaseCosts", true) : nullptr) {
        if (!costs->is_array()) r.Fail("perkPurchaseCosts", "expected a list");
        std::set<PerkRarity> priced;
        for (size_t i = 0; r.ok() && i < costs->size(); ++i) {
            const std::string path = Reader::At("perkPurchaseCosts", i);
            PerkCost c;
            r.Enum((*costs)[i], path, "rarity", c.rarity, kRarities, 0, true);
            if (r.ok() && !r.Field((*costs)[i], path, "cost", true)) break;
            r.CostList((*costs)[i], path, "cost", c.cost);
            if (r.ok() && !priced.insert(c.rarity).second) r.Fail(Reader::At(path, "rarity"), "priced twice");
            out.perkPurchaseCosts.push_back(std::move(c));
        }
        for (int rarity = 0; r.ok() && rarity < kPerkRarityCount; ++rarity)
            if (!priced.count(static_cast<PerkRarity>(rarity)))
                r.Fail("perkPurchaseCosts", std::string("no price for the rarity ") + kRarities[rarity]);
    }
    if (r.ok()) out.OnValueChanged();
    return r.ok();
}

namespace {

// Fills one record's inputs from its object and checks each names an existing perk value.
class WiringVisitor {
public:
    WiringVisitor(Reader& r, const Json& obj, std::string path) : r_(r), obj_(obj), path_(std::move(path)) {}

    void operator()(const char* key, PerkValueId& out) {
        if (const Json* v = r_.Field(obj_, path_, key, true)) Read(*v, Reader::At(path_, key), out);
        seen_.insert(key);
    }
    void operator()(const char* key, PerkValueList& out) {
        seen_.insert(key);
        const Json* v = r_.Field(obj_, path_, key, true);
        if (!v) return;
        const std::string p = Reader::At(path_, key);
        if (!v->is_array()) return r_.Fail(p, "expected a list of \"Perk.value\"");
        out.clear();
        for (size_t i = 0; i < v->size() && r_.ok(); ++i) {
            PerkValueId id;
            Read((*v)[i], Reader::At(p, i), id);
            out.push_back(std::move(id));
        }
    }
    void CheckNoStrangers() {
        if (!r_.ok() || !obj_.is_object()) return;
        for (auto it = obj_.begin(); it != obj_.end(); ++it)
            if (!seen_.count(it.key())) return r_.Fail(Reader::At(path_, it.key()), "is no input of this record");
    }

private:
    void Read(const Json& v, const std::string& path, PerkValueId& out) {
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        const size_t dot = text.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) return r_.Fail(path, "expected \"Perk.value\"");
        out.name = text.substr(0, dot);
        out.valueName = text.substr(dot + 1);
        const PerkAsset* asset = Perks::GetPerkAsset(out.name);
        if (!asset) return r_.Fail(path, "names no perk \"" + out.name + "\"");
        if (!asset->GetValue(out.valueName)) r_.Fail(path, out.name + " has no value \"" + out.valueName + "\"");
    }

    Reader& r_;
    const Json& obj_;
    std::string path_;
    std::set<std::string> seen_;
};

}  // namespace

bool ReadPerkWiring(const Json& j, const std::string& file, PerkEffects& out, std::string* error) {
    Reader r(file, error);
    if (!j.is_object()) r.Fail("(top)", "expected an object");
    std::set<std::string> records;
    out.VisitRecords([&](const char* name, auto& record) {
        records.insert(name);
        if (!r.ok()) return;
        const Json* obj = r.Field(j, "", name, true);
        if (!obj) return;
        WiringVisitor v(r, *obj, name);
        record.Visit(v);
        v.CheckNoStrangers();
    });
    if (r.ok())
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!records.count(it.key())) {
                r.Fail(it.key(), "is no effect record");
                break;
            }
    return r.ok();
}

bool LoadPerkContent(std::string* error) {
    Json catalogueJson, wiringJson;
    if (!Resources::ReadJson(kPerkCatalogueFile, catalogueJson, error)) return false;
    auto catalogue = std::make_shared<Perks>();
    if (!ReadPerkCatalogue(catalogueJson, kPerkCatalogueFile, *catalogue, error)) return false;
    Resources::Put<Perks>("Perks", catalogue);
    Perks::ResetInstance();
    if (!Resources::ReadJson(kPerkWiringFile, wiringJson, error)) return false;
    auto wiring = std::make_shared<PerkEffects>();
    if (!ReadPerkWiring(wiringJson, kPerkWiringFile, *wiring, error)) return false;
    Wiring() = std::move(wiring);
    return true;
}

std::shared_ptr<const PerkEffects> LoadedPerkWiring() { return Wiring(); }

void from_json(const Json& j, Perks& out) {
    std::string error;
    if (!ReadPerkCatalogue(j, "Perks.json", out, &error)) throw std::runtime_error(error);
}

}  // namespace tl
