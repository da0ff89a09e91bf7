#pragma once
// The fighting hero's and the rock's tuning, read from content/hero/PlayerController.json and
// content/weapons/{Rock,Spear,Shuriken,BlowPipe}.json, and the templates built from them: "Hero/Player",
// "Weapons/Rock", "Weapons/RockProjectile", "Weapons/RockShard", "Weapons/Spear",
// "Weapons/SpearProjectile", "Weapons/Shuriken", "Weapons/ShurikenProjectile",
// "Weapons/BlowPipe", "Weapons/BlowPipeDart". Every value something divides
// by or flies with must be positive. Which weapons a hero can be given is the weapon catalogue's
// list (content/assets/PlayerWeaponAssets.json).
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

namespace tl {

class ContentNode;
class ContentProblems;

struct ProjectileTuning {
    float moveSpeed = 12;
    float range = 0.5f;
    float flyDist = 5;
    float damage = 1;  // shards only
};

struct RockTuning {
    static constexpr const char* kAsset = "weapons/Rock";
    float baseDamage = 1;
    float attackTimeBetween = 1;
    ProjectileTuning projectile;
    ProjectileTuning shard;
};
void ReadRockTuning(const ContentNode& node, RockTuning& out);
void from_json(const nlohmann::json& j, RockTuning& out);

// A weapon thrown at the nearest enemy, read from content/weapons/<Weapon>.json. The projectile's
// width and length are the spear's box; bounces are the shuriken's.
struct ThrowTuning {
    static constexpr const char* kSpearAsset = "weapons/Spear";
    static constexpr const char* kShurikenAsset = "weapons/Shuriken";
    static constexpr const char* kBlowPipeAsset = "weapons/BlowPipe";
    float baseDamage = 1;
    float attackTimeBetween = 1;
    int bounces = 0;
    ProjectileTuning projectile;
    float width = 1;
    float length = 2;
};
void ReadThrowTuning(const ContentNode& node, ThrowTuning& out);
void from_json(const nlohmann::json& j, ThrowTuning& out);

struct HeroTuning {
    static constexpr const char* kAsset = "hero/PlayerController";
    float moveSpeed = 5;
    float colliderRadius = 0.5f;
    float colliderHeight = 2;  // from the floor up
    std::vector<std::string> startWeapons;  // perk identities the template carries
};
void ReadHeroTuning(const ContentNode& node, HeroTuning& out);
void from_json(const nlohmann::json& j, HeroTuning& out);

// The template of the weapon with that perk identity when the weapon catalogue lists it; ""
// (and a warning once per identity) otherwise.
std::string WeaponTemplateFor(const std::string& perkId);

// Registers the hero's and the rock's templates (they read their tuning when copied).
void RegisterHeroTemplates();
// Reads and checks the two files (after the weapon catalogue) and caches what reads.
void CheckHeroContent(ContentProblems& problems);

}  // namespace tl
