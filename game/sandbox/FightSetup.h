#pragma once
// What a sandbox fight is made of, as a designer writes it on the command line:
//   weapons  "Spear,BlowPipe+BlowPipePoison+BlowPipeDamage": weapon templates by the name after
//            "Weapons/" (listed in content/assets/PlayerWeaponAssets.json), each followed by
//            the perks to take ("+PerkId"; a perk named twice is taken a level higher). A perk
//            applies to the whole run, whichever weapon it is written after.
//   enemies  "Walker,Archer*3": enemy kinds (content/enemies), "*N" for N of one kind.
#include <string>
#include <vector>

namespace tl {

struct WeaponPick {
    std::string name;                // "Spear": the template "Weapons/Spear"
    std::vector<std::string> perks;  // perk ids taken with it, in order
};

struct FightSetup {
    static constexpr int kMaxEnemies = 200;
    static constexpr const char* kDefaultEnemy = "Walker";  // a regular enemy

    std::vector<WeaponPick> weapons;  // at least one
    std::vector<std::string> enemies; // kinds, one entry per enemy (1..kMaxEnemies)
    int loop = 0;                     // board loops completed (0..100): enemies grow with them
    float timeLimit = 300;            // s of game time before the fight is called undecided (> 0)

    std::string WeaponTemplate(size_t i) const { return "Weapons/" + weapons[i].name; }
};

// The two lists' grammar alone (no content is consulted): false with one line naming the bad
// piece in `error`.
bool ParseWeaponList(const std::string& text, std::vector<WeaponPick>& out, std::string* error);
bool ParseEnemyList(const std::string& text, std::vector<std::string>& out, std::string* error);

// Checks every name against the loaded content: weapons in the weapon catalogue, perks in the
// perk catalogue, enemy kinds registered as templates. False with one line naming the first
// unknown name.
bool CheckFightSetup(const FightSetup& setup, std::string* error);

}  // namespace tl
