#include "game/pools/PooledObject.h"

#include "engine/scene/GameObject.h"

namespace tl {

void PooledObject::OnInitPoolObj() { gameObject()->SetActive(true); }

void PooledObject::OnReturnedPoolObj() { gameObject()->SetActive(false); }

void PooledObject::ReturnToPool() {
    if (returnAction_) {
        // The action may replace itself (a pool handing the object out again at once).
        auto action = returnAction_;
        action(this);
    } else {
        GameObject::Destroy(gameObject());
    }
}

}  // namespace tl
