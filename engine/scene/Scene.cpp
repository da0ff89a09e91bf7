/*
 * Answers queries by scanning the scene's object list in order, skipping the null slots left in
 * it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace tl {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (go && !go->node().parent()) roots.push_back(go.get());
    return roots;
}

// With duplicate names the first in the list wins.
GameObject* Scene::FindByName(const std::string& name) const {
    for (auto& go : objects_)
        if (go && !go->IsDestroyRequested() && go->name() == name) return go.get();
    return nullptr;
}

}  // namespace tl
