#include "game/board/GameManager.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardScreens.h"
#include "game/board/MainBoard.h"

namespace tl {

Camera* GameManager::cam() {
    if (!cam_) cam_ = Camera::Main();
    return cam_.get();
}

Camera* GameManager::uiCam() {
    if (!uiCam_) {
        Camera* main = cam();
        if (main && main->node().childCount() > 0) uiCam_ = main->node().GetChild(0)->gameObject()->GetComponent<Camera>();
    }
    return uiCam_.get();
}

void GameManager::Awake() {
    GameManagerBase<GameManager>::Awake();
    if (Instance() != this) return;  // a duplicate, going away
    IsInit = true;
    Time::SetTargetFrameRate(60);
    BoardLevelAssets::Get().InitLevelAssets();
    BoardPerks::Get().RecomputePerkEffects();
    BoardPerks::Get().RecomputeTalentEffects();
    BoardScreens& screens = BoardScreens::Get();
    screens.SetCanvasCamera(uiCam());
    // Sound and music start switched off at every launch.
    BoardPlayerData::Get().SetSoundEnabled(false);
    BoardPlayerData::Get().SetMusicEnabled(false);
    screens.OpenPanel(BoardScreens::Panel::Home);
    screens.OpenOverlay(BoardScreens::Overlay::BottomBar);
}

void GameManager::GoHome() {
    BoardArena::Get().CleanupEnemies();
    BoardArena::Get().ForceReturnPickups();
    BoardHero::Get().MarkHealthReset();
    homePanelNext_ = runWasOnIslands && runWasOnIslands();
    sceneChangedSubscription_ = SceneManager::activeSceneChanged().SubscribeScoped(
        LifetimeToken(), [this](Scene* a, Scene* b) { SceneChanged(a, b); });
    cam_.Reset();
    uiCam_.Reset();
    SceneManager::LoadScene(kBoardSceneName);
}

void GameManager::SceneChanged(Scene*, Scene*) {
    sceneChangedSubscription_.Reset();
    BoardScreens& screens = BoardScreens::Get();
    if (homePanelNext_) {
        homePanelNext_ = false;
        screens.OpenPanel(BoardScreens::Panel::Home);
        screens.OpenOverlay(BoardScreens::Overlay::BottomBar);
        return;
    }
    // The reload leaves the panels as the new scene has them; the roll needs the main panel.
    if (!screens.IsPanelActive(BoardScreens::Panel::Main)) screens.OpenPanel(BoardScreens::Panel::Main);
    // The fresh board is built with blank tiles and no home panel comes before this run: its
    // tiles pop up and take their dress here, as the play button does for the first run.
    if (MainBoard* board = MainBoard::Instance()) board->InitTiles();
    screens.ReadyToRoll();
}

}  // namespace tl
