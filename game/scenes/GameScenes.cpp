/*
 * Builds the preloader and board scenes and plugs the game's parts together. RegisterGameScenes
 * gives both builders to the scene manager and checks the indexes it hands back, since the
 * preloader reaches the board by index. ConnectGameParts registers the object templates first,
 * then installs the adapters through which the board, the pause popup and the screen sounds call
 * the rest of the game. The adapters hold no state and look up what they need at each call, so
 * they can be installed before the objects they serve exist.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/ArenaContent.h"
#include "game/enemies/EnemyController.h"
#include "game/assets/GameAssets.h"
#include "game/assets/Preloader.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardSceneBuilder.h"
#include "game/board/BoardScreens.h"
#include "game/board/GameManager.h"
#include "game/feedback/FeedbackContent.h"
#include "game/feedback/FeedbackManager.h"
#include "game/feedback/SoundManager.h"
#include "game/hero/HeroContent.h"
#include "game/islands/IslandBuilder.h"
#include "game/islands/IslandContent.h"
#include "game/panels/CanvasBoardScreens.h"
#include "game/panels/GameCanvas.h"
#include "game/panels/MoveCounterCanvas.h"
#include "game/panels/SplashScreen.h"
#include "game/readout/CombatReadout.h"
#include "game/readout/HeroReadout.h"
#include "game/perks/PerkContent.h"
#include "game/perks/PlayerPerks.h"
#include "game/talents/PlayerTalentCards.h"
#include "game/cards/TalentCardsScreen.h"
#include "game/pools/ObjectPool.h"
#include "game/scenes/ArenaSeams.h"
#include "game/scenes/IslandPlaySeams.h"
#include "game/scenes/IslandSeams.h"
#include "game/scenes/PerkAndHeroSeams.h"
#include "game/screens/PausePopup.h"
#include "game/screens/ScreenSounds.h"

namespace tl {

namespace {
// The board figure's bars float over its head, under the move counter.
constexpr float kBoardHeroBarHeight = 2.2f;

class GameLevelAssets : public BoardLevelAssets {
public:
    void InitLevelAssets() override {
        if (LevelAssets* assets = LevelAssets::Instance()) assets->Init();
    }
    std::string RandomEnemySprite() override {
        const GameAssets* assets = GameAssets::Instance();
        // Null stands for both cases, no GameAssets and no sprite to give; the board gets an empty
        // string for either.
        const std::string* sprite = assets ? assets->GetRandomEnemySprite() : nullptr;
        return sprite ? *sprite : std::string();
    }
};

class GameBoardFeedback : public BoardFeedback {
public:
    void BounceTile(GameObject& tile) override {
        FeedbackManager::ScaleOffsetYAxis(&tile, FeedbackManager::ScaleAnimations::Bounce, 0.35f, 1.2f, true, 1.5f,
                                          0.5f, false);
    }
    void FlashTile(GameObject& tile, Color color) override { FeedbackManager::Flash(&tile, color); }
};
}  // namespace

bool RegisterGameScenes() {
    const int preloader = SceneManager::RegisterScene(kPreloaderSceneName, BuildPreloaderScene);
    const int game = SceneManager::RegisterScene(kBoardSceneName, BuildGameScene);
    // The index depends on what was registered before. With one scene already there the preloader
    // would get 1 and the board 2, so both numbers are logged and the result is false; the two
    // registrations are not taken back.
    if (preloader != 0 || game != Preloader::kGameSceneIndex) {
        Log::Error("Scene build order is wrong: Preloader at " + std::to_string(preloader) + ", " + kBoardSceneName +
                   " at " + std::to_string(game));
        return false;
    }
    return true;
}

void BuildPreloaderScene(Scene& scene) {
    GameObject* camObj = GameObject::Create("Main Camera", &scene);
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = {0.58f, 0.82f, 0.96f, 1};
    BuildSplashScreen(scene);
    // Added after the splash screen, so the splash already stands in the scene when the preloader
    // starts its work.
    GameObject::Create("Preloader", &scene)->AddComponent<Preloader>();
}

void BuildGameScene(Scene& scene) {
    // The board comes first: the hero and the dice looked up by name below must already be in the
    // scene.
    BuildBoardScene(scene);
    // The enemy registry stands in the scene before any arena is copied, so a fight tile can
    // listen for its last enemy's death.
    GameObject::Create("EnemyController", &scene)->AddComponent<EnemyController>();
    // The island mode's manager waits in the scene until its first island is asked for.
    BuildIslandsManager(scene);
    // A scene without a "Player" gets neither counter nor bars; the canvas and the game manager
    // still follow.
    if (GameObject* hero = scene.FindByName("Player")) {
        GameObject* counter = BuildMoveCounter(scene, hero);
        // A die that is not found is skipped. The counter object has to carry a MoveCounterCanvas,
        // as the component is used directly.
        for (const char* die : {"Die0", "Die1"})
            if (GameObject* d = scene.FindByName(die)) counter->GetComponent<MoveCounterCanvas>()->keepClearOf.push_back(d);
        BuildBoardHeroBars(*hero, kBoardHeroBarHeight);
    }
    BuildGameCanvas({BuildTalentCardsScreen});
    // Created with the first board; it opens the home panel and survives the reloads.
    GameManager::Instance();
}

void ConnectGameParts() {
    RegisterFeedbackTemplates();
    RegisterPerkTemplates();
    RegisterTalentTemplates();
    RegisterPoolTemplates();
    RegisterHeroTemplates();
    // Just one of the two runs, so the arena content has to be loaded before this call for the
    // arena templates to be registered.
    if (ArenaContent::Loaded()) RegisterArenaTemplates();
    else RegisterLootTemplates();
    RegisterIslandTemplates();
    InstallCombatReadout();
    BoardScreens::Install(std::make_shared<CanvasBoardScreens>());
    // The board's seams to the parts that exist so far; the others keep their defaults.
    BoardLevelAssets::Install(std::make_shared<GameLevelAssets>());
    BoardFeedback::Install(std::make_shared<GameBoardFeedback>());
    InstallPerkAndHeroSeams();
    InstallArenaSeams();
    InstallIslandSeams();
    InstallIslandPlaySeams();
    // The manager is fetched when the action runs, not here, so connecting the parts does not
    // create it ahead of the board scene.
    PausePopup::SetGoHomeAction([] { GameManager::Instance()->GoHome(); });
    ScreenSounds::SetPlayer([](const std::string& name, Vec3 pos, float volume, float pitch) {
        SoundManager::PlaySound(name, pos, volume, pitch);
    });
}

}  // namespace tl
