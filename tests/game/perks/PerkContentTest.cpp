// The shipped perk content: it loads, it keeps the rules the game relies on, a broken file
// stops with one line naming the file and the field, and docs/perks.md matches it.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "PerksFixture.h"
#include "engine/core/ContentReader.h"
#include "game/perks/PerkEffectRecords.h"
#include "game/perks/PerkTable.h"

namespace tl {
namespace {

using Json = nlohmann::json;

class PerkContentTest : public test::PerksTest {
protected:
    // Returns the file's content by value, so a test can damage its copy without touching the file
    // or another case. A failed read is reported but doesn't stop the test.
    static Json Read(const char* file) {
        Json j;
        std::string error;
        EXPECT_TRUE(Resources::ReadJson(file, j, &error)) << error;
        return j;
    }
    // Returns a reference into the catalogue, so writing through it edits the catalogue itself;
    // use it before the perks array is resized. For an unknown id it reports a failure and returns
    // a static dummy, which gives the caller something valid to write to.
    static Json& PerkNamed(Json& catalogue, const std::string& id) {
        for (Json& p : catalogue["perks"])
            if (p["perkId"] == id) return p;
        static Json none;
        ADD_FAILURE() << "no perk " << id;
        return none;
    }
};

TEST_F(PerkContentTest, TheCatalogueHoldsEveryPerkWithTheTypesTheGameExpects) {
    LoadShipped();
    const Perks& c = *Perks::Instance();
    // The equal count and the lookup of each id work together: the lookup finds missing perks, the
    // count finds extra ones.
    EXPECT_EQ(c.perks.size(), PerkIds::allPerkIds.size());
    for (std::string_view id : PerkIds::allPerkIds) EXPECT_NE(Perks::GetPerkAsset(std::string(id)), nullptr) << id;
    for (const char* id : {PerkIds::Rock, PerkIds::Club, PerkIds::Spear, PerkIds::BoneClub, PerkIds::Boomerang,
                           PerkIds::BlowPipe})
        EXPECT_EQ(Perks::GetPerkAsset(id)->perkType, PerkType::Weapon) << id;
    EXPECT_EQ(Perks::GetPerkAsset(PerkIds::DevilDeal)->perkType, PerkType::Negative);
    EXPECT_TRUE(Perks::GetPerkPurchaseCost(PerkRarity::Fine).IsFree());
    // Comparing neighbours is enough to prove the whole order. Rarities compare by their enum
    // order, and ids decide between equals.
    for (size_t i = 1; i < c.perks.size(); ++i) {
        const PerkAsset &a = c.perks[i - 1], &b = c.perks[i];
        EXPECT_TRUE(a.perkRarity < b.perkRarity || (a.perkRarity == b.perkRarity && a.perkId < b.perkId))
            << "sorted by rarity, then id: " << a.perkId << " before " << b.perkId;
    }
    // Tier chains: each later tier needs the one before.
    for (const char* base : {"CritChance", "CritDamage", "DodgeChance", "ExtraDMG", "ExtraHP", "ExtraShield"}) {
        // The whole list is compared, so a tier names its direct predecessor and nothing else:
        // CritChance_III requires CritChance_II but doesn't repeat CritChance_I.
        EXPECT_EQ(Perks::GetPerkAsset(std::string(base) + "_II")->requiredPerks, std::vector<std::string>{std::string(base) + "_I"});
        EXPECT_EQ(Perks::GetPerkAsset(std::string(base) + "_III")->requiredPerks, std::vector<std::string>{std::string(base) + "_II"});
    }
    EXPECT_TRUE(PlayerData::UnlockedPerks::IsPerkUnlocked(PerkIds::Rock)) << "the default unlocked perks";
}

TEST_F(PerkContentTest, EveryShopOffersSomethingFreeAndNoRollOffersTheDevilsDue) {
    LoadShipped();
    SetCoins(0);
    // Offers are drawn at random, so one good draw proves little; 40 rounds, each from reset
    // perks, make a rare bad draw likely to show.
    for (int round = 0; round < 40; ++round) {
        Perks::ResetPerks();
        bool freeGeneral = false, freeWeapon = false;
        for (const Perk& p : Perks::GetPerksToPurchase(3, false)) freeGeneral |= p.asset()->PurchaseCost().IsFree();
        for (const Perk& p : Perks::GetWeaponsPerksToPurchase(3, false)) freeWeapon |= p.asset()->PurchaseCost().IsFree();
        EXPECT_TRUE(freeGeneral && freeWeapon);
        // Even rounds pass true and odd ones false, so both kinds of gift roll get 20 rounds.
        for (const Perk& p : Perks::GetPerksToGift(3, round % 2 == 0)) EXPECT_NE(p.perkId, PerkIds::DevilDeal);
    }
}

TEST_F(PerkContentTest, ABrokenFileNamesTheFileAndTheField) {
    // Each case names the damage, the file it goes into (wiring picks PlayerPerks.json over
    // Perks.json), the edit, and a part of the expected message. Where the edit finds its perk by
    // name, the message leaves out the perk's index, which depends on the catalogue's order.
    const struct {
        const char* what;
        bool wiring;
        std::function<void(Json&)> breakIt;
        const char* message;
    } cases[] = {
        {"unknown id", false, [](Json& j) { j["perks"][0]["perkId"] = "Rocket"; },
         "perks/Perks.json: perks[0].perkId: \"Rocket\" is no known perk id"},
        {"a requirement naming no perk", false,
         [](Json& j) { PerkNamed(j, "CritChance_II")["requiredPerks"][0] = "CritChance_0"; },
         "requiredPerks[0]: names no perk \"CritChance_0\""},
        {"an exclusion naming no perk", false, [](Json& j) { PerkNamed(j, "Hoarder")["excludedPerks"] = {"Miser"}; },
         "excludedPerks[0]: names no perk \"Miser\""},
        {"a perk twice", false, [](Json& j) { j["perks"].push_back(j["perks"][0]); }, "appears twice"},
        {"a perk missing", false, [](Json& j) { j["perks"].erase(0); }, "perks/Perks.json: perks: missing the perk"},
        {"a bad rarity", false, [](Json& j) { j["perks"][2]["perkRarity"] = "Rare"; },
         "perks[2].perkRarity: expected one of Fine, Super, Epic, Legendary"},
        {"a rarity without a price", false, [](Json& j) { j["perkPurchaseCosts"].erase(3); },
         "perkPurchaseCosts: no price for the rarity Legendary"},
        {"a value without a name", false, [](Json& j) { PerkNamed(j, "Lifesteal")["values"][0].erase("valueName"); },
         "values[0].valueName: missing"},
        {"a record reads a value the perk lacks", true,
         [](Json& j) { j["crit"]["critChanceValues"][1] = "CritChance_II.chance2"; },
         "perks/PlayerPerks.json: crit.critChanceValues[1]: CritChance_II has no value \"chance2\""},
        {"a record names no perk", true, [](Json& j) { j["devilDeal"]["maxHpMultiplierValue"] = "Deal.x"; },
         "devilDeal.maxHpMultiplierValue: names no perk \"Deal\""},
        {"an unknown record", true, [](Json& j) { j["magic"] = Json::object(); }, "magic: is no effect record"},
        {"an unknown input", true, [](Json& j) { j["rock"]["spin"] = "Rock.x"; }, "rock.spin: is no input of this record"},
        {"a record missing", true, [](Json& j) { j.erase("spear"); }, "perks/PlayerPerks.json: spear: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are read again for each case, so one case's damage never reaches the next.
        Json catalogue = Read(kPerkCatalogueFile), wiring = Read(kPerkWiringFile);
        c.breakIt(c.wiring ? wiring : catalogue);
        std::string error;
        auto perks = std::make_shared<Perks>();
        bool ok = ReadPerkCatalogue(catalogue, kPerkCatalogueFile, *perks, &error);
        // The wiring refers to perks and their values, as in "CritChance_II.chance2", so it can be
        // checked only against a catalogue that was read. That catalogue is registered and the
        // cached instance reset, or the check would use older perks. When the catalogue itself
        // fails, its error is the one compared below.
        if (ok) {
            Resources::Put<Perks>("Perks", perks);
            Perks::ResetInstance();
            PerkEffects effects;
            ok = ReadPerkWiring(wiring, kPerkWiringFile, effects, &error);
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

// A designer's check lists every fault of a file, each once: a perk that is no object is one
// line, and a perk whose id can't be read does not also make its id "missing" or its
// requirers name "no perk".
TEST_F(PerkContentTest, EveryProblemOfAFileIsListedOnce) {
    Json catalogue = Read(kPerkCatalogueFile);
    // The edits by name come before the one that turns perks[1] into a number: PerkNamed indexes
    // entries by key as it searches, and the JSON library throws when a number is indexed that
    // way.
    PerkNamed(catalogue, "Hoarder")["perkRarity"] = "Rare";
    PerkNamed(catalogue, "Lifesteal")["values"][0]["valueName"] = "";
    catalogue["perks"][0]["perkId"] = "Rocket";  // CritChance_I, which CritChance_II requires
    catalogue["perks"][1] = 7;
    catalogue["perkPurchaseCosts"][0]["cost"][0]["amount"] = -3;
    ContentProblems problems;
    Perks perks;
    EXPECT_FALSE(ReadPerkCatalogue(catalogue, kPerkCatalogueFile, perks, problems));
    const std::vector<std::string> expected = {
        "perks/Perks.json: perks[0].perkId: \"Rocket\" is no known perk id",
        "perks/Perks.json: perks[1]: expected an object",
        "perkRarity: expected one of Fine, Super, Epic, Legendary",
        "values[0].valueName: must not be empty",
        "perks/Perks.json: perkPurchaseCosts[0].cost[0].amount: out of range",
    };
    // Five faults must give exactly five lines. Together with the count of 1 for each expected
    // text, this leaves no room for follow-up complaints, such as CritChance_II requiring an
    // unknown perk.
    ASSERT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems.lines());
    for (const std::string& e : expected)
        EXPECT_EQ(std::count_if(problems.lines().begin(), problems.lines().end(),
                                [&](const std::string& line) { return line.find(e) != std::string::npos; }),
                  1)
            << e;

    // The wiring needs a sound catalogue to be checked against, not the damaged one above.
    LoadShipped();
    Json wiring = Read(kPerkWiringFile);
    wiring["crit"]["critChanceValues"][1] = "CritChance_II.chance2";
    wiring["rock"]["spin"] = "Rock.x";
    wiring["magic"] = Json::object();
    wiring.erase("spear");
    ContentProblems wiringProblems;
    PerkEffects effects;
    EXPECT_FALSE(ReadPerkWiring(wiring, kPerkWiringFile, effects, wiringProblems));
    // One line for each of the four edits: a value the perk lacks, an unknown input, an unknown
    // record and a missing one.
    EXPECT_EQ(wiringProblems.size(), 4u) << ::testing::PrintToString(wiringProblems.lines());
}

TEST_F(PerkContentTest, ThePerkTableInDocsIsUpToDate) {
    LoadShipped();
    std::ifstream file(std::string(TILELOOP_SOURCE_DIR) + "/docs/perks.md");
    std::stringstream committed;
    committed << file.rdbuf();
    // The match is exact, down to spaces and the final line break. If the file can't be opened,
    // the committed text stays empty and the comparison fails too.
    EXPECT_EQ(committed.str(), PerkTableMarkdown(*Perks::Instance()))
        << "docs/perks.md is out of date: run tools/perk_table.sh";
}

}  // namespace
}  // namespace tl
