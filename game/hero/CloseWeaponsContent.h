#pragma once
// The tuning of the axe, the ball and chain, the daggers and the dash slice, read from
// content/weapons/{Axe,BallAndChain,Daggers,DashSlice}.json, and their templates
// "Weapons/Axe", "Weapons/BallAndChain", "Weapons/Daggers", "Weapons/DashSlice", each with its
// own model built in code. None has a perk identity: a hero gets them by template name.
// "Props/SliceableCrate" is a crate the knife can cut.
#include <nlohmann/json.hpp>
#include "engine/core/Curve.h"

namespace tl {

class ContentNode;
class ContentProblems;

struct CloseWeaponTuning {
    float baseDamage = 1;
    float attackTimeBetween = 2;  // not read for the axe: it keeps no clock
    bool dualWield = false;       // optional in every file
    float range = 3;        // axe, dash slice: reach; ball and chain: impact radius
    float swipeAngle = 45;  // axe
    float rpm = 1;          // axe
    float throwRange = 6;   // ball and chain
    Curve throwOutHeightCurve = Curve({{0, 0}, {0.5f, 1}, {1, 0}});  // ball and chain, optional
    float width = 3, length = 3;  // daggers
    float dashSpeed = 10;         // dash slice
};
struct AxeTuning : CloseWeaponTuning {
    static constexpr const char* kAsset = "weapons/Axe";
};
struct BallAndChainTuning : CloseWeaponTuning {
    static constexpr const char* kAsset = "weapons/BallAndChain";
};
struct DaggersTuning : CloseWeaponTuning {
    static constexpr const char* kAsset = "weapons/Daggers";
};
struct DashSliceTuning : CloseWeaponTuning {
    static constexpr const char* kAsset = "weapons/DashSlice";
};
// Each reads the fields its weapon uses.
void ReadAxeTuning(const ContentNode& node, AxeTuning& out);
void ReadBallAndChainTuning(const ContentNode& node, BallAndChainTuning& out);
void ReadDaggersTuning(const ContentNode& node, DaggersTuning& out);
void ReadDashSliceTuning(const ContentNode& node, DashSliceTuning& out);
void from_json(const nlohmann::json& j, AxeTuning& out);
void from_json(const nlohmann::json& j, BallAndChainTuning& out);
void from_json(const nlohmann::json& j, DaggersTuning& out);
void from_json(const nlohmann::json& j, DashSliceTuning& out);

void RegisterCloseWeaponTemplates();
// Reads and checks the four files and caches them when all read.
void CheckCloseWeaponContent(ContentProblems& problems);

}  // namespace tl
