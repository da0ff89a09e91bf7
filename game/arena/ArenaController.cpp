/*
 * Builds one fight and runs its start and its looting. Load sets up the ground first, then the
 * hero, the enemies and the crates, and ends by calling StartArena, which hands the fighters to
 * ArenaLinks. The counts, templates and spots are all picked at random, and the objects made are
 * kept as Refs that StartArena and LootArena walk later. A template that can't be made is logged
 * and skipped, so the fight still starts with what there is.
 */
#include "game/arena/ArenaController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/arena/ArenaLinks.h"
#include "game/arena/LootEmitter.h"
#include "game/framework/RoutineHelper.h"

namespace tl {

namespace {
// Picks with repetition, so `count` may exceed the number of templates. An empty list gives an
// empty result, which also keeps Random::Range from being asked for an empty range.
std::vector<std::string> Draw(const std::vector<std::string>& from, int count) {
    std::vector<std::string> out;
    if (from.empty()) return out;
    for (int i = 0; i < count; ++i) out.push_back(from[static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())))]);
    return out;
}
}  // namespace

// The upper bound of the integer Random::Range is exclusive: Range(3, 5) gives 3 or 4.
int ArenaController::GetEnemyCount(int difficulty) {
    if (difficulty < 0) return 1;
    if (difficulty == 0) return Random::Range(1, 3);
    if (difficulty == 1) return Random::Range(3, 5);
    return Random::Range(4, 6);
}

std::vector<std::string> ArenaController::GetEnemies(int count, int) const { return Draw(enemyTemplates, count); }
std::vector<std::string> ArenaController::GetLootCrates(int count, int) const { return Draw(lootTemplates, count); }

// Works on a list of plain pointers with the null Refs left out, and erases each spot once taken,
// so none comes up twice. Asking for 5 spots when 3 are set returns 3; callers must not assume
// `count` entries.
std::vector<GameObject*> ArenaController::DrawSpots(const std::vector<Ref<GameObject>>& spots, int count) {
    std::vector<GameObject*> left;
    for (const Ref<GameObject>& s : spots)
        if (s) left.push_back(s.get());
    std::vector<GameObject*> out;
    for (int i = 0; i < count && !left.empty(); ++i) {
        const size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
        out.push_back(left[k]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
}

void ArenaController::Load(int difficulty) {
    // The colliders were built at board size: they take the fight size now, and the walkable
    // surface is baked from them (in world space; it goes with the arena).
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>(false)) c->Rebuild();
    surface = GetComponent<NavSurface>();
    if (surface) surface->BuildNavMesh();

    if (playerSpawn) {
        GameObject* hero = Resources::Instantiate(playerTemplate, playerSpawn->node().position(), Quat(1, 0, 0, 0), &node());
        if (hero) {
            hero->node().SetLocalRotation(Quat(1, 0, 0, 0));
            player = hero;
        } else {
            Log::Error("No hero template: " + playerTemplate);
        }
    }

    // Templates and spots are drawn separately and paired by index. The shorter list decides, so 5
    // enemies on 4 spots makes 4.
    const int count = GetEnemyCount(difficulty);
    const std::vector<std::string> templates = GetEnemies(count, difficulty);
    const std::vector<GameObject*> spots = DrawSpots(enemySpawns, count);
    for (size_t i = 0; i < templates.size() && i < spots.size(); ++i) {
        GameObject* enemy = Resources::Instantiate(templates[i], spots[i]->node().position(), Quat(1, 0, 0, 0), &node());
        if (!enemy) {
            Log::Error("No enemy template: " + templates[i]);
            continue;
        }
        enemy->node().SetLocalRotation(math::AngleAxis(180, math::Up()));
        enemies.push_back(enemy);
    }

    if (!lootSpawns.empty()) {
        const int n = Random::Range(1, 4);
        const std::vector<std::string> crates = GetLootCrates(n, difficulty);
        const std::vector<GameObject*> crateSpots = DrawSpots(lootSpawns, n);
        for (size_t i = 0; i < crates.size() && i < crateSpots.size(); ++i) {
            const SceneNode& at = crateSpots[i]->node();
            GameObject* crate = Resources::Instantiate(crates[i], at.position(), at.rotation(), &node());
            if (!crate) {
                Log::Error("No loot crate template: " + crates[i]);
                continue;
            }
            lootCrates.push_back(crate);
        }
    }
    SetEnabled(true);
    StartArena();
}

// The hero is readied before any enemy starts. The loop runs over a copy of `enemies`, so a change
// to the member while an enemy starts can't upset the iteration.
void ArenaController::StartArena() {
    ArenaLinks& fighters = ArenaLinks::Get();
    if (player) fighters.StartHero(*player);
    // A restart walks what is left: the dead and the gone are skipped.
    for (const Ref<GameObject>& e : std::vector<Ref<GameObject>>(enemies)) {
        GameObject* enemy = e.get();
        if (!enemy || enemy->IsDestroyRequested() || fighters.IsEnemyDead(*enemy)) continue;
        fighters.StartEnemy(*enemy);
    }
}

void ArenaController::LootArena(Callback onLootingComplete) {
    for (const Ref<GameObject>& c : lootCrates) {
        GameObject* crate = c.get();
        if (!crate) continue;
        if (auto* anim = crate->GetComponent<AnimationController>()) anim->Play("Open");
        if (auto* emitter = crate->GetComponentInChildren<LootEmitter>(true)) emitter->EmitLoot();
        if (arenaGraphics) crate->node().SetParent(&arenaGraphics->node(), true);
    }
    // With the emitter's default of 6 pieces, the last one leaves at about 0.54 s, is collected 1
    // s later and flies for 0.35 s, ending near 1.89 s, just inside these 2 seconds. The callback
    // also comes when there were no crates.
    RoutineHelper::DelayedCall(2.f, [done = std::move(onLootingComplete)] {
        if (done) done();
    }, {.owner = this});
}

void ArenaController::Update() {
    if (Input::GetKeyDown(Key::S)) StartArena();
}

}  // namespace tl
