/*
 * Carries out the single steps of an enemy's behaviour: waiting, chasing, striking, shooting,
 * hopping, calling others, and the two interruptions. Each state resets its clock on entry,
 * advances it per frame, or per physics step where it sets the body's position itself, and ends by
 * calling ExitState. The attacks and the spawn share one two-delay clock, AdvancePhases. Chasing
 * puts the body in agent mode, while attacks, hops, spawns and knockback put it in rigid-body
 * mode. Bound numbers are fetched again on entry or at the moment of use, so changed enemy values
 * take effect without a new Init.
 */
#include "game/enemies/EnemyLogicStates.h"

#include <cmath>
#include <functional>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/enemies/Enemy.h"
#include "engine/nav/NavAgent.h"
#include "game/enemies/EnemyCombat.h"
#include "game/enemies/EnemyLogic.h"
#include "game/enemies/EnemyWeapons.h"

namespace tl {

namespace {

// The state's logic when its enemy is alive and fighting; null otherwise.
EnemyLogic* Fighting(const Ref<EnemyLogic>& logic) {
    EnemyLogic* l = logic.get();
    if (!l) return nullptr;
    const Enemy* e = l->enemy.get();
    // A logic with no Enemy linked counts as fighting; only a linked enemy that is dead stops it.
    return (e && e->IsDead()) ? nullptr : l;
}

// The clock of the delayed states: the act once `before` has passed, the exit once `after` has
// passed since the act. True when the state should exit.
bool AdvancePhases(EnemyStatePhase& phase, float& timePassed, float before, float after, const std::function<void()>& act) {
    // The clock restarts at zero after the act and the overshoot is dropped. With both delays 0.5
    // and frames of 0.2 s, the act comes on the third frame (0.6) and the exit three frames later,
    // 1.2 s after entry. The comparisons are strict and one call takes at most one branch, so the
    // act and the exit never share a frame.
    timePassed += Time::deltaTime();
    if (phase == EnemyStatePhase::DelayBefore && timePassed > before) {
        act();
        timePassed = 0;
        phase = EnemyStatePhase::DelayAfter;
    } else if (phase == EnemyStatePhase::DelayAfter && timePassed > after) {
        return true;
    }
    return false;
}

// The attack states face the hero while their clocks run (also while interrupted).
void FaceHero(EnemyLogic& logic) {
    Vec3 hero;
    if (enemy_combat::HeroPosition(&hero)) logic.wantedDirection = enemy_combat::FlatDirection(logic.BodyPosition(), hero);
}

}  // namespace

// ---------------------------------------------------------------- idle

void EnemyLogicIdle::LoadValues() {
    idleDuration.Fetch();
    // Init calls this as well, so an enemy with an idle state is put in rigid-body mode before its
    // chain starts.
    if (EnemyLogic* logic = enemyLogic.get()) logic->EnableRigidbody();
}

void EnemyLogicIdle::EnterState() {
    // Duration and timer are set before the base call, which activates the object and fires
    // onEnteredState, so listeners find fresh values.
    idleDuration.Fetch();
    idleTime = 0;
    EnemyLogicStateBase::EnterState();
}

void EnemyLogicIdle::ResumeAfterInterruption() {
    if (resetIdleTimeAfterInterrupt) idleTime = 0;
    EnemyLogicStateBase::ResumeAfterInterruption();
}

void EnemyLogicIdle::StateUpdate() {
    const bool interrupted = IsInterrupted();
    // With a duration of 1 s and a stun from 0.4 to 1.4 s, a timer that keeps progressing is past
    // 1 when the stun ends and the state exits at once; a paused one still has 0.6 s to wait. The
    // exit itself always waits for the interruption to end.
    if (progressIdleDuringInterrupt || !interrupted) idleTime += Time::deltaTime();
    if (!interrupted && idleTime > idleDuration.value()) ExitState();
}

// ---------------------------------------------------------------- move to the hero

void EnemyLogicMoveToPlayer::LoadValues() {
    moveSpeed.Fetch();
    wantedDistance.Fetch();
    // The agent belongs to the whole enemy, so a state that is not running must not overwrite the
    // speed the running one has set.
    if (IsRunning())
        if (EnemyLogic* logic = enemyLogic.get(); logic && logic->agent) logic->agent->SetSpeed(moveSpeed.value());
}

void EnemyLogicMoveToPlayer::EnterState() {
    EnemyLogicStateBase::EnterState();
    if (EnemyLogic* logic = enemyLogic.get()) {
        logic->EnableAgent();
        if (logic->agent) logic->agent->SetSpeed(moveSpeed.Fetch());
    }
}

void EnemyLogicMoveToPlayer::ResumeAfterInterruption() {
    // A knockback leaves the body in rigid-body mode; without this the chase would not go on after
    // it.
    if (EnemyLogic* logic = enemyLogic.get()) logic->EnableAgent();
    EnemyLogicStateBase::ResumeAfterInterruption();
}

void EnemyLogicMoveToPlayer::StateUpdate() {
    EnemyLogic* logic = Fighting(enemyLogic);
    Vec3 hero;
    if (!logic || IsInterrupted() || !enemy_combat::HeroPosition(&hero)) return;
    if (NavAgent* agent = logic->agent.get()) {
        // Renewed every frame because the hero moves. The model faces the agent's velocity, so it
        // looks along the path around obstacles and not straight at the hero.
        agent->SetDestination(hero);
        logic->wantedDirection = agent->velocity();
    }
    const Vec3 body = logic->BodyPosition();
    // Height is left out, so a hero on a ledge can still be reached: an offset of (1, 2, 2) counts
    // as about 2.24, which is below the default 3.
    if (glm::length(Vec2(hero.x - body.x, hero.z - body.z)) < wantedDistance.value()) ExitState();
}

// ---------------------------------------------------------------- melee attack

void EnemyLogicAttack::LoadValues() {
    attackRange.Fetch();
    damage.Fetch();
}

void EnemyLogicAttack::EnterState() {
    timePassed = 0;
    state = EnemyStatePhase::DelayBefore;
    EnemyLogicStateBase::EnterState();
    if (EnemyLogic* logic = enemyLogic.get()) logic->EnableRigidbody();
}

void EnemyLogicAttack::StateUpdate() {
    EnemyLogic* logic = Fighting(enemyLogic);
    if (!logic) return;
    // There is no interruption check here: a stun that covers the first delay does not hold the
    // strike back.
    FaceHero(*logic);
    if (AdvancePhases(state, timePassed, delayBeforeAttack, delayAfterAttack, [this] { Strike(); })) ExitState();
}

bool EnemyLogicAttack::Strike() {
    EnemyLogic* logic = Fighting(enemyLogic);
    PhysicsWorld* world = logic ? enemy_combat::WorldOf(*logic) : nullptr;
    if (!world) return false;
    Log::Error("Attack!!");
    // Reach is tested only at this moment, around the body's current position, so a hero who has
    // left the sphere during the first delay is not hit.
    const auto hits = world->OverlapSphere(logic->BodyPosition(), attackRange.Fetch(), attackLayerMask, QueryTriggers::Ignore);
    return enemy_combat::HitHeroOnce(hits, damage.Fetch(), logic->enemy.get());
}

// ---------------------------------------------------------------- ranged attack

void EnemyLogicRangedAttack::LoadValues() {
    moveSpeed.Fetch();
    damage.Fetch();
}

void EnemyLogicRangedAttack::EnterState() {
    timePassed = 0;
    state = EnemyStatePhase::DelayBefore;
    EnemyLogicStateBase::EnterState();
    if (EnemyLogic* logic = enemyLogic.get()) logic->EnableRigidbody();
}

void EnemyLogicRangedAttack::StateUpdate() {
    EnemyLogic* logic = Fighting(enemyLogic);
    if (!logic) return;
    FaceHero(*logic);
    if (AdvancePhases(state, timePassed, delayBeforeAttack, delayAfterAttack, [this] { Shoot(); })) ExitState();
}

void EnemyLogicRangedAttack::Shoot() {
    EnemyLogic* logic = Fighting(enemyLogic);
    Vec3 hero;
    // Without a hero nothing is fired, yet the phase still moves on to the second delay, so the
    // chain cannot get stuck here.
    if (!logic || !enemy_combat::HeroPosition(&hero)) return;
    GameObject* shot = Resources::Instantiate(projectileTemplate, node().position() + math::Up(), math::Identity());
    if (!shot) {
        Log::Error("No projectile template: " + projectileTemplate);
        return;
    }
    // The aim is taken when the shot leaves, not when the state begins. An instance without an
    // EnemyProjectile is created but not launched.
    if (auto* projectile = shot->GetComponent<EnemyProjectile>())
        projectile->Shoot(enemy_combat::FlatDirection(logic->BodyPosition(), hero), moveSpeed.Fetch(), damage.Fetch(),
                          attackLayerMask, logic->enemy.get());
}

// ---------------------------------------------------------------- jumps

void EnemyLogicJump::LoadValues() {
    jumpDistance.Fetch();
    jumpDuration.Fetch();
    jumpHeight.Fetch();
}

void EnemyLogicJump::EnterState() {
    EnemyLogicStateBase::EnterState();
    EnemyLogic* logic = enemyLogic.get();
    if (!logic) return;
    // The hop moves the body itself: the agent must not pull it back meanwhile.
    logic->EnableRigidbody();
    LoadValues();
    startPos = logic->BodyPosition();
    Vec3 hero = startPos;
    enemy_combat::HeroPosition(&hero);
    const Vec3 dir = towards_ ? enemy_combat::FlatDirection(hero, startPos) : enemy_combat::FlatDirection(startPos, hero);
    // The sign of dir makes one formula serve both kinds. With the start at the origin, the hero
    // at (0, 0, 5) and a distance of 10, towards gives dir (0, 0, -1) and an end at (0, 0, 10),
    // beyond the hero; away gives (0, 0, -10). The distance is fixed and does not shrink to stop
    // at the hero.
    endPos = startPos - dir * jumpDistance.value();
    jumpTime = 0;
}

void EnemyLogicJump::StateFixedUpdate() {
    EnemyLogic* logic = Fighting(enemyLogic);
    // An interruption freezes jumpTime. Positions are computed from startPos and endPos, not from
    // where the body is, so the hop resumes at the same point of its arc.
    if (!logic || IsInterrupted()) return;
    jumpTime += Time::fixedDeltaTime();
    const float duration = jumpDuration.value();
    // A duration of zero or less gives 2, which ends the hop on its first step, at endPos.
    // Otherwise, with 1 s and height 3, t is 0.5 after half a second and the body is 3 above the
    // middle of the line.
    const float t = duration > 0 ? jumpTime / duration : 2.f;
    // The last step lands on the end point instead of below it.
    const float arc = t > 1 ? 0.f : std::sin(t * math::kPi) * jumpHeight.value();
    logic->MoveBody(glm::mix(startPos, endPos, math::Clamp01(t)) + math::Up() * arc);
    logic->wantedDirection = math::Normalize(endPos - startPos);
    if (t > 1) ExitState();
}

// ---------------------------------------------------------------- spawn

void EnemyLogicSpawn::EnterState() {
    timePassed = 0;
    state = EnemyStatePhase::DelayBefore;
    EnemyLogicStateBase::EnterState();
    // AdvancePhases would act on the next frame at the earliest; a zero delay spawns within this
    // call, and the phase is moved on so that it does not spawn twice.
    if (delayBeforeSpawn == 0) {
        Spawn();
        state = EnemyStatePhase::DelayAfter;
    }
    if (EnemyLogic* logic = enemyLogic.get()) logic->EnableRigidbody();
}

void EnemyLogicSpawn::StateUpdate() {
    // Unlike the attacks, this does not ask for a living enemy, so it also works in a death chain
    // whose logic is gone.
    if (AdvancePhases(state, timePassed, delayBeforeSpawn, delayAfterSpawn, [this] { Spawn(); })) ExitState();
}

void EnemyLogicSpawn::Spawn() {
    // A spawn belongs to the spawner's arena, and is started the way the arena starts its own:
    // a called enemy that nobody starts could never be fought, and the fight never won.
    SceneNode* arena = nullptr;
    if (!ArenaNode(&arena)) return;  // the fight is over: nobody left to call them for
    for (const SpawnRule& rule : spawns)
        for (const Vec3& offset : rule.spawnPositions) {
            GameObject* made = Resources::Instantiate(rule.spawnObject, node().position() + offset, math::Identity(), arena);
            if (!made) {
                Log::Error("No spawn template: " + rule.spawnObject);
                // A missing template costs only this one offset; the remaining offsets and rules
                // are still carried out.
                continue;
            }
            if (auto* spawned = made->GetComponent<Enemy>()) spawned->StartArena();
        }
}

// ---------------------------------------------------------------- interrupts

void EnemyLogicStun::EnterState() {
    stunTime = 0;
    EnemyLogicStateBase::EnterState();
}

void EnemyLogicStun::StateUpdate() {
    stunTime += Time::deltaTime();
    if (stunTime > duration) ExitState();
}

void EnemyLogicKnockback::EnterState() {
    knockbackTime = 0;
    EnemyLogicStateBase::EnterState();
    if (EnemyLogic* logic = enemyLogic.get()) logic->EnableRigidbody();
}

void EnemyLogicKnockback::StateFixedUpdate() {
    EnemyLogic* logic = Fighting(enemyLogic);
    if (!logic) return;
    const float dt = Time::fixedDeltaTime();
    const Vec3 step = direction * (distance / duration) * dt;
    Vec3 onMesh;
    const Vec3 wanted = logic->BodyPosition() + step;
    // With no walkable point in reach the body stays where it is for this step, but the clock runs
    // on, so the knockback still ends. At distance 1, duration 0.2 and steps of 0.02 s, each step
    // asks for 0.1 units.
    if (EnemyLogic::NearestOnMesh(wanted, &onMesh)) logic->MoveBody(onMesh);
    knockbackTime += dt;
    if (knockbackTime > duration) ExitState();
}

// ---------------------------------------------------------------- death chain

void EnemyLogicDeathEvents::OnDied() {
    if (EnemyLogicStateBase* s = startState.get()) s->EnterState();
    else ChainEnded();
}

// The chain's states sit on or below the holder and go with it, so nothing of the chain may be
// needed after this call.
void EnemyLogicDeathEvents::ChainEnded() { GameObject::Destroy(gameObject()); }

}  // namespace tl
