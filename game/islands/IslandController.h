#pragma once
// One island of the chain, made from an island template: the face of the die it stands for,
// its spawn pips, foliage, end zone and camera pose. The manager prepares it in front of the
// current island, re-makes it when the die is thrown and then lets it rise: the island grows,
// its foliage pops up, a patch comes up on every spawn pip, and the enemies rise there.
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/framework/RoutineHelper.h"
#include "game/islands/DiceSide.h"

namespace tl {

class AnimationController;
class Camera;
class EndZone;
class EnemySpawner;
class GameObject;
class NavSurface;

struct EnemySpawn {
    int spawnPositionIdx = 5;  // 1..9
};

class IslandController : public Component {
public:
    static constexpr float kFoliageGrowSeconds = 1.2f;
    static constexpr float kFoliageStagger = 0.70000005f;  // the last node starts this late
    static constexpr float kFoliageNodeSeconds = 0.5f;
    static constexpr float kEvolvePopupDelay = 0.5f;       // s from the evolution to the die popup
    static constexpr float kEvolveElitePopupDelay = 1.5f;
    static constexpr float kRiseSeconds = 1.3f;            // "SpawnIsland" (1.2 s) and into "Idle"

    // Raised when an island's foliage has started to grow (the level zone icons listen).
    static inline Event<> ChangeLevelZoneUI;

    // --- built from the template ---
    std::string templateName;
    Vec3 playerSpawnPosition{0, kPipHeight, -3};  // island-local
    Ref<EndZone> endZone;
    std::vector<EnemySpawn> spawns;
    Ref<AnimationController> anim;
    Curve foliageSpawnAnimationCurveY, foliageSpawnAnimationCurveXZ, wobbleAnimCurve;
    Ref<GameObject> foliageParent, dieFace_parent, dieFaceSmears_parent;
    Ref<GameObject> islandGround;    // where the spawn patches stand (the island's solid top)
    Ref<NavSurface> surface;         // baked when the island appears
    Ref<Camera> islandCamera;        // the pose that watches this island (disabled camera)
    std::string enemySpawnPatch;     // EnemySpawner template
    int islandDifficulty = 0;        // the pip count of the sides it serves
    DiceSideType type = DiceSideType::EasyCombat;

    // --- state ---
    bool readyToRoll = false;
    int selectedDieFace = 0;  // 1..6, 0 on the first island
    std::vector<Ref<GameObject>> islandFoliage;
    std::vector<Ref<EnemySpawner>> enemySpawnPatches;
    std::vector<Ref<GameObject>> spawnedEnemies;
    bool appeared() const { return appeared_; }

    void PrepareIsland();
    void UpdateDieFaces(bool isBossLevel);
    void RollDice();
    // 0, 1, 6: "DiceEvolve_Normal"; 2, 4: "DiceEvolve_Elite"; 3: "DiceEvolve_Campfire"; then the
    // die popup (0.5 s later, 1.5 s for 2 and 4).
    void EvolveDice(int diceType);
    void ConfirmRoll(bool skipAnim = false);
    void OnTransitionAnimationComplete();
    void UpdateDieFacePosition(int dieFaceToSet = 1);
    // Hides the end zone, bakes the navigation, plays the rise; on the start island
    // `onAppeared` runs at once, otherwise 1.5 s later with the zoom, and at 2.3 s the
    // enemies come up (SpawnEnemies) and `onSpawned` runs.
    void AnimateAppear(std::function<void()> onAppeared = nullptr, bool isStartTile = false,
                       std::function<void()> onSpawned = nullptr);
    // Makes the patches on the spawn pips; once per island (later calls do nothing).
    void SetEnemySpawnPatches();
    static Vec3 GetSpawnPositionFromIDX(int idx) { return PipPosition(idx); }
    // Every patch plays its effect; unless this is a campfire island, an enemy rises on each.
    // Makes the patches first if the rise has not made them yet.
    void SpawnEnemies();
    GameObject* Spawn(const EnemySpawn& spawn);
    void WobbleIsland();
    // Bakes the island's navigation; false when it has no walkable floor.
    bool BuildNavigation();
    void RemoveNavigation();

protected:
    void Awake() override;

private:
    bool patchesMade_ = false;
    bool foliageGrown_ = false;
    bool appeared_ = false;
};

}  // namespace tl
