#pragma once
// The boomerang's tuning, read from content/weapons/Boomerang.json, and its two templates,
// "Weapons/Boomerang" (the weapon) and "Weapons/BoomerangProjectile" (a wooden boomerang that
// spins flat, so it reads from the fight camera as a turning blade).
#include <nlohmann/json.hpp>
#include "engine/core/Curve.h"

namespace tl {

class ContentNode;
class ContentProblems;

struct BoomerangTuning {
    static constexpr const char* kAsset = "weapons/Boomerang";
    float baseDamage = 6;           // before the perk sets it
    float attackTimeBetween = 1.5f;
    float flyDuration = 1.5f;       // s out and back
    float width = 4;                // sideways swing
    float range = 0.5f;             // hit radius
    Curve linearCurve = Curve::Linear(0, 0, 1, 1);  // share of the way out over the flight's half
};
void ReadBoomerangTuning(const ContentNode& node, BoomerangTuning& out);
void from_json(const nlohmann::json& j, BoomerangTuning& out);

void RegisterBoomerangTemplates();
// Reads and checks the file; caches it when it reads.
void CheckBoomerangContent(ContentProblems& problems);

}  // namespace tl
