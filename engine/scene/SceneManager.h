#pragma once
// Scenes by name and build index. Loads happen at the next frame boundary.
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Event.h"

namespace tl {

class Scene;

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Registers a scene that can be loaded; its build index is its registration order.
    static int RegisterScene(const std::string& name, SceneBuilder builder);
    static int SceneCountInBuildSettings();

    // Replaces every loaded scene (but the keep-alive one) at the next frame boundary.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // An extra, empty scene created at once, beside the active one.
    static Scene* CreateScene(const std::string& name);
    static void UnloadScene(Scene* scene);  // at the next frame boundary
    static void SetActiveScene(Scene* scene);

    static Scene* GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    static std::vector<Scene*> LoadedScenes();  // keep-alive scene last
    static Scene* KeepAliveScene();
    static void MoveGameObjectToScene(class GameObject* root, Scene* scene);

    // (previous active, new active)
    static Event<Scene*, Scene*>& activeSceneChanged();
    static Event<Scene*>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
};

}  // namespace tl
