/*
 * Runs one fight outside a board run and records how it went. Stage clears the perks, builds an
 * arena, arms the hero, places the enemies and starts the fight; it works once per sandbox. From
 * then on events drive it: dealt hits go to Count, and the death of all enemies or of the hero
 * goes to End, as does the time limit checked in FixedUpdate. The first End fixes the result and
 * reports it through onEnded. Perks and the game-over handler are static state shared with the
 * rest of the game, so staging a fight affects them too.
 */
#include "game/sandbox/FightSandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/ArenaContent.h"
#include "game/arena/ArenaController.h"
#include "game/board/BoardContent.h"
#include "game/board/MainBoard.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyContent.h"
#include "game/enemies/EnemyController.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/PlayerWeaponBase.h"
#include "game/hero/WeaponHit.h"
#include "game/perks/Perks.h"

namespace tl {

namespace {

constexpr float kGoldenAngle = 137.5f;  // degrees: ring places that never line up
constexpr float kRingSpacing = 1.3f;    // units between the rings round a spot
constexpr float kMaxReach = kArenaReach - 1.f;  // enemies stand nearer than the stray removal

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, v == std::floor(v) && std::fabs(v) < 1e7f ? "%.0f" : "%.1f", static_cast<double>(v));
    return buf;
}

// Only a count of exactly 1 is singular: "1 hit", but "0 hits".
std::string Counted(int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }

// The board the loop count is read from: enemies' health and damage grow with its loops. It
// never starts (no tiles, no run): only its numbers are read.
void StandInBoard(SceneNode& parent, int loop) {
    GameObject* go = GameObject::CreateChild(parent, "SandboxBoard");
    auto* board = go->AddComponent<MainBoard>();
    board->SetEnabled(false);
    if (auto content = BoardContent::Loaded()) {
        board->prLoopHealthMultiplier = content->tuning.prLoopHealthMultiplier;
        board->prLoopDamageMultiplier = content->tuning.prLoopDamageMultiplier;
    }
    // Set even when no board content is loaded; the multipliers then keep the component's
    // defaults.
    board->loopCount = loop;
}

}  // namespace

// Finds the first tally with this name, so of two weapons named alike the second is reached only
// through `weapons`. The pointer leads into that vector and lasts only until the vector changes.
const WeaponTally* FightResult::Weapon(const std::string& name) const {
    for (const WeaponTally& w : weapons)
        if (w.name == name) return &w;
    return nullptr;
}

const char* FightResult::OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Undecided: return "undecided";
        case Outcome::Fighting: break;
    }
    return "fighting";
}

std::string FightResult::Line() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(time));
    std::string line = std::string("Fight ") + OutcomeName(outcome) + " in " + seconds + " s, " + std::to_string(enemiesKilled) +
                       "/" + std::to_string(enemies) + " enemies killed:";
    auto add = [&line](const WeaponTally& w) {
        line += " " + w.name + " " + Number(w.damage) + " damage, " + Counted(w.hits, "hit") + ", " + Counted(w.crits, "crit") +
                ", " + Counted(w.kills, "kill") + ";";
    };
    for (const WeaponTally& w : weapons) add(w);
    // Damage that belongs to no listed weapon is mentioned only if there was some.
    if (other.hits > 0) add(other);
    line += " hero health " + Number(heroHealth) + "/" + Number(heroMaxHealth);
    return line;
}

FightSandbox* StageFight(Scene& scene, const FightSetup& setup) {
    GameObject* go = GameObject::Create("FightSandbox", &scene);
    auto* sandbox = go->AddComponent<FightSandbox>();
    sandbox->setup = setup;
    // Staged right away, so the fight is set up when the caller gets the pointer; `setup` has to
    // be assigned first. The later call from Start then returns at once.
    sandbox->Stage();
    return sandbox;
}

void FightSandbox::Start() {
    Stage();
    // Watched from the arena's own fight pose.
    Camera* cam = Camera::Main();
    const Camera* pose = arena ? arena->arenaCamera.get() : nullptr;
    if (!cam || !pose) return;
    cam->node().SetPosition(pose->node().position());
    cam->node().SetRotation(pose->node().rotation());
    cam->fieldOfView = pose->fieldOfView;
}

void FightSandbox::Stage() {
    if (staged_) return;
    // Set before any work, so a failed staging is not tried again either.
    staged_ = true;
    Scene& scene = *gameObject()->scene();
    // Everything the sandbox makes hangs under it and goes with it.
    if (!EnemyController::HasInstance()) GameObject::CreateChild(node(), "EnemyController")->AddComponent<EnemyController>();
    StandInBoard(node(), setup.loop);

    // A run of its own: no perk but those named (not even the rock every board run starts with).
    Perks::selectedPerks.clear();
    Perks::perkLevels.clear();
    Perks::OnPerksChanged.Invoke();
    PlayerHealth::ResetHealth = true;

    std::shared_ptr<const ArenaContent> content = ArenaContent::Loaded();
    if (!content) {
        Log::Error("Fight sandbox: no arena content");
        End(FightResult::Outcome::Undecided);
        return;
    }
    // A copy, because the loaded content is shared and const: emptying the lists here leaves it as
    // it was.
    ArenaLayout layout = content->arena;
    layout.enemyTemplates.clear();  // the sandbox brings its own
    layout.lootSpawns.clear();
    GameObject* root = BuildArena(scene, layout);
    root->node().SetParent(&node(), false);
    arena = root->GetComponent<ArenaController>();
    if (arena->arenaGraphics) arena->arenaGraphics->node().SetLocalScale(Vec3(layout.GraphicsScale()));
    if (arena->tile) arena->tile->SetActive(false);  // nobody rides in

    hits_ = WeaponHit::OnHitDealt.SubscribeScoped(LifetimeToken(), [this](const DealtHit& h) { Count(h); });
    allDied_ = EnemyController::OnAllEnemiesDied.SubscribeScoped(LifetimeToken(), [this] { End(FightResult::Outcome::Won); });
    heroDied_ = PlayerController::OnHeroDied.SubscribeScoped(LifetimeToken(), [this] { End(FightResult::Outcome::Lost); });
    // The game-over popup is the board's: the sandbox reports the loss itself.
    savedGameOver_ = PlayerController::showGameOverLost;
    // Replaced with an empty function rather than cleared, so it can still be called. OnDestroy
    // puts the saved handler back.
    PlayerController::showGameOverLost = [] {};

    arena->Load(0);  // bakes the floor, makes the hero and starts it; no enemy yet
    PlayerController* hero = arena->player ? arena->player->GetComponent<PlayerController>() : nullptr;
    if (!hero) {
        Log::Error("Fight sandbox: the arena made no hero");
        End(FightResult::Outcome::Undecided);
        return;
    }
    // The order matters: the hero is armed and arena->enemies is filled before StartArena, and the
    // clock is read last so that the building time does not count towards the fight.
    GiveWeapons(*hero);
    SpawnEnemies();
    arena->StartArena();
    startTime_ = Time::time();
}

void FightSandbox::GiveWeapons(PlayerController& hero) {
    // Whatever the template carries goes: the hero holds what was named.
    for (const Ref<PlayerWeaponBase>& w : std::vector<Ref<PlayerWeaponBase>>(hero.weapons))
        if (w) GameObject::DestroyImmediate(w->gameObject());
    hero.weapons.clear();
    std::vector<std::string> ownPerks;  // the perk identity of each weapon named ("" for none)
    for (size_t i = 0; i < setup.weapons.size(); ++i) {
        const std::string path = setup.WeaponTemplate(i);
        GameObject* go = Resources::Instantiate(path, &hero.node());
        PlayerWeaponBase* weapon = go ? go->GetComponent<PlayerWeaponBase>() : nullptr;
        if (!weapon) {
            Log::Error("Fight sandbox: no weapon in template " + path);
            if (go) GameObject::DestroyImmediate(go);
            continue;
        }
        hero.weapons.emplace_back(weapon);
        // result.weapons and weaponOf_ must grow together: Count uses a weapon's index in one to
        // find its tally in the other.
        result.weapons.push_back({setup.weapons[i].name});
        weaponOf_.push_back(weapon);
        ownPerks.push_back(weapon->perkId());
    }
    // A weapon's own perk first, so its upgrades find it; each perk raises the recomputation.
    for (size_t i = 0; i < setup.weapons.size(); ++i) {
        // An own perk is taken only if it is not held yet, so two weapons that share one do not
        // select it twice. The listed upgrades are selected as often as they are named.
        if (i < ownPerks.size() && !ownPerks[i].empty() && !Perks::HasPerk(ownPerks[i])) Perks::SelectedPerk(ownPerks[i]);
        for (const std::string& perk : setup.weapons[i].perks) Perks::SelectedPerk(perk);
    }
    // A perk may bring a weapon of its own (a rock written as an upgrade): it is counted too.
    for (const Ref<PlayerWeaponBase>& w : hero.weapons)
        if (w && std::find(weaponOf_.begin(), weaponOf_.end(), w.get()) == weaponOf_.end()) {
            result.weapons.push_back({w->gameObject()->name()});
            weaponOf_.push_back(w.get());
        }
}

// Enemies take the spots in turn; once all are used, later ones stand on widening rings round
// them. With 3 spots, enemy 7 goes to spot 1 on ring 2: 2.6 units away at a yaw of 962.5 degrees,
// which is 242.5.
void FightSandbox::SpawnEnemies() {
    std::vector<GameObject*> spots;
    for (const Ref<GameObject>& s : arena->enemySpawns)
        if (s) spots.push_back(s.get());
    if (spots.empty()) {
        Log::Error("Fight sandbox: the arena has no enemy spot");
        return;
    }
    const Vec3 hero = arena->playerSpawn ? arena->playerSpawn->node().position() : Vec3{0, 0, 0};
    for (size_t i = 0; i < setup.enemies.size(); ++i) {
        Vec3 at = spots[i % spots.size()]->node().position();
        if (const size_t ring = i / spots.size(); ring > 0) {
            const float yaw = kGoldenAngle * static_cast<float>(i);
            at += math::Rotate(math::Euler(0, yaw, 0), math::Forward()) * (kRingSpacing * static_cast<float>(ring));
            Vec3 off = at - hero;
            off.y = 0;
            // Distance is measured flat. An enemy too far out is pulled back along its direction
            // from the hero and keeps its own height.
            if (math::Magnitude(off) > kMaxReach) at = hero + math::Normalize(off) * kMaxReach + Vec3{0, at.y - hero.y, 0};
            NavHit hit;
            // Without a nav mesh hit the computed place is used unchanged.
            if (NavMesh::SamplePosition(at, 3, &hit)) at = hit.position;
        }
        GameObject* enemy = Resources::Instantiate(EnemyTemplateName(setup.enemies[i]), at, Quat(1, 0, 0, 0), &arena->node());
        if (!enemy) {
            Log::Error("Fight sandbox: no enemy template for " + setup.enemies[i]);
            // One unknown enemy name costs only that enemy; the others are still placed.
            continue;
        }
        enemy->node().SetLocalRotation(math::AngleAxis(180, math::Up()));
        arena->enemies.push_back(enemy);
    }
}

void FightSandbox::Count(const DealtHit& hit) {
    if (Finished()) return;
    // Hits with no weapon, or with one that is not listed, stay in `other`.
    WeaponTally* tally = &result.other;
    for (size_t i = 0; i < weaponOf_.size(); ++i)
        if (hit.weapon && weaponOf_[i] == hit.weapon) tally = &result.weapons[i];
    tally->damage += hit.damage;
    ++tally->hits;
    // The flags add 0 or 1, so one hit can count as a crit and a kill together.
    tally->crits += hit.crit;
    tally->kills += hit.killed;
    result.enemiesKilled += hit.killed;
}

// With a start at 12 s and a limit of 60, the fight ends undecided at the first fixed step at or
// after 72 s.
void FightSandbox::FixedUpdate() {
    if (staged_ && !Finished() && Time::time() - startTime_ >= setup.timeLimit) End(FightResult::Outcome::Undecided);
}

void FightSandbox::End(FightResult::Outcome outcome) {
    // The first outcome stands: if the hero dies after the last enemy, the fight remains won.
    if (Finished()) return;
    result.outcome = outcome;
    result.time = Time::time() - startTime_;
    // Killed plus still alive, not the size of the setup, so an enemy that failed to spawn is left
    // out: 5 killed and 3 standing give 8.
    result.enemies = result.enemiesKilled;
    for (const Enemy* e : Enemy::allEnemies)
        if (e && !e->IsDead()) ++result.enemies;
    result.heroHealth = std::max(PlayerController::health(), 0.f);
    result.heroMaxHealth = PlayerController::maxHealth();
    // Called last, when the result is complete.
    if (onEnded) onEnded(result);
}

void FightSandbox::OnDestroy() {
    if (staged_) PlayerController::showGameOverLost = savedGameOver_;
}

}  // namespace tl
