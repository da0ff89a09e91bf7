/*
 * Drives one enemy's behaviour: it enters the start state, tracks the current one, lets stuns and
 * knockbacks interrupt it, and shuts everything down on death. Movement belongs either to the
 * physics body or to the nav agent; EnableRigidbody and EnableAgent hand it over. Interruptions
 * run as states of their own, and a listener on their exit event cleans up afterwards.
 */
#include "game/enemies/EnemyLogic.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimations.h"
#include "game/enemies/EnemyCombat.h"
#include "game/enemies/EnemyLogicStates.h"
#include "game/enemies/EnemyValues.h"

namespace tl {

namespace {
// The V development key: a small shove away from the hero.
constexpr float kDevKnockbackDistance = 0.5f;
// With the distance above this slides at about 3.3 units a second (0.5 / 0.15).
constexpr float kDevKnockbackSeconds = 0.15f;

// An unset reference counts as not running, so enemies without the state need no special case.
bool Running(const Ref<EnemyLogicStun>& s) { return s && s->IsRunning(); }
bool Running(const Ref<EnemyLogicKnockback>& s) { return s && s->IsRunning(); }
}  // namespace

void EnemyLogic::Awake() {
    rb = GetComponent<Rigidbody>();
    agent = GetComponent<NavAgent>();
    enemy = GetComponent<Enemy>();
    animations = GetComponent<EnemyAnimations>();
    enemyValues = GetComponent<EnemyLogicValuesBase>();
    // Init comes after the lookups above, so the fields are already filled when a state reaches
    // for them.
    for (EnemyLogicStateBase* state : gameObject()->GetComponentsInChildren<EnemyLogicStateBase>(true)) state->Init();
    EnableRigidbody();
}

void EnemyLogic::Start() {
    if (EnemyLogicStateBase* s = startState.get()) s->EnterState();
}

bool EnemyLogic::IsInterrupted() const { return Running(stunState) || Running(knockbackState); }

void EnemyLogic::EnableRigidbody() {
    if (NavAgent* a = agent.get()) a->SetEnabled(false);
    if (Rigidbody* body = rb.get()) {
        body->interpolate = true;
        // The component's flag is set either way; the live physics body is switched too if it
        // already exists.
        if (body->body()) body->body()->SetInterpolate(true);
    }
}

void EnemyLogic::EnableAgent() {
    if (NavAgent* a = agent.get()) a->SetEnabled(true);
    if (Rigidbody* body = rb.get()) {
        body->interpolate = false;
        if (body->body()) body->body()->SetInterpolate(false);
    }
    // Comes after enabling, so that the agent starts from the mesh point nearest to where physics
    // left the body.
    SnapAgentToNavMesh();
}

void EnemyLogic::SnapAgentToNavMesh() {
    NavAgent* a = agent.get();
    Vec3 onMesh;
    if (a && NearestOnMesh(BodyPosition(), &onMesh)) a->Warp(onMesh);
}

void EnemyLogic::SetCurrentState(EnemyLogicStateBase* newState) {
    // Stored before the event, so listeners already see the new state.
    currentState = newState;
    events.onChangedState.Invoke();
}

void EnemyLogic::Stun(float duration) {
    EnemyLogicStun* stun = stunState.get();
    if (dead_ || !stun) return;
    const float now = Time::time();
    // Ignores a stun that follows the last one too closely; the window grows with the new stun's
    // duration.
    if (now - lastStunTime < duration * kInterruptWindowFactor) return;
    lastStunTime = now;
    if (stun->IsRunning()) {
        // A running stun is never shortened: with 1.2 s left, a 0.5 s stun is dropped and a 2 s
        // one takes over.
        if (duration < stun->remaining()) return;
        // Removed before stunListener_ is overwritten below; otherwise the old subscription would
        // stay with no id left to remove it by.
        stun->events.onExitedState.Unsubscribe(stunListener_);
    }
    stun->duration = duration;
    stun->EnterState();
    stunListener_ = stun->events.onExitedState.Subscribe(LifetimeToken(), [this] { StunComplete(); });
}

// Needs a current state that allows interruption. Unlike Stun, it doesn't compare remaining times:
// a knockback that gets past the window replaces the running one.
void EnemyLogic::Knockback(const Vec3& dir, float distance, float duration) {
    EnemyLogicKnockback* knock = knockbackState.get();
    EnemyLogicStateBase* current = currentState.get();
    // A knockback that takes no time has no speed to slide at.
    if (dead_ || !knock || !current || !current->IsInterruptable() || !(duration > 0)) return;
    const float now = Time::time();
    if (now - lastKnockbackTime < duration * kInterruptWindowFactor) return;
    lastKnockbackTime = now;
    if (knock->IsRunning()) knock->events.onExitedState.Unsubscribe(knockbackListener_);
    knock->direction = dir;
    knock->distance = distance;
    knock->duration = duration;
    knock->EnterState();
    knockbackListener_ = knock->events.onExitedState.Subscribe(LifetimeToken(), [this] { KnockbackComplete(); });
}

// Drops its own subscription, so each stun is completed once.
void EnemyLogic::StunComplete() {
    if (EnemyLogicStun* stun = stunState.get()) stun->events.onExitedState.Unsubscribe(stunListener_);
    stunListener_ = 0;
}

void EnemyLogic::KnockbackComplete() {
    if (EnemyLogicKnockback* knock = knockbackState.get()) knock->events.onExitedState.Unsubscribe(knockbackListener_);
    knockbackListener_ = 0;
}

void EnemyLogic::OnDeath() {
    if (dead_) return;
    // Set before the states leave, so a Stun or Knockback called from their exit is already
    // refused.
    dead_ = true;
    // A dead enemy stops fighting: nothing it was doing may strike, shoot or move any more.
    for (EnemyLogicStateBase* state : gameObject()->GetComponentsInChildren<EnemyLogicStateBase>(true))
        if (state->IsRunning()) state->Leave();
    if (NavAgent* a = agent.get()) a->SetEnabled(false);
    SetEnabled(false);
    EnemyLogicDeathEvents* holder = deathEvents.get();
    if (!holder) return;
    SceneNode* parent = node().parent();
    // Taken from this enemy's own parent and stored before OnDied runs. The holder is then moved
    // out of the enemy's hierarchy, so the death chain can go on after the enemy's object is gone.
    holder->arena = parent ? parent->gameObject() : nullptr;
    holder->node().SetParent(nullptr, true);
    holder->detached = true;
    holder->OnDied();
}

bool EnemyLogic::NearestOnMesh(const Vec3& position, Vec3* out) {
    NavHit hit;
    // `out` is written only on success; callers must check the result.
    if (!NavMesh::SamplePosition(position, kSnapExtent, &hit)) return false;
    *out = hit.position;
    return true;
}

Vec3 EnemyLogic::BodyPosition() const { return node().position(); }

// Sets the node and the physics body together, so the two agree on the position.
void EnemyLogic::MoveBody(const Vec3& position) {
    node().SetPosition(position);
    if (Rigidbody* body = rb.get()) body->MovePosition(position);
}

void EnemyLogic::PlaceBody(const Vec3& onMesh) {
    MoveBody(onMesh);
    // An active agent has to be warped as well, or it would keep its old place on the mesh; a
    // disabled one is left alone.
    if (NavAgent* a = agent.get(); a && a->isActiveAndEnabled()) a->Warp(onMesh);
}

// True during a knockback or while one of the jump states found below this object runs.
bool EnemyLogic::InFlight() const {
    if (Running(knockbackState)) return true;
    for (const EnemyLogicJump* jump : gameObject()->GetComponentsInChildren<EnemyLogicJump>())
        if (jump->IsRunning()) return true;
    return false;
}

void EnemyLogic::Update() {
    Vec3 hero;
    if (Input::GetKeyDown(Key::V) && enemy_combat::HeroPosition(&hero))
        Knockback(enemy_combat::FlatDirection(hero, BodyPosition()), kDevKnockbackDistance, kDevKnockbackSeconds);
}

void EnemyLogic::LateUpdate() {
    GameObject* m = model.get();
    if (!m) return;
    const Quat target = math::LookRotation(wantedDirection);
    const Quat now = m->node().localRotation();
    // Turns by at most this frame's share: at 0.02 s a frame, a fiftieth of kTurnDegreesPerSecond.
    if (now != target) m->node().SetLocalRotation(math::RotateTowards(now, target, kTurnDegreesPerSecond * Time::deltaTime()));
}

}  // namespace tl
