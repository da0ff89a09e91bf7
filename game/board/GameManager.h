#pragma once
// Process start-up and the return to the home screen. Created on first use and kept for the
// whole process.
#include <functional>
#include "engine/core/Event.h"
#include "game/framework/Singleton.h"

namespace tl {

class Camera;
class Scene;

inline constexpr const char* kBoardSceneName = "BoardGame_Concept";

class GameManager : public GameManagerBase<GameManager> {
public:
    static inline bool IsInit = false;
    // Whether the run going home was played on the islands: it then ends on the home panel,
    // where the player picks a mode again, not on a fresh board ready to roll. Installed by
    // the game; unset: never.
    static inline std::function<bool()> runWasOnIslands;

    // The main camera, and the camera on its first child (the UI renders with it).
    Camera* cam();
    Camera* uiCam();

    void GoHome();
    void SceneChanged(Scene* previous, Scene* next);

    void Awake() override;

private:
    Ref<Camera> cam_;
    Ref<Camera> uiCam_;
    ScopedSubscription sceneChangedSubscription_;  // while a reload goes home
    bool homePanelNext_ = false;
};

}  // namespace tl
