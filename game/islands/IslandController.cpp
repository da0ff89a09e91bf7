/*
 * Runs one island through its life: its die shows the rolled islands, rolls and evolves, then the
 * island rises, grows its foliage and brings its enemies. AnimateAppear drives the second half: it
 * builds the navigation, starts the rise through ConfirmRoll and, except on the start tile,
 * schedules the camera zoom and the spawning. Delays and tweens run through RoutineHelper with the
 * island as owner. The flags foliageGrown_ and patchesMade_ make their steps run once, however
 * often they are asked for. The rolled side and the difficulty multipliers come from
 * IslandsManager, and much of the code does nothing without it.
 */
#include "game/islands/IslandController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/board/BoardScreens.h"
#include "game/board/CameraMove.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyValues.h"
#include "game/islands/EndZone.h"
#include "game/islands/EnemySpawner.h"
#include "game/islands/IslandContent.h"
#include "game/islands/IslandDieFace.h"
#include "game/islands/IslandsManager.h"

namespace tl {

namespace {

std::vector<IslandDieFace*> FacesOf(const Ref<GameObject>& parent) {
    return parent ? parent->GetComponentsInChildren<IslandDieFace>(true) : std::vector<IslandDieFace*>{};
}
}  // namespace

void IslandController::Awake() {
    // Curves already set are kept. The growth curves overshoot (to 1.25 in height, 1.1 in width)
    // and end at 1, so foliage settles at its own scale. The wobble curve starts and ends at 0,
    // which brings the island back to where it stood.
    if (foliageSpawnAnimationCurveY.Empty())
        foliageSpawnAnimationCurveY = Curve({{0, 0, 0, 3}, {0.6f, 1.25f, 0, 0}, {1, 1, 0, 0}});
    if (foliageSpawnAnimationCurveXZ.Empty())
        foliageSpawnAnimationCurveXZ = Curve({{0, 0, 0, 2.5f}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});
    if (wobbleAnimCurve.Empty()) wobbleAnimCurve = Curve({{0, 0}, {0.25f, 1}, {0.6f, -0.5f}, {1, 0}});
}

void IslandController::PrepareIsland() {
    readyToRoll = true;
    const IslandsManager* m = IslandsManager::IfPresent();
    UpdateDieFaces(m && m->islandIdx == m->maxIslands);
}

void IslandController::UpdateDieFaces(bool isBossLevel) {
    const IslandsManager* m = IslandsManager::IfPresent();
    const auto content = IslandContent::Loaded();
    if (isBossLevel) Log::Error("IS BOSS LEVEL");
    for (const Ref<GameObject>& parent : {dieFace_parent, dieFaceSmears_parent}) {
        const auto faces = FacesOf(parent);
        for (size_t i = 0; i < faces.size() && i < 6; ++i) {
            if (isBossLevel) {
                faces[i]->SetBossLevel();
                continue;
            }
            // Face i shows entry i of the roll, so the order of the faces under their parent
            // matters. A name with no template leaves its face as it was.
            const IslandTemplate* t = m && content ? content->Find(m->rolledIslandsOnDice[i]) : nullptr;
            if (t) faces[i]->SetEyesToSpawn(*t);
        }
    }
}

void IslandController::RollDice() {
    if (anim) anim->CrossFade("DiceRoll", 0.1f);
}

void IslandController::EvolveDice(int diceType) {
    const auto kind = static_cast<DiceSideType>(diceType);
    // Elite and boss share one animation and its own popup delay. The manager is looked up when
    // the delay ends, not now, since it may be gone by then.
    const bool elite = kind == DiceSideType::EliteCombat || kind == DiceSideType::BossCombat;
    const char* state = elite ? "DiceEvolve_Elite" : kind == DiceSideType::Campfire ? "DiceEvolve_Campfire" : "DiceEvolve_Normal";
    if (anim) anim->CrossFade(state, 0.1f);
    RoutineHelper::DelayedCall(elite ? kEvolveElitePopupDelay : kEvolvePopupDelay,
                               [] {
                                   if (IslandsManager* m = IslandsManager::IfPresent()) m->diceRollOpen = true;
                                   BoardScreens::Get().OpenPopup(BoardScreens::Popup::DiceRoll, nullptr);
                               },
                               {.owner = this});
}

void IslandController::ConfirmRoll(bool skipAnim) {
    if (!skipAnim) {
        if (anim) anim->CrossFade("SpawnIsland", 0);
        return;
    }
    // With the animation skipped, the state is entered at 1 and the completion step is called
    // directly, so the foliage grows on this path too.
    if (anim) anim->Play("SpawnIsland", 1);
    OnTransitionAnimationComplete();
}

void IslandController::OnTransitionAnimationComplete() {
    // A second run would record the zeroed or half-grown scales as the full ones, and the foliage
    // would never reach its size.
    if (foliageGrown_) return;
    foliageGrown_ = true;
    if (foliageParent) foliageParent->SetActive(true);
    std::vector<std::pair<Ref<GameObject>, Vec3>> nodes;
    for (const Ref<GameObject>& f : islandFoliage)
        if (f) {
            nodes.emplace_back(f, f->node().localScale());
            f->node().SetLocalScale(Vec3(0));
        }
    // At least 1, so that an island without foliage does not divide by zero.
    const float n = static_cast<float>(std::max<size_t>(nodes.size(), 1));
    const Curve y = foliageSpawnAnimationCurveY, xz = foliageSpawnAnimationCurveXZ;
    RoutineHelper::Lerp(
        kFoliageGrowSeconds,
        [nodes, n, y, xz](float t) {
            for (size_t i = 0; i < nodes.size(); ++i) {
                const auto& [go, s] = nodes[i];
                if (!go) continue;
                // Pieces start one after another: with four, at 0, 1/4, 2/4 and 3/4 of
                // kFoliageStagger. The clamp holds a piece at 0 before its turn and at full scale
                // after it. The last piece must still finish within the tween if these constants
                // change.
                const float p = math::Clamp01((t - static_cast<float>(i) * kFoliageStagger / n) / kFoliageNodeSeconds);
                go->node().SetLocalScale({s.x * xz.Evaluate(p), s.y * y.Evaluate(p), s.z * xz.Evaluate(p)});
            }
        },
        nullptr, {.owner = this});
    ChangeLevelZoneUI.Invoke();
}

// 1 to 6 just turns the die to that side. A negative value first repaints the selected side with
// this island's own template; -1 then also turns to that side, while other negatives leave the
// rotation alone.
void IslandController::UpdateDieFacePosition(int dieFaceToSet) {
    if (dieFaceToSet < 0) {
        const auto content = IslandContent::Loaded();
        const IslandTemplate* own = content ? content->Find(templateName) : nullptr;
        // Sides count from 1 and faces from 0: side 3 is faces[2]. The max keeps an unset 0 from
        // wrapping round to a huge index.
        const size_t side = static_cast<size_t>(std::max(selectedDieFace, 1) - 1);
        for (const Ref<GameObject>& parent : {dieFace_parent, dieFaceSmears_parent}) {
            const auto faces = FacesOf(parent);
            if (own && side < faces.size()) faces[side]->SetEyesToSpawn(*own);
        }
        if (dieFaceToSet == -1) dieFaceToSet = selectedDieFace;
    }
    Quat r(1, 0, 0, 0);
    // Opposite sides add up to 7 and get opposite turns: 2 and 5 about z, 3 and 4 about x, with 6
    // half a turn from 1.
    switch (dieFaceToSet) {
    case 1: break;
    case 2: r = math::AngleAxis(90, {0, 0, 1}); break;
    case 3: r = math::AngleAxis(-90, {1, 0, 0}); break;
    case 4: r = math::AngleAxis(90, {1, 0, 0}); break;
    case 5: r = math::AngleAxis(-90, {0, 0, 1}); break;
    case 6: r = math::AngleAxis(180, {0, 0, 1}); break;
    default: return;
    }
    for (const Ref<GameObject>& parent : {dieFace_parent, dieFaceSmears_parent})
        if (parent) parent->node().SetLocalRotation(r);
}

bool IslandController::BuildNavigation() {
    if (!surface) return false;
    // These settings belong to NavMesh as a whole, not to this island's surface.
    NavMesh::Settings().avoidancePredictionTime = 0.5f;
    NavMesh::Settings().pathfindingIterationsPerFrame = 100;
    return surface->BuildNavMesh();
}

void IslandController::RemoveNavigation() {
    if (surface) surface->RemoveData();
}

// On the start tile onAppeared runs before this returns, no enemies come and onSpawned is never
// called. Otherwise both callbacks come later, on delays that count from this same moment.
// kRiseSeconds must cover the whole rise, or the animation is switched off before the final pose.
void IslandController::AnimateAppear(std::function<void()> onAppeared, bool isStartTile, std::function<void()> onSpawned) {
    appeared_ = true;
    if (endZone) endZone->gameObject()->SetActive(false);
    BuildNavigation();
    ConfirmRoll(isStartTile);
    // Once it stands its animation has nothing more to play: a controller left on would write
    // the same pose every frame, for every island of the chain.
    RoutineHelper::DelayedCall(
        kRiseSeconds, [this] { if (anim) anim->SetEnabled(false); }, {.owner = this});
    if (isStartTile) {
        if (onAppeared) onAppeared();
        return;
    }
    RoutineHelper::DelayedCall(
        IslandsManager::kAppearZoomDelay,
        [onAppeared] {
            if (CameraMove* cam = CameraMove::IfPresent()) cam->ZoomIn();
            if (onAppeared) onAppeared();
        },
        {.owner = this});
    RoutineHelper::DelayedCall(
        IslandsManager::kSpawnEnemiesDelay,
        [this, onSpawned] {
            SpawnEnemies();
            // Again, now that the patches stand on it.
            BuildNavigation();
            if (onSpawned) onSpawned();
        },
        {.owner = this});
}

void IslandController::SetEnemySpawnPatches() {
    if (patchesMade_) return;
    patchesMade_ = true;
    SceneNode& ground = islandGround ? islandGround->node() : node();
    for (const EnemySpawn& spawn : spawns) {
        const Vec3 local = GetSpawnPositionFromIDX(spawn.spawnPositionIdx);
        GameObject* go = enemySpawnPatch.empty()
                             ? nullptr
                             : Resources::Instantiate(enemySpawnPatch, node().TransformPoint(local), node().rotation(), &ground);
        EnemySpawner* patch = go ? go->GetComponent<EnemySpawner>() : nullptr;
        if (!patch) {
            Log::Error("No spawn patch template: " + enemySpawnPatch);
            if (go) GameObject::Destroy(go);
            // A failed patch still takes a slot, because SpawnEnemies pairs patches and spawns by
            // index.
            enemySpawnPatches.emplace_back(nullptr);
            continue;
        }
        go->node().SetPosition(node().TransformPoint(local));
        patch->Init(static_cast<int>(type));
        // No side selected (sides count from 1): the patch is made twice as large.
        if (selectedDieFace == 0) go->node().SetLocalScale(go->node().localScale() * 2.f);
        enemySpawnPatches.emplace_back(patch);
    }
}

void IslandController::SpawnEnemies() {
    SetEnemySpawnPatches();
    for (size_t i = 0; i < spawns.size(); ++i) {
        // A missing patch costs only the effect; the enemy still comes. A campfire plays its patch
        // effects but spawns nobody.
        if (i < enemySpawnPatches.size() && enemySpawnPatches[i]) enemySpawnPatches[i]->PlaySpawnEnemyEffect();
        if (type != DiceSideType::Campfire) Spawn(spawns[i]);
    }
}

GameObject* IslandController::Spawn(const EnemySpawn& spawn) {
    IslandsManager* m = IslandsManager::IfPresent();
    if (!m) return nullptr;
    // The side is read now, after the spawn delay, so the manager's selection must still be this
    // island's and a valid index into diceSides.
    const std::string enemy = m->GetEnemy(m->diceSides[static_cast<size_t>(m->selectedDieFaceIdx)]);
    if (enemy.empty()) {
        Log::Error(std::string("No enemy to spawn on a ") + DiceSideTypeName(type) + " island");
        return nullptr;
    }
    const Vec3 at = node().TransformPoint(GetSpawnPositionFromIDX(spawn.spawnPositionIdx));
    GameObject* go = Resources::Instantiate(enemy, at, Quat(1, 0, 0, 0), &node());
    if (!go) return nullptr;
    // Set again in world space, so that the enemy stands upright on its pip whatever the island's
    // own rotation.
    go->node().SetPosition(at);
    go->node().SetRotation(Quat(1, 0, 0, 0));
    // Islands further down the chain are tougher.
    if (Enemy* e = go->GetComponent<Enemy>()) {
        // Health is filled after the maximum is raised: 100 at a multiplier of 1.5 starts at 150
        // of 150.
        e->maxHealth *= m->healthMultiplier();
        e->health = e->maxHealth;
    }
    for (EnemyLogicValuesTest* values : go->GetComponentsInChildren<EnemyLogicValuesTest>(true))
        values->islandDamageMultiplier = m->damageMultiplier();
    spawnedEnemies.emplace_back(go);
    return go;
}

void IslandController::WobbleIsland() {
    const Vec3 axis = math::Normalize(math::Forward() + math::Right());
    const Vec3 start = node().position();
    const Quat rotation = node().rotation();
    const Vec3 pivot = start + 5.f * (math::Forward() + math::Right() + 0.2f * math::Up());
    const Curve curve = wobbleAnimCurve;
    RoutineHelper::Lerp(
        2.f,
        [this, axis, start, rotation, pivot, curve](float t) {
            // Worked out from the captured start pose each time, so no error builds up. Curve
            // values of 1 and -0.5 give 20 and -10 degrees.
            const Quat turn = math::AngleAxis(20.f * curve.Evaluate(t), axis);
            node().SetPosition(pivot + turn * (start - pivot));
            node().SetRotation(turn * rotation);
        },
        nullptr, {.owner = this});
}

}  // namespace tl
