#pragma once
// One behaviour state of an enemy, on a child object of the enemy: it runs exactly while its
// object is active. A chain state names its successor (nextState), entered when it exits; stun
// and knockback run on top of the chain and pause the interruptable states.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class EnemyLogic;
class SceneNode;

class EnemyLogicStateBase : public Component {
public:
    struct Events {
        Event<> onEnteredState;
        Event<> onResumeFromInterruption;
        Event<> onExitedState;
    };

    Ref<EnemyLogicStateBase> nextState;
    Events events;
    bool isInterruptable = true;
    bool wasInterrupted = false;
    // Null once the enemy's logic is gone (a death chain outlives its enemy).
    Ref<EnemyLogic> enemyLogic;

    virtual bool IsInterruptable() const { return isInterruptable; }
    virtual void Init();
    virtual void LoadValues() {}
    virtual void EnterState();
    virtual void OnInterrupted() {}
    virtual void ResumeAfterInterruption();
    virtual void ExitState();

    bool IsRunning() const;
    // Interruptable and the logic is interrupted; a state whose logic is gone is not.
    bool IsInterrupted() const;
    void CheckForInterruption();
    // Stops the state without entering its successor (the enemy died).
    void Leave();

protected:
    // The state's own per-frame and per-step work, after the interruption check.
    virtual void StateUpdate() {}
    virtual void StateFixedUpdate() {}
    // The arena (or island) the enemy stands in: where what the state makes belongs (null for
    // an enemy without a parent). False when that arena is gone (the fight is over).
    bool ArenaNode(SceneNode** out) const;

private:
    void Update() final;
    void FixedUpdate() final;
};

}  // namespace tl
