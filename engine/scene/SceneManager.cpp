/*
 * Static front end over the current SceneRuntime: scene registration goes into a registry that all
 * runtimes share, the rest into the runtime's own state. Loads and unloads are only queued here
 * and carried out by ApplySceneChanges, while creating a scene, switching the active one and
 * moving objects happen within the call. The calls that go through Get need a live runtime,
 * because it dereferences the current pointer.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/SceneRuntime.h"

namespace tl {

int SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    auto& reg = SceneRuntime::Registry();
    // A build index is a position in this list, so registering A, B, A returns 0, 1, 0.
    for (size_t i = 0; i < reg.size(); ++i)
        if (reg[i].name == name) {
            reg[i].builder = std::move(builder);  // re-registering replaces the builder
            return static_cast<int>(i);
        }
    reg.push_back({name, std::move(builder)});
    return static_cast<int>(reg.size()) - 1;
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(SceneRuntime::Registry().size()); }

// There is one pending slot, so a later request replaces an earlier one. The name is looked up
// only when the load is applied.
void SceneManager::LoadScene(const std::string& name) { SceneRuntime::Get().pendingLoad = {{name}, -1}; }
void SceneManager::LoadScene(int buildIndex) { SceneRuntime::Get().pendingLoad = {std::nullopt, buildIndex}; }

Scene* SceneManager::CreateScene(const std::string& name) { return SceneRuntime::Get().NewScene(name, -1); }

void SceneManager::UnloadScene(Scene* scene) {
    // UnloadNow looks the pointer up in the scene list, so a second request for the same scene, or
    // one for the keep-alive scene, does nothing.
    if (scene) SceneRuntime::Get().pendingUnloads.push_back(scene);
}

void SceneManager::SetActiveScene(Scene* scene) {
    auto& rt = SceneRuntime::Get();
    if (!scene || scene == rt.active || scene == rt.keepAlive.get()) return;
    Scene* previous = rt.active;
    // Set before the event, so listeners asking for the active scene get the new one.
    rt.active = scene;
    rt.activeSceneChanged.Invoke(previous, scene);
}

Scene* SceneManager::GetActiveScene() { return SceneRuntime::Get().active; }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : SceneRuntime::Get().Loaded())
        if (s->name() == name) return s;
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    auto* rt = SceneRuntime::TryGet();
    return rt ? rt->Loaded() : std::vector<Scene*>{};
}

Scene* SceneManager::KeepAliveScene() { return SceneRuntime::Get().EnsureKeepAlive(); }

void SceneManager::MoveGameObjectToScene(GameObject* root, Scene* scene) { SceneRuntime::Get().MoveToScene(root, scene); }

Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return SceneRuntime::Get().activeSceneChanged; }
Event<Scene*>& SceneManager::sceneLoaded() { return SceneRuntime::Get().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return SceneRuntime::Get().sceneUnloaded; }

}  // namespace tl
