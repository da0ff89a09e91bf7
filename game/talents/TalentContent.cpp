/*
 * Turns the two talent JSON files into a checked catalogue and a checked wiring, gathering
 * problems in a shared list instead of stopping at the first. Each reader compares the problem
 * count before and after its work, so problems already in the list do not make it fail.
 * LoadTalentContent runs the steps in order: drop the old wiring, read and install the catalogue,
 * then read the wiring against that catalogue and publish it. If the wiring fails, the new
 * catalogue stays installed and LoadedTalentWiring gives null. from_json uses the same catalogue
 * reader but throws.
 */
#include "game/talents/TalentContent.h"

#include <set>
#include <stdexcept>
#include "engine/core/ContentReader.h"
#include "engine/scene/Resources.h"
#include "game/talents/PlayerTalentCards.h"
#include "game/talents/TalentCardIds.h"
#include "game/talents/TalentCards.h"

namespace tl {

namespace {

// An enumeration by name: names[i] is the value first + i. Absent keeps `out`.
template <typename E, size_t N>
void ReadEnum(const ContentNode& node, const char* key, E& out, const char* const (&names)[N], int first = 0,
              bool required = false) {
    if (!node.Has(key)) {
        if (required) node.Fail(key, "missing");
        return;
    }
    std::string text;
    if (!node.Read(key, text)) return;
    // The position in the list gives the number. For displayType, which starts at -1, "None" is
    // -1, "Value" 0 and "PercentAdded" 2. The match is exact, including case.
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(first + static_cast<int>(i));
            return;
        }
    std::string list;
    for (size_t i = 0; i < N; ++i) list += (i ? ", " : "") + std::string(names[i]);
    node.Fail(key, "expected one of " + list);
}

// The order must follow TalentCardRarity, and kStats must follow TalentStat: ReadEnum casts the
// position, so a swapped name would silently load as another value.
constexpr const char* kRarities[] = {"Common", "Rare", "Epic"};
constexpr const char* kStats[] = {"Health", "Damage", "AttackSpeed", "Crit", "MoveSpeed", "Regen"};
constexpr const char* kIncrease[] = {"Multiply", "Power", "MultiplyAndPower"};
constexpr const char* kDisplay[] = {"None", "Value", "Amount", "PercentAdded", "PercentRemoved", "Percent", "Time",
                                    "TimeCumulative"};
constexpr Limits<float> kValueRange{-100000.f, 100000.f};

void ReadCardValue(const ContentNode& node, ValueData& v) {
    if (!node.IsObject()) return;
    // The emptiness check runs only after a successful read, so a name that could not be read is
    // not also called empty.
    if (node.Read("valueName", v.valueName) && v.valueName.empty()) node.Fail("valueName", "must not be empty");
    node.Optional("displayName", v.displayName);
    node.Optional("startValue", v.startValue, kValueRange);
    node.Optional("valueIncreasePrLevel", v.valueIncreasePrLevel, kValueRange);
    ReadEnum(node, "increaseType", v.increaseType, kIncrease);
    node.Optional("valueMultiplierPrLevel", v.valueMultiplierPrLevel, kValueRange);
    node.Optional("valuePowPrLevel", v.valuePowPrLevel, kValueRange);
    ReadEnum(node, "displayType", v.displayType, kDisplay, -1);
}

// True when the card's id read well and is a known card id.
bool ReadCard(const ContentNode& node, TalentCardAsset& card) {
    if (!node.IsObject()) return false;
    const size_t before = node.ProblemCount();
    if (node.Read("talentCardId", card.talentCardId) && !TalentCardIds::IsKnown(card.talentCardId))
        node.Fail("talentCardId", "\"" + card.talentCardId + "\" is no known talent card id");
    // Measured before the other fields are read, so a bad maxLevel, for example, does not make the
    // id count as unread.
    const bool idRead = node.ProblemCount() == before;
    node.Read("displayName", card.displayName);
    ReadEnum(node, "icon", card.icon, kStats, 0, true);
    ReadEnum(node, "rarity", card.rarity, kRarities, 0, true);
    node.Optional("description", card.description);
    // Every shipped card can be pulled at least once: a card that never can would sit locked
    // on the screen for good.
    node.Read("maxLevel", card.maxLevel, Limits{1, 100});
    std::set<std::string> names;
    for (const ContentNode& value : node.List("values", Limits<size_t>{1, 8})) {
        ValueData v;
        // Only a value read without problems enters the duplicate check; otherwise two values with
        // unreadable names would be reported as twins too. The set belongs to one card, so two
        // cards may both have a "chance".
        const size_t mark = node.ProblemCount();
        ReadCardValue(value, v);
        if (node.ProblemCount() == mark && !names.insert(v.valueName).second)
            value.Fail("valueName", "\"" + v.valueName + "\" appears twice");
        // Faulty values are kept as well; the recorded problem makes ReadTalentCatalogue reject
        // the whole catalogue.
        card.values.push_back(std::move(v));
    }
    return idRead;
}

// Fills one record's inputs and checks that each names a value of a catalogue card.
class WiringReader {
public:
    // Keeps references, so the record and the catalogue must outlive the reader.
    WiringReader(const ContentNode& record, const TalentCards& catalogue) : record_(record), catalogue_(catalogue) {}

    // Called by the record's Visit, once per input, with the input's key and the list to fill.
    void operator()(const char* key, TalentCardValueList& out) {
        // Noted before the entries are read, so an input with bad entries is not reported as a
        // stranger as well.
        seen_.insert(key);
        out.clear();
        for (const ContentNode& entry : record_.List(key, Limits<size_t>{0, 32})) {
            std::string text;
            if (!entry.Get(text)) continue;
            const size_t dot = text.find('.');
            // Splits at the first dot: "Rare_Crit.chance" has it at 9 and gives "Rare_Crit" and
            // "chance". A text with no dot, ".chance" and "Rare_Crit." are refused, since one half
            // would be missing.
            if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
                entry.Fail("expected \"Card.value\"");
                continue;
            }
            TalentCardValueId id{text.substr(0, dot), text.substr(dot + 1)};
            const TalentCardAsset* card = catalogue_.GetTalentCardAsset(id.name);
            if (!card) entry.Fail("names no talent card \"" + id.name + "\"");
            else if (!card->GetValue(id.valueName)) entry.Fail(id.name + " has no value \"" + id.valueName + "\"");
            out.push_back(std::move(id));
        }
    }
    // Finds misspelled inputs, which Visit would pass over because it asks just for the names it
    // knows. Run it after Visit: before that seen_ is empty and every key would be reported.
    void CheckNoStrangers() const {
        const nlohmann::json& obj = *record_.value();
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!seen_.count(it.key())) record_.Fail(it.key().c_str(), "is no input of this record");
    }

private:
    const ContentNode& record_;
    const TalentCards& catalogue_;
    std::set<std::string> seen_;
};

// Returns a reference so that LoadTalentContent can clear and replace the shared pointer; whoever
// holds a copy keeps the old wiring alive.
std::shared_ptr<const TalentEffects>& Wiring() {
    static std::shared_ptr<const TalentEffects> wiring;
    return wiring;
}

}  // namespace

// Cards are appended to out, so pass a catalogue without cards. On false, out may be partly filled
// and must not be used.
bool ReadTalentCatalogue(const nlohmann::json& j, const std::string& file, TalentCards& out, ContentProblems& problems) {
    const size_t before = problems.size();
    const ContentNode root = ContentNode::Root(j, file, problems);
    if (!root.IsObject()) return false;
    root.Read("startCost", out.startCost, Limits{0, 1000000});
    // A new TalentCards starts with the default stages; without this the file's stages would be
    // added behind them.
    out.costStages.clear();
    for (const ContentNode& stage : root.List("costStages", Limits<size_t>{0, 32})) {
        TalentPullStage s;
        if (!stage.IsObject()) continue;
        stage.Read("value", s.value, Limits{0, 1000000});
        stage.Read("count", s.count, Limits{1, 1000});
        out.costStages.push_back(s);
    }
    root.Read("tailIncrease", out.tailIncrease, Limits{0, 1000000});

    std::set<std::string> known;
    bool everyIdRead = true;
    const std::vector<ContentNode> cards = root.List("talentCards", Limits<size_t>{1, 256});
    // With no cards read, the check below would report every known card as missing on top of the
    // real problem.
    everyIdRead = !cards.empty();
    for (const ContentNode& node : cards) {
        TalentCardAsset card;
        const bool idRead = ReadCard(node, card);
        // A twice id has usually replaced another card's: that card is not reported missing too.
        const bool unique = idRead && known.insert(card.talentCardId).second;
        if (idRead && !unique) node.Fail("talentCardId", "\"" + card.talentCardId + "\" appears twice");
        everyIdRead &= unique;
        out.talentCards.push_back(std::move(card));
    }
    // A misspelled id would otherwise be reported twice: as unknown, and as the missing card it
    // was meant to be.
    if (everyIdRead)
        for (std::string_view id : TalentCardIds::allTalentCardIds)
            if (!known.count(std::string(id))) root.Fail("talentCards", "missing the card \"" + std::string(id) + "\"");
    const bool ok = problems.size() == before;
    // A rejected catalogue stays in file order.
    if (ok) out.OnValueChanged();
    return ok;
}

bool ReadTalentWiring(const nlohmann::json& j, const std::string& file, const TalentCards& catalogue,
                      TalentEffects& out, ContentProblems& problems) {
    const size_t before = problems.size();
    const ContentNode root = ContentNode::Root(j, file, problems);
    if (!root.IsObject()) return false;
    std::set<std::string> records;
    // Generic because the records differ in type. A record that does not exist is skipped and
    // keeps its defaults, but its name is still noted.
    auto readRecord = [&](const char* name, auto& record) {
        records.insert(name);
        const ContentNode node = root.Object(name);
        if (!node.exists()) return;
        WiringReader reader(node, catalogue);
        record.Visit(reader);
        reader.CheckNoStrangers();
    };
    out.Visit(readRecord);
    // Has to follow out.Visit, which fills records; a key that no record claimed is a problem.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!records.count(it.key())) root.Fail(it.key().c_str(), "is no talent record");
    return problems.size() == before;
}

bool LoadTalentContent(ContentProblems& problems) {
    // Cleared first, so that a failed load cannot leave the wiring of an earlier one in use with
    // another catalogue.
    Wiring().reset();
    nlohmann::json catalogueJson;
    std::string error;
    if (!Resources::ReadJson(kTalentCatalogueFile, catalogueJson, &error)) {
        problems.Add(error);
        return false;
    }
    auto catalogue = std::make_shared<TalentCards>();
    if (!ReadTalentCatalogue(catalogueJson, Resources::ContentPath(kTalentCatalogueFile), *catalogue, problems))
        return false;
    // Reached only with a sound catalogue; until here a failure leaves the installed asset
    // untouched. The asset is put in place before the singleton is reset, so that the next lookup
    // can find the new one.
    Resources::Put<TalentCards>("TalentCards", catalogue);
    TalentCards::ResetInstance();

    nlohmann::json wiringJson;
    if (!Resources::ReadJson(kTalentWiringFile, wiringJson, &error)) {
        problems.Add(error);
        return false;
    }
    auto wiring = std::make_shared<TalentEffects>();
    if (!ReadTalentWiring(wiringJson, Resources::ContentPath(kTalentWiringFile), *catalogue, *wiring, problems))
        return false;
    // Published last, once every reference in it has been checked.
    Wiring() = std::move(wiring);
    return true;
}

// Null after a failed load too, so callers have to check.
std::shared_ptr<const TalentEffects> LoadedTalentWiring() { return Wiring(); }

void from_json(const nlohmann::json& j, TalentCards& out) {
    ContentProblems problems;
    // The JSON carries no path, so a fixed file name labels the problems.
    if (!ReadTalentCatalogue(j, "TalentCards.json", out, problems)) throw std::runtime_error(problems.First());
}

}  // namespace tl
