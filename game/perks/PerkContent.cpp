/*
 * Turns two JSON files, the perk catalogue and the effect wiring, into Perks and PerkEffects,
 * gathering problems with their paths rather than stopping at the first. Reader checks single
 * fields; the catalogue pass then compares perks with each other, and the wiring pass looks up
 * each "Perk.value" name through Perks::GetPerkAsset. That lookup uses the published catalogue, so
 * LoadPerkContent publishes the catalogue before it checks the wiring. New wiring replaces the
 * stored one only after its whole file has read without a problem.
 */
#include "game/perks/PerkContent.h"

#include <set>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include "engine/core/ContentReader.h"
#include "engine/scene/Resources.h"
#include "game/perks/PerkEffectRecords.h"
#include "game/perks/Perks.h"
#include "game/screens/ScreenLayout.h"

namespace tl {

namespace {

using Json = nlohmann::json;

// Reads the fields of one file and notes every problem with its path. Checks that build on a
// field (an id that must be known, a name that must be unique) run only when the field itself
// read well, so one fault is one line.
class Reader {
public:
    // The problem list may already hold entries from another file. With 2 entries on arrival,
    // start_ is 2 and ok() holds until a third is added.
    Reader(std::string file, ContentProblems& problems)
        : file_(std::move(file)), problems_(&problems), start_(problems.size()) {}
    // Nothing was wrong in this file so far.
    bool ok() const { return CleanSince(start_); }
    // Take a mark before reading a field and pass it to CleanSince afterwards to learn whether
    // that field read well. This works because reading only ever adds to the list.
    size_t Mark() const { return problems_->size(); }
    bool CleanSince(size_t mark) const { return problems_->size() == mark; }

    void Fail(const std::string& path, const std::string& what) { problems_->Add(file_ + ": " + path + ": " + what); }
    // Paths grow piece by piece: At("perks", 3) gives "perks[3]", and At("perks[3]", "icon") gives
    // "perks[3].icon". An empty path means the top of the file, where the key stands alone.
    static std::string At(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
    static std::string At(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

    // The value at `path` must be an object (one problem otherwise).
    bool Object(const Json& obj, const std::string& path) {
        if (obj.is_object()) return true;
        Fail(path.empty() ? "(top)" : path, "expected an object");
        return false;
    }
    // The member, or null (a problem when required). `obj` is an object.
    const Json* Field(const Json& obj, const std::string& path, const char* key, bool required) {
        // A member written as null still counts as present: it passes here and fails the caller's
        // type check instead. The returned pointer leads into `obj` and must not outlive it.
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(At(path, key), "missing");
            return nullptr;
        }
        return &*it;
    }
    // On a missing or wrongly typed member `out` is left alone, so the default the caller put
    // there stays. Float, Int and Enum keep to the same rule.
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
            // A number with a fraction part, even 5.0, is refused here. The range is then tested
            // in 64 bits before narrowing, so 4294967297 is reported as out of range rather than
            // wrapping to 1.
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
        // Both a non-text member and an unknown name end up here, and the message lists the names
        // that would have been accepted.
        std::string list;
        for (size_t i = 0; i < N; ++i) list += (i ? ", " : "") + std::string(names[i]);
        Fail(At(path, key), "expected one of " + list);
    }
    void Strings(const Json& obj, const std::string& path, const char* key, std::vector<std::string>& out) {
        const Json* v = Field(obj, path, key, false);
        if (!v) return;
        if (!v->is_array()) return Fail(At(path, key), "expected a list of texts");
        // The file's list replaces the default instead of adding to it. A missing key returned
        // earlier, so in that case the old content stays.
        out.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_string()) Fail(At(At(path, key), i), "expected a text");
            else out.push_back((*v)[i].get<std::string>());
        }
    }
    // Entries are collected aside and stored only if the whole list read well, so a cost is never
    // half filled. An empty list is stored as an empty one, which PerkAsset::PurchaseCost treats
    // as having no price of its own.
    void CostList(const Json& obj, const std::string& path, const char* key, Cost& out) {
        const Json* v = Field(obj, path, key, false);
        if (!v) return;
        const std::string p = At(path, key);
        if (!v->is_array()) return Fail(p, "expected a list of {currencyType, amount}");
        const size_t mark = Mark();
        std::vector<CurrencyCost> entries;
        for (size_t i = 0; i < v->size(); ++i) {
            static constexpr const char* kCurrencies[] = {"Coins", "Gems"};
            const Json& entry = (*v)[i];
            if (!Object(entry, At(p, i))) continue;
            CurrencyCost c;
            Enum(entry, At(p, i), "currencyType", c.currencyType, kCurrencies, 0, true);
            // Int takes a missing member as fine, so Field is asked first to demand it. Int then
            // runs only when the amount is there, which keeps a missing one to a single problem.
            if (Field(entry, At(p, i), "amount", true)) Int(entry, At(p, i), "amount", c.amount, 0);
            entries.push_back(c);
        }
        if (CleanSince(mark)) out.currencyCost = std::move(entries);
    }

private:
    std::string file_;
    ContentProblems* problems_;
    size_t start_;
};

// Enum turns a name's position into the enumeration's number, so the order in these tables must
// follow the enumerations. Swapping two names would still compile but read files differently.
constexpr const char* kRarities[] = {"Fine", "Super", "Epic", "Legendary"};
constexpr const char* kTypes[] = {"Stat", "Regular", "Weapon", "WeaponUpgrade", "Negative"};
constexpr const char* kOps[] = {"And", "Or"};
constexpr const char* kShow[] = {"Description", "Values", "BothValueFront", "BothValueBack"};
constexpr const char* kIncrease[] = {"Multiply", "Power", "MultiplyAndPower"};
constexpr const char* kDisplay[] = {"None", "Value", "Amount", "PercentAdded", "PercentRemoved", "Percent", "Time",
                                    "TimeCumulative"};

// Only valueName is required; every other field keeps ValueData's default when the file leaves it
// out.
void ReadValue(Reader& r, const Json& j, const std::string& path, ValueData& v) {
    if (!r.Object(j, path)) return;
    const size_t mark = r.Mark();
    r.String(j, path, "valueName", v.valueName, true);
    // A missing or mistyped name has already been reported and would also be empty, so emptiness
    // is tested only after a good read.
    if (r.CleanSince(mark) && v.valueName.empty()) r.Fail(Reader::At(path, "valueName"), "must not be empty");
    r.String(j, path, "displayName", v.displayName);
    r.Float(j, path, "startValue", v.startValue);
    r.Float(j, path, "valueIncreasePrLevel", v.valueIncreasePrLevel);
    r.Enum(j, path, "increaseType", v.increaseType, kIncrease);
    r.Float(j, path, "valueMultiplierPrLevel", v.valueMultiplierPrLevel);
    r.Float(j, path, "valuePowPrLevel", v.valuePowPrLevel);
    // This enumeration starts at -1: "None" becomes -1, "Value" 0 and "TimeCumulative" 6.
    r.Enum(j, path, "displayType", v.displayType, kDisplay, -1);
}

// True when the perk's id read well (it may still have other problems).
bool ReadPerk(Reader& r, const Json& j, const std::string& path, PerkAsset& p) {
    if (!r.Object(j, path)) return false;
    size_t mark = r.Mark();
    r.String(j, path, "perkId", p.perkId, true);
    if (r.CleanSince(mark) && !PerkIds::IsKnown(p.perkId)) r.Fail(Reader::At(path, "perkId"), "\"" + p.perkId + "\" is no known perk id");
    // Taken before the other fields are read, so their faults do not count against the id. An
    // unknown id does count as unread, which makes the caller skip the checks across perks.
    const bool idRead = r.CleanSince(mark);
    r.String(j, path, "displayName", p.displayName, true);
    std::string icon = "Star";
    mark = r.Mark();
    r.String(j, path, "icon", icon);
    // IconByName gives IconShape::Count for a name it does not know. With no "icon" in the file
    // the name is still "Star", so the lookup works without a special case.
    p.icon = IconByName(icon);
    if (r.CleanSince(mark) && p.icon == IconShape::Count) r.Fail(Reader::At(path, "icon"), "\"" + icon + "\" is no icon");
    std::string color;
    mark = r.Mark();
    r.String(j, path, "iconColor", color);
    // A missing or empty colour is allowed and keeps the default, white.
    if (r.CleanSince(mark) && !color.empty() && !Color::FromHex(color.c_str(), p.iconColor))
        r.Fail(Reader::At(path, "iconColor"), "expected #RRGGBB");
    r.Enum(j, path, "perkRarity", p.perkRarity, kRarities, 0, true);
    r.Enum(j, path, "perkType", p.perkType, kTypes, 0, true);
    r.String(j, path, "description", p.description);
    r.Enum(j, path, "showValues", p.showValues, kShow);
    if (const Json* values = r.Field(j, path, "values", false)) {
        const std::string vp = Reader::At(path, "values");
        if (!values->is_array()) {
            r.Fail(vp, "expected a list");
        } else {
            // Names must be unique within a perk because GetValue returns the first match; a
            // second value of the same name could never be found.
            std::set<std::string> names;
            for (size_t i = 0; i < values->size(); ++i) {
                ValueData v;
                mark = r.Mark();
                ReadValue(r, (*values)[i], Reader::At(vp, i), v);
                // A value with any problem is left out of the comparison, since its name may not
                // have been read. Insert does two jobs: it records the name and tells whether it
                // was already there.
                if (r.CleanSince(mark) && !names.insert(v.valueName).second)
                    r.Fail(Reader::At(Reader::At(vp, i), "valueName"), "\"" + v.valueName + "\" appears twice");
                p.values.push_back(std::move(v));
            }
        }
    }
    r.Enum(j, path, "requirementsOp", p.requirementsOp, kOps);
    r.Strings(j, path, "requiredPerks", p.requiredPerks);
    r.Strings(j, path, "excludedPerks", p.excludedPerks);
    r.CostList(j, path, "purchaseCost", p.purchaseCost);
    // The lower bound is -1 here because that number means no cap, while the required level below
    // starts at 0.
    r.Int(j, path, "maxLevel", p.maxLevel, -1);
    r.Int(j, path, "requiredLevelCompleted", p.requiredLevelCompleted, 0);
    return idRead;
}

// Every id in `ids` must name a perk of the catalogue.
void CheckNames(Reader& r, const std::set<std::string>& known, const std::vector<std::string>& ids,
                const std::string& path) {
    for (size_t i = 0; i < ids.size(); ++i)
        if (!known.count(ids[i])) r.Fail(Reader::At(path, i), "names no perk \"" + ids[i] + "\"");
}

// Holds the wiring in use; it is null until a load has succeeded.
std::shared_ptr<const PerkEffects>& Wiring() {
    static std::shared_ptr<const PerkEffects> wiring;
    return wiring;
}

}  // namespace

// Appends to the lists in `out`, so pass a fresh Perks. On false it may be partly filled and
// should be dropped. The result depends only on problems this call added.
bool ReadPerkCatalogue(const Json& j, const std::string& file, Perks& out, ContentProblems& problems) {
    Reader r(file, problems);
    if (!r.Object(j, "")) return false;
    // Checks across perks need every id: with one unreadable they would report what is not wrong.
    std::set<std::string> known;
    bool everyIdRead = false;
    if (const Json* list = r.Field(j, "", "perks", true)) {
        if (!list->is_array()) {
            r.Fail("perks", "expected a list");
        } else {
            // Starts true so that an empty list still goes through the checks below, which then
            // report each known id as missing.
            everyIdRead = true;
            for (size_t i = 0; i < list->size(); ++i) {
                PerkAsset p;
                const bool idRead = ReadPerk(r, (*list)[i], Reader::At("perks", i), p);
                // A repeated id is reported but still counts as read, so it does not switch off
                // the checks across perks.
                if (idRead && !known.insert(p.perkId).second)
                    r.Fail(Reader::At(Reader::At("perks", i), "perkId"), "\"" + p.perkId + "\" appears twice");
                everyIdRead &= idRead;
                out.perks.push_back(std::move(p));
            }
        }
    }
    r.Strings(j, "", "defaultUnlockedPerks", out.defaultUnlockedPerks);
    if (everyIdRead) {
        // ReadPerk refuses ids outside allPerkIds, and this loop finds those that are absent. With
        // the duplicate check, a catalogue that passes holds each known id exactly once.
        for (std::string_view id : PerkIds::allPerkIds)
            if (!known.count(std::string(id))) r.Fail("perks", "missing the perk \"" + std::string(id) + "\"");
        for (size_t i = 0; i < out.perks.size(); ++i) {
            const std::string path = Reader::At("perks", i);
            CheckNames(r, known, out.perks[i].requiredPerks, Reader::At(path, "requiredPerks"));
            CheckNames(r, known, out.perks[i].excludedPerks, Reader::At(path, "excludedPerks"));
        }
        CheckNames(r, known, out.defaultUnlockedPerks, "defaultUnlockedPerks");
    }
    if (const Json* costs = r.Field(j, "", "perkPurchaseCosts", true)) {
        if (!costs->is_array()) {
            r.Fail("perkPurchaseCosts", "expected a list");
        } else {
            std::set<PerkRarity> priced;
            // An entry whose rarity could not be read may be the very one that seems to be
            // missing, so a single such entry turns off the search for unpriced rarities.
            bool everyRarityRead = true;
            for (size_t i = 0; i < costs->size(); ++i) {
                const std::string path = Reader::At("perkPurchaseCosts", i);
                const Json& entry = (*costs)[i];
                if (!r.Object(entry, path)) {
                    everyRarityRead = false;
                    continue;
                }
                PerkCost c;
                const size_t mark = r.Mark();
                r.Enum(entry, path, "rarity", c.rarity, kRarities, 0, true);
                const bool rarityRead = r.CleanSince(mark);
                everyRarityRead &= rarityRead;
                if (rarityRead && !priced.insert(c.rarity).second) r.Fail(Reader::At(path, "rarity"), "priced twice");
                if (r.Field(entry, path, "cost", true)) r.CostList(entry, path, "cost", c.cost);
                out.perkPurchaseCosts.push_back(std::move(c));
            }
            // Rarity numbers run from 0 to kPerkRarityCount - 1 and also index kRarities, so a new
            // rarity needs its name in that table too.
            for (int rarity = 0; everyRarityRead && rarity < kPerkRarityCount; ++rarity)
                if (!priced.count(static_cast<PerkRarity>(rarity)))
                    r.Fail("perkPurchaseCosts", std::string("no price for the rarity ") + kRarities[rarity]);
        }
    }
    // Runs only once all the lists are filled and no problem was found, so it does not see a
    // partly read catalogue.
    if (r.ok()) out.OnValueChanged();
    return r.ok();
}

// For callers that want one message: only the first problem is passed on, `error` may be null, and
// on success it is not touched.
bool ReadPerkCatalogue(const Json& j, const std::string& file, Perks& out, std::string* error) {
    ContentProblems problems;
    const bool ok = ReadPerkCatalogue(j, file, out, problems);
    if (!ok && error) *error = problems.First();
    return ok;
}

namespace {

// Fills one record's inputs from its object and checks each names an existing perk value.
class WiringVisitor {
public:
    // Keeps references to the reader and the JSON object, so both must outlive the visitor. One
    // visitor serves one record, as seen_ gathers that record's keys.
    WiringVisitor(Reader& r, const Json& obj, std::string path) : r_(r), obj_(obj), path_(std::move(path)) {}

    void operator()(const char* key, PerkValueId& out) {
        if (const Json* v = r_.Field(obj_, path_, key, true)) Read(*v, Reader::At(path_, key), out);
        // Noted even when the input is missing or malformed, so a bad input is not reported a
        // second time as a stranger.
        seen_.insert(key);
    }
    void operator()(const char* key, PerkValueList& out) {
        seen_.insert(key);
        const Json* v = r_.Field(obj_, path_, key, true);
        if (!v) return;
        const std::string p = Reader::At(path_, key);
        if (!v->is_array()) return r_.Fail(p, "expected a list of \"Perk.value\"");
        out.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            PerkValueId id;
            Read((*v)[i], Reader::At(p, i), id);
            out.push_back(std::move(id));
        }
    }
    // Call it after the record's Visit: until seen_ has been filled, every key in the object would
    // look like a stranger.
    void CheckNoStrangers() {
        for (auto it = obj_.begin(); it != obj_.end(); ++it)
            if (!seen_.count(it.key())) r_.Fail(Reader::At(path_, it.key()), "is no input of this record");
    }

private:
    void Read(const Json& v, const std::string& path, PerkValueId& out) {
        // Anything but a text becomes an empty string, which has no dot and so gets the same
        // message as a malformed name.
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        const size_t dot = text.find('.');
        // The first dot splits the name, and both sides must be non-empty: "A.b" gives "A" and
        // "b", "A.b.c" gives "A" and "b.c", while ".b" and "A." are refused.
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

// Checks in both directions: each record of PerkEffects must have an object in the file, and each
// key in the file must belong to a record. `out` may be partly filled when this returns false.
bool ReadPerkWiring(const Json& j, const std::string& file, PerkEffects& out, ContentProblems& problems) {
    Reader r(file, problems);
    if (!r.Object(j, "")) return false;
    std::set<std::string> records;
    out.VisitRecords([&](const char* name, auto& record) {
        // Noted before the early return below, so a record with a bad object is not also called
        // unknown in the last loop.
        records.insert(name);
        const Json* obj = r.Field(j, "", name, true);
        if (!obj || !r.Object(*obj, name)) return;
        WiringVisitor v(r, *obj, name);
        record.Visit(v);
        v.CheckNoStrangers();
    });
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!records.count(it.key())) r.Fail(it.key(), "is no effect record");
    return r.ok();
}

bool ReadPerkWiring(const Json& j, const std::string& file, PerkEffects& out, std::string* error) {
    ContentProblems problems;
    const bool ok = ReadPerkWiring(j, file, out, problems);
    if (!ok && error) *error = problems.First();
    return ok;
}

bool LoadPerkContent(ContentProblems& problems) {
    const size_t before = problems.size();
    std::string error;
    Json catalogueJson, wiringJson;
    if (!Resources::ReadJson(kPerkCatalogueFile, catalogueJson, &error)) {
        problems.Add(error);
    } else if (auto catalogue = std::make_shared<Perks>();
               ReadPerkCatalogue(catalogueJson, Resources::ContentPath(kPerkCatalogueFile), *catalogue, problems)) {
        // Put comes before ResetInstance so that the new catalogue is already in place when the
        // old instance is let go. The wiring checks further down rely on it.
        Resources::Put<Perks>("Perks", catalogue);
        Perks::ResetInstance();
    }
    const bool catalogueRead = problems.size() == before;
    // Read even if the catalogue failed, so a missing or unparsable wiring file shows up in the
    // same run.
    if (!Resources::ReadJson(kPerkWiringFile, wiringJson, &error)) {
        problems.Add(error);
        return false;
    }
    // The wiring names values of the catalogue's perks: it can be checked only against a sound one.
    if (!catalogueRead) return false;
    auto wiring = std::make_shared<PerkEffects>();
    if (!ReadPerkWiring(wiringJson, Resources::ContentPath(kPerkWiringFile), *wiring, problems)) return false;
    // Reached only with wiring that passed every check, so a failed reload leaves the earlier
    // wiring in place.
    Wiring() = std::move(wiring);
    return true;
}

bool LoadPerkContent(std::string* error) {
    ContentProblems problems;
    const bool ok = LoadPerkContent(problems);
    if (!ok && error) *error = problems.First();
    return ok;
}

// Null before the first successful load. The caller shares ownership, so a pointer it holds stays
// valid when a later load swaps the wiring.
std::shared_ptr<const PerkEffects> LoadedPerkWiring() { return Wiring(); }

// The hook nlohmann::json calls to convert JSON into a Perks. It has no return value to signal
// failure, so the first problem is thrown; the file name given here serves only as the prefix of
// that message.
void from_json(const Json& j, Perks& out) {
    std::string error;
    if (!ReadPerkCatalogue(j, "Perks.json", out, &error)) throw std::runtime_error(error);
}

}  // namespace tl
