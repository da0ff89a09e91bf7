#pragma once
// Base of everything a pool lends: told when it is handed out and when it comes back. The pool
// that lends it leaves a way back on it, so whoever holds it can return it without knowing the
// pool.
#include <functional>
#include "engine/scene/Component.h"

namespace tl {

class PooledObject : public Component {
public:
    // Handed out: the base activates the object.
    virtual void OnInitPoolObj();
    // Back in the pool: the base deactivates the object.
    virtual void OnReturnedPoolObj();

    // Hands the object back to the pool that lent it; without one (its pool has ended) it is
    // destroyed, so nothing lent outlives its pool unnoticed.
    void ReturnToPool();
    void SetReturnAction(std::function<void(PooledObject*)> action) { returnAction_ = std::move(action); }
    bool HasReturnAction() const { return static_cast<bool>(returnAction_); }

private:
    std::function<void(PooledObject*)> returnAction_;
};

}  // namespace tl
