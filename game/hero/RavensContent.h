#pragma once
// The ravens' tuning, read from content/weapons/Ravens.json, and their templates,
// "Weapons/Ravens" (the weapon) and "Weapons/Raven" (a black bird with a yellow beak whose
// wings flap by content/anim/Raven.json, faster when it dives; a storm raven is purple).
// Every field may be left out (the raven's own defaults stand); what is there is checked.
#include <nlohmann/json.hpp>

namespace tl {

class ContentNode;
class ContentProblems;
class ProjectileRaven;

struct RavensTuning {
    static constexpr const char* kAsset = "weapons/Ravens";
    bool isRavenStorm = false;
    float timeBetweenAttacks = 3;
    float damage = 3, stormDamage = 3;
    float idleHeight = 2, attackHeight = 1;
    float attackMoveSpeed = 15, returnMoveSpeed = 10;
    float idleRotateSpeed = 4, stormRotateSpeed = 1;
    float idleCircleSize = 0.75f, stormCircleSize = 1.5f;
    float idleAnimSpeed = 1, stormAnimSpeed = 2, returnAnimSpeed = 1.5f, attackAnimSpeed = 2;
    float touchRadius = 0.5f;  // a storm raven's touch
    void ApplyTo(ProjectileRaven& raven) const;
};
void ReadRavensTuning(const ContentNode& node, RavensTuning& out);
void from_json(const nlohmann::json& j, RavensTuning& out);

void RegisterRavensTemplates();
// Reads and checks the file; caches it when it reads.
void CheckRavensContent(ContentProblems& problems);

}  // namespace tl
