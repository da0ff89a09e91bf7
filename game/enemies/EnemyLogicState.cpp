/*
 * Runs one enemy state by switching its object on and off: while it is active, Update and
 * FixedUpdate first check for an interruption and then call the state's own hook. ExitState hands
 * control directly to nextState, and the last state of a detached death chain ends its holder
 * instead. Init must come first, since it finds the logic that the other methods use.
 */
#include "game/enemies/EnemyLogicState.h"

#include "engine/scene/GameObject.h"
#include "game/enemies/EnemyLogic.h"
#include "game/enemies/EnemyLogicStates.h"

namespace tl {

void EnemyLogicStateBase::Init() {
    enemyLogic = gameObject()->GetComponentInParent<EnemyLogic>();
    // Comes after the lookup, because overrides of LoadValues reach the enemy through enemyLogic.
    LoadValues();
    gameObject()->SetActive(false);
}

bool EnemyLogicStateBase::IsRunning() const { return gameObject()->activeSelf(); }

void EnemyLogicStateBase::EnterState() {
    gameObject()->SetActive(true);
    events.onEnteredState.Invoke();
    // The logic may be gone: a death chain outlives its enemy.
    if (nextState)
        if (EnemyLogic* logic = enemyLogic.get()) logic->SetCurrentState(this);
}

bool EnemyLogicStateBase::IsInterrupted() const {
    const EnemyLogic* logic = enemyLogic.get();
    return IsInterruptable() && logic && logic->IsInterrupted();
}

void EnemyLogicStateBase::CheckForInterruption() {
    const bool interrupted = IsInterrupted();
    // Acts on changes only; Update and FixedUpdate share the flag, so one change calls its hook
    // once.
    if (interrupted && !wasInterrupted) {
        wasInterrupted = true;
        OnInterrupted();
    } else if (!interrupted && wasInterrupted) {
        wasInterrupted = false;
        ResumeAfterInterruption();
    }
}

void EnemyLogicStateBase::ResumeAfterInterruption() { events.onResumeFromInterruption.Invoke(); }

void EnemyLogicStateBase::ExitState() {
    gameObject()->SetActive(false);
    events.onExitedState.Invoke();
    if (EnemyLogicStateBase* next = nextState.get()) {
        next->EnterState();
        return;
    }
    if (auto* holder = gameObject()->GetComponentInParent<EnemyLogicDeathEvents>(); holder && holder->detached)
        holder->ChainEnded();
}

void EnemyLogicStateBase::Leave() {
    gameObject()->SetActive(false);
    // Cleared so that a later entry does not begin with a resume for an old interruption.
    wasInterrupted = false;
    events.onExitedState.Invoke();
}

bool EnemyLogicStateBase::ArenaNode(SceneNode** out) const {
    *out = nullptr;
    if (const EnemyLogic* logic = enemyLogic.get()) {
        SceneNode* parent = logic->node().parent();
        if (parent && parent->gameObject()->IsDestroyRequested()) return false;
        *out = parent;
        return true;
    }
    const auto* holder = gameObject()->GetComponentInParent<EnemyLogicDeathEvents>();
    if (!holder) return true;
    // Expired means an arena was set and is gone; a reference that was never set passes and yields
    // null.
    if (holder->arena.Expired()) return false;
    GameObject* arena = holder->arena.get();
    if (arena && arena->IsDestroyRequested()) return false;
    *out = arena ? &arena->node() : nullptr;
    return true;
}

void EnemyLogicStateBase::Update() {
    CheckForInterruption();
    StateUpdate();
}

void EnemyLogicStateBase::FixedUpdate() {
    CheckForInterruption();
    StateFixedUpdate();
}

}  // namespace tl
