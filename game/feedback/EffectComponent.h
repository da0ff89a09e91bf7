#pragma once
// Finding the effect component (FlashEffect, ScaleEffect) of an object. These components remove
// themselves a while after their effect ends; the removal lands at the end of the frame, so one
// that has already asked to go must not take a new effect: the new flash or pulse would die
// with it half-way (a flash slot left on the mesh, a scale left mid-pulse).
#include "engine/scene/GameObject.h"

namespace tl {

template <typename T>
T* GetOrAddEffectComponent(GameObject* go) {
    for (T* c : go->GetComponents<T>())
        if (!c->IsDestroyRequested()) return c;
    return go->AddComponent<T>();
}

}  // namespace tl
