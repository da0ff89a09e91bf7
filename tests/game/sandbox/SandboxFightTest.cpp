// Weapons as a table of sandbox fights on the whole game's content, headless and seeded: each
// row names the weapons (with perks), the enemies and the board loop, and what the fight must
// show: its outcome, the damage of every hit of one weapon (there is no crit chance without
// perks or talents), how many hits it took at least and at most, and how long it may last.
// Add a row for every weapon and upgrade.
#include <gtest/gtest.h>
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/hero/PlayerController.h"
#include "game/sandbox/FightSandbox.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {
namespace {

using Outcome = FightResult::Outcome;

class SandboxFightTest : public GameTest {
protected:
    FightSetup Staged(const char* weapons, const char* enemies, int loop = 0) {
        FightSetup setup;
        std::string error;
        EXPECT_TRUE(ParseWeaponList(weapons, setup.weapons, &error)) << error;
        EXPECT_TRUE(ParseEnemyList(enemies, setup.enemies, &error)) << error;
        setup.loop = loop;
        EXPECT_TRUE(CheckFightSetup(setup, &error)) << error;
        return setup;
    }
    // Stages the fight and plays it to its end (or the time limit).
    FightResult Fight(const FightSetup& setup) {
        FightSandbox* sandbox = StageFight(*SceneManager::GetActiveScene(), setup);
        const int frames = static_cast<int>(setup.timeLimit * 60) + 120;
        EXPECT_TRUE(FramesUntil([&] { return sandbox->Finished(); }, frames));
        FightResult r = sandbox->result;
        GameObject::Destroy(sandbox->gameObject());  // the arena, the hero and the enemies with it
        Frames(2);
        return r;
    }
};

struct FightRow {
    const char* weapons;
    const char* enemies;
    int loop;
    Outcome outcome;
    const char* weapon;  // the weapon whose hits are checked
    float damagePerHit;  // of every one of its hits
    int minHits, maxHits;
    float maxTime;       // s of game time
    bool damageOverTime; // some damage came from ticks
};

const FightRow kFights[] = {
    // weapons                      enemies        loop outcome        weapon      dmg  hits    time  dot
    {"Rock",                        "Walker",        0, Outcome::Won,  "Rock",      1,  3, 3,   4,   false},
    {"Rock",                        "Walker",        4, Outcome::Won,  "Rock",      1,  7, 7,   9,   false},  // 3 x 2.2 health
    {"Rock",                        "Elite*2",       3, Outcome::Lost, "Rock",      1,  1, 40,  60,  false},
    {"Rock+ExtraDMG_I",             "Walker",        0, Outcome::Won,  "Rock",      0,  1, 3,   4,   false},
    {"Spear",                       "Walker",        0, Outcome::Won,  "Spear",     8,  1, 1,   2,   false},
    {"Spear+SpearDamage",           "Walker*2",      0, Outcome::Won,  "Spear",     16, 2, 2,   4,   false},
    {"Spear+SpearPierce",           "Walker*3",      0, Outcome::Won,  "Spear",     8,  3, 3,   6,   false},
    {"Shuriken",                    "Walker",        0, Outcome::Won,  "Shuriken",  1,  3, 3,   4,   false},
    {"BlowPipe",                    "Walker",        0, Outcome::Won,  "BlowPipe",  3,  1, 1,   2,   false},
    {"BlowPipe+BlowPipePoison",     "Walker*2",      4, Outcome::Won,  "BlowPipe",  3,  2, 4,   10,  true},
    {"Rock,Spear",                  "Walker*3,Archer", 0, Outcome::Won, "Spear",    8,  1, 6,   20,  false},
    {"Boomerang",                   "Walker*3,Archer", 0, Outcome::Won, "Boomerang", 6, 4, 8,  15,  false},
    {"Boomerang+BoomerangDamage",   "Walker*2",      4, Outcome::Won,  "Boomerang", 12, 2, 2,   4,   false},  // a throw strikes both
    {"Boomerang+BoomerangKnockback", "Walker*2",     4, Outcome::Won,  "Boomerang", 6,  4, 6,   10,  false},
    {"Boomerang+BoomerangHoming",   "Walker*3",      0, Outcome::Won,  "Boomerang", 6,  3, 4,   8,   false},
    {"Ravens",                      "Archer",        0, Outcome::Won,  "Ravens",    3,  1, 1,   6,   false},  // plain pecks
    {"Ravens",                      "Walker*2",      0, Outcome::Won,  "Ravens",    3,  2, 2,   12,  false},  // one dive each 3 s
    {"Axe",                         "Walker",        0, Outcome::Won,  "Axe",       1,  3, 3,   8,   false},
    {"Axe",                         "Walker*3",      0, Outcome::Won,  "Axe",       1,  9, 9,   10,  false},  // a blade sweeps them all
    {"Axe+ExtraDMG_I",              "Walker",        0, Outcome::Won,  "Axe",       0,  1, 3,   8,   false},
    {"BallAndChain",                "Walker*3",      0, Outcome::Won,  "BallAndChain", 2, 6, 6, 10,  false},  // each landing strikes around it
    {"Daggers",                     "Walker",        0, Outcome::Won,  "Daggers",   1,  3, 3,   6,   false},
    {"DashSlice",                   "Walker",        0, Outcome::Won,  "DashSlice", 2,  2, 2,   6,   false},
    {"DashSlice",                   "Archer",        0, Outcome::Won,  "DashSlice", 2,  2, 2,   8,   false},
    // The swinging weapons wait for the walkers to come into reach.
    {"Club",                        "Walker",        0, Outcome::Won,  "Club",      3,  1, 1,   4,   false},
    {"Club+ClubDamage",             "Walker",        4, Outcome::Won,  "Club",      6,  2, 2,   6,   false},  // 6.6 health
    {"Club+ClubStun",               "Walker*3",      2, Outcome::Won,  "Club",      3,  6, 12,  20,  false},
    {"BoneClub",                    "Walker",        4, Outcome::Won,  "BoneClub",  5,  2, 2,   6,   false},
    {"BoneClub+BoneClubDamage",     "Walker",        4, Outcome::Won,  "BoneClub",  10, 1, 1,   4,   false},
    {"BoneClub+BoneClubKnockback",  "Walker*2",      0, Outcome::Won,  "BoneClub",  5,  2, 2,   12,  false},
    {"Sword",                       "Walker*3,Jumper", 2, Outcome::Won, "Sword",    3,  6, 14,  20,  false},
    {"MagicSword",                  "Walker",        0, Outcome::Won,  "MagicSword", 2, 2, 2,   4,   false},  // the swing, then its wave
    {"MagicSword",                  "Walker*3,Jumper", 2, Outcome::Won, "MagicSword", 2, 6, 20, 20, false},
};

TEST_F(SandboxFightTest, EachWeaponFightsAsItsRowSays) {
    for (const FightRow& row : kFights) {
        SCOPED_TRACE(std::string(row.weapons) + " vs " + row.enemies + " loop " + std::to_string(row.loop));
        Random::InitState(7);
        const FightSetup setup = Staged(row.weapons, row.enemies, row.loop);
        const FightResult r = Fight(setup);
        SCOPED_TRACE(r.Line());
        EXPECT_EQ(r.outcome, row.outcome);
        EXPECT_LE(r.time, row.maxTime);
        // The hero holds what was named and nothing else (no rock of a board run).
        ASSERT_EQ(r.weapons.size(), setup.weapons.size());
        for (size_t i = 0; i < setup.weapons.size(); ++i) EXPECT_EQ(r.weapons[i].name, setup.weapons[i].name);
        const WeaponTally* w = r.Weapon(row.weapon);
        ASSERT_NE(w, nullptr);
        EXPECT_GE(w->hits, row.minHits);
        EXPECT_LE(w->hits, row.maxHits);
        EXPECT_EQ(w->crits, 0);
        if (row.damagePerHit > 0) {
            EXPECT_FLOAT_EQ(w->damage, row.damagePerHit * static_cast<float>(w->hits));
        }
        EXPECT_EQ(r.other.damage > 0, row.damageOverTime);
        if (row.outcome == Outcome::Won) {
            EXPECT_EQ(r.enemiesKilled, r.enemies);
            EXPECT_GE(r.enemies, static_cast<int>(setup.enemies.size()));
        }
        if (row.outcome == Outcome::Lost) {
            EXPECT_EQ(r.heroHealth, 0.f);
        }
    }
}

TEST_F(SandboxFightTest, APerkMultiplierRaisesEveryHit) {
    Random::InitState(3);
    const FightResult plain = Fight(Staged("Rock", "Walker"));
    const FightResult strong = Fight(Staged("Rock+ExtraDMG_I+ExtraDMG_I", "Walker"));
    ASSERT_GT(plain.weapons[0].hits, 0);
    ASSERT_GT(strong.weapons[0].hits, 0);
    const float perHit = strong.weapons[0].damage / static_cast<float>(strong.weapons[0].hits);
    EXPECT_GT(perHit, plain.weapons[0].damage / static_cast<float>(plain.weapons[0].hits));
    EXPECT_LE(strong.time, plain.time);
}

TEST_F(SandboxFightTest, AFightThatCannotEndIsCalledUndecided) {
    FightSetup setup = Staged("Rock", "Walker");
    setup.timeLimit = 0.5f;
    const FightResult r = Fight(setup);
    EXPECT_EQ(r.outcome, Outcome::Undecided);
    EXPECT_NEAR(r.time, 0.5f, 0.05f);
    EXPECT_NE(r.Line().find("Fight undecided in 0.5"), std::string::npos) << r.Line();
}

TEST_F(SandboxFightTest, BadListsAndUnknownNamesSayWhichOne) {
    const struct {
        const char* weapons;
        const char* enemies;
        const char* says;
    } cases[] = {
        {"Spear,", "Walker", "Bad weapon in --fight: ''"},
        {"Spear+", "Walker", "Bad perk in --fight: 'Spear+'"},
        {"Sp ear", "Walker", "Bad weapon in --fight: 'Sp ear'"},
        {"Spear", "Walker*0", "Bad enemy in --enemies: 'Walker*0'"},
        {"Spear", "Walker*201", "Bad enemy in --enemies: 'Walker*201'"},
        {"Spear", "Walker*x", "Bad enemy in --enemies: 'Walker*x'"},
        {"Sword9", "Walker", "Unknown weapon: Sword9 (weapons: Rock, Spear"},
        {"SpearProjectile", "Walker", "Unknown weapon: SpearProjectile"},  // a template, not a weapon
        {"Spear+HardDarts", "Walker", "Unknown perk: HardDarts (after Spear)"},
        {"Spear", "Walker,Goblin", "Unknown enemy kind: Goblin"},
    };
    for (const auto& c : cases) {
        FightSetup setup;
        std::string error;
        const bool ok = ParseWeaponList(c.weapons, setup.weapons, &error) && ParseEnemyList(c.enemies, setup.enemies, &error) &&
                        CheckFightSetup(setup, &error);
        EXPECT_FALSE(ok) << c.weapons << " / " << c.enemies;
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    FightSetup setup;
    ASSERT_TRUE(ParseWeaponList("Spear+SpearPierce+SpearPierce,Rock", setup.weapons, nullptr));
    ASSERT_EQ(setup.weapons.size(), 2u);
    EXPECT_EQ(setup.weapons[0].perks, (std::vector<std::string>{"SpearPierce", "SpearPierce"}));
    ASSERT_TRUE(ParseEnemyList("Walker*2,Archer", setup.enemies, nullptr));
    EXPECT_EQ(setup.enemies, (std::vector<std::string>{"Walker", "Walker", "Archer"}));
}

}  // namespace
}  // namespace tl::test
