#pragma once
// The swinging weapons' tuning, read from content/weapons/{Club,BoneClub,Sword,MagicSword}.json,
// and their templates: "Weapons/Club", "Weapons/BoneClub", "Weapons/Sword",
// "Weapons/MagicSword" and the magic sword's wave "Weapons/MagicSwordWave", each with its own
// hand models built in code. A bad value is one problem naming the file and the field.
#include <nlohmann/json_fwd.hpp>

namespace tl {

class ContentNode;
class ContentProblems;

struct MeleeTuning {
    static constexpr const char* kClubAsset = "weapons/Club";
    static constexpr const char* kBoneClubAsset = "weapons/BoneClub";
    static constexpr const char* kSwordAsset = "weapons/Sword";
    static constexpr const char* kMagicSwordAsset = "weapons/MagicSword";
    float baseDamage = 1;
    float attackTimeBetween = 2;
    float range = 3;
    float swipeAngle = 45;
    bool dualWield = false;
    float waveSpeed = 8;  // the magic sword's wave, units per second
};
void ReadMeleeTuning(const ContentNode& node, MeleeTuning& out);
void from_json(const nlohmann::json& j, MeleeTuning& out);

void RegisterMeleeTemplates();
// Reads and checks the four files and caches what reads (only when all of them do).
void CheckMeleeContent(ContentProblems& problems);

}  // namespace tl
