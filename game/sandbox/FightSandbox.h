#pragma once
// A fight staged straight away, for designers and tests: the board's regular arena at fight
// size, the hero holding exactly the weapons named (no rock unless named; a weapon with a perk
// identity comes with its perk, then the perks named after it are taken), the enemies named on
// the arena's spawn spots (more than it has: in rings around them), started at once. It keeps a
// tally of every hit by the weapon that dealt it and ends won (every enemy dead), lost (the
// hero died) or undecided (the time limit passed).
//
// In a test: FightSandbox* f = StageFight(*SceneManager::GetActiveScene(), setup); then step
// frames until f->Finished() and read f->result.
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/sandbox/FightSetup.h"

namespace tl {

class ArenaController;
class PlayerController;
class PlayerWeaponBase;
class Scene;
struct DealtHit;

struct WeaponTally {
    std::string name;  // the weapon's name as written ("Spear"), or its object's name
    float damage = 0;  // after every multiplier (perk, crit)
    int hits = 0;
    int crits = 0;
    int kills = 0;
};

struct FightResult {
    enum class Outcome { Fighting, Won, Lost, Undecided };
    Outcome outcome = Outcome::Fighting;
    float time = 0;                    // s of game time from the start to the end
    std::vector<WeaponTally> weapons;  // the hero's weapons, those named first, in order
    WeaponTally other{"other"};        // hits no weapon dealt: damage over time, the stray removal
    int enemies = 0;                   // started in the fight, little ones spawned later included
    int enemiesKilled = 0;
    float heroHealth = 0, heroMaxHealth = 0;

    const WeaponTally* Weapon(const std::string& name) const;
    static const char* OutcomeName(Outcome o);
    // "Fight won in 12.34 s: Spear 24 damage, 12 hits, 1 crit, 2 kills; ...; hero health 31/40".
    std::string Line() const;
};

class FightSandbox : public Component {
public:
    FightSetup setup;
    FightResult result;
    Ref<ArenaController> arena;
    std::function<void(const FightResult&)> onEnded;  // once, at the end

    bool Finished() const { return result.outcome != FightResult::Outcome::Fighting; }
    // Builds and starts the fight now (StageFight does; a sandbox scene's object does at Start).
    void Stage();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    PlayerController* MakeHero();
    void GiveWeapons(PlayerController& hero);
    void SpawnEnemies();
    void Count(const DealtHit& hit);
    void End(FightResult::Outcome outcome);

    bool staged_ = false;
    float startTime_ = 0;
    std::vector<const PlayerWeaponBase*> weaponOf_;  // parallel to result.weapons
    std::function<void()> savedGameOver_;
    ScopedSubscription hits_, allDied_, heroDied_;
};

// The sandbox in `scene`, staged at once. The game's content must be loaded and its parts
// connected (the sandbox checks nothing: see CheckFightSetup).
FightSandbox* StageFight(Scene& scene, const FightSetup& setup);

}  // namespace tl
