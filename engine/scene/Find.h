#pragma once
// Finding components across the loaded scenes.
#include <vector>
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace tl {

// Components of type T on objects of every loaded scene, in scene then creation order.
// Objects not active in the hierarchy are skipped unless includeInactive. Objects whose destroy
// has been requested are skipped.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& go : s->objects()) {
            if (!go || go->IsDestroyRequested()) continue;  // moved objects leave an empty slot until frame end
            if (!includeInactive && !go->activeInHierarchy()) continue;
            for (T* t : go->template GetComponents<T>())
                if (!t->IsDestroyRequested()) out.push_back(t);
        }
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace tl
