#include <gtest/gtest.h>
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "game/board/BoardContent.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardSceneBuilder.h"
#include "game/board/BoardTile.h"
#include "game/board/MainBoard.h"
#include "game/panels/CanvasBoardScreens.h"
#include "game/panels/GameCanvas.h"
#include "game/panels/MainUI.h"
#include "game/panels/MoveCounterCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Camera.h"
#include "game/board/GameManager.h"
#include "game/screens/CanvasController.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

// The board scene with the real canvas behind the board's screens.
struct ThreeWeapons : BoardPerks {
    int WeaponPerkCount() override { return 3; }
};

class PanelsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddModule<InputModule>(engine->platform());
        engine->AddModule<UiModule>();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(LoadBoardContent(&error)) << error;
        ASSERT_TRUE(LoadPanelContent(&error)) << error;
        UninstallBoardSeams();
        BoardPerks::Install(std::make_shared<ThreeWeapons>());  // armories need no popup then
        BoardScreens::Install(std::make_shared<CanvasBoardScreens>());
        BuildBoardScene(*SceneManager::GetActiveScene());
        BuildGameCanvas();
        Frames(1);
        board = MainBoard::Instance();
        main = CanvasController::GetPanel<MainUI>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        UninstallBoardSeams();
        WeaponSlots::SetWeaponPerkSource(nullptr);
    }
    MainBoard* board = nullptr;
    MainUI* main = nullptr;
};

TEST_F(PanelsTest, TheRollButtonRollsTheDiceMovesTheHeroAndIsReadyAgainAfterTheTile) {
    for (BoardTile* t : board->tiles) t->tileType = t->idx == 0 ? TileType::Start : TileType::Armory;
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(20);
    Button* roll = main->rollButton.get();
    ASSERT_TRUE(roll->IsInteractable());
    Input::InjectTap(UiAutomation::ScreenCenter(*roll->gameObject()));
    Frames(3);
    EXPECT_FALSE(roll->IsInteractable()) << "no second roll while the dice are out";
    EXPECT_FALSE(main->pauseBtn->IsInteractable());
    EXPECT_FALSE(main->mapBtn->IsInteractable());
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Landed on tile: Armory"); }, 1200));
    ASSERT_TRUE(FramesUntil([&] { return roll->IsInteractable(); }, 300)) << "ReadyToRoll after the tile";
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_GE(board->playerCurrentTile, 2);
    EXPECT_LE(board->playerCurrentTile, 12);
    EXPECT_GE(main->progressSum, 2);
    EXPECT_GT(main->progressFill->fillAmount, 0.f);
}

TEST_F(PanelsTest, ATileCompletedWhileMainStillClosesOpensItAgain) {
    BoardScreens& screens = BoardScreens::Get();
    main->animCloseName = main->defaultAnimCloseName;  // a panel that plays its closing
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(20);
    screens.ClosePanel(BoardScreens::Panel::Main, nullptr);  // landing closes it
    EXPECT_TRUE(main->gameObject()->activeSelf()) << "still playing its closing";
    EXPECT_FALSE(screens.IsPanelActive(BoardScreens::Panel::Main)) << "a closing panel counts as gone";
    board->Tile(5)->TileCompleted();
    Frames(30);
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_TRUE(main->rollButton->IsInteractable()) << "the run goes on";
}

TEST_F(PanelsTest, APopupThatIsNotThereCompletesItsEventAtOnce) {
    int completed = 0;
    BoardScreens::Get().OpenPopup(BoardScreens::Popup::DiceRoll, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log->Contains("No Popup with name: DiceRoll (the event completes)", LogLevel::Error));
}

TEST_F(PanelsTest, RollEffectsGoalTextProgressAndSlots) {
    struct Case { int a, b; const char* effect; };
    for (const Case& c : {Case{6, 2, "Effect2"}, Case{2, 2, "Effect3"}, Case{3, 4, "Effect1"}, Case{2, 3, "Effect1"}, Case{1, 3, "Effect3"}})
        EXPECT_STREQ(MainUI::RollEffect(c.a + c.b), c.effect) << c.a << "+" << c.b;
    EXPECT_EQ(MainUI::GoalMessage(1), "DEFEAT THE BOSS\r\nPass around 1 time to fight");
    EXPECT_EQ(MainUI::GoalMessage(3), "DEFEAT THE BOSS\r\nPass around 3 times to fight");

    main->UpdateProgressBar(10000);
    Frames(30);
    EXPECT_FLOAT_EQ(main->progressFill->fillAmount, 1.f) << "beyond the board's length the bar stays full";

    WeaponSlots::SetWeaponPerkSource([] {
        return std::vector<WeaponSlotView>{{nullptr, "rock", {}}, {nullptr, "bow", {}}, {nullptr, "knife", {}}};
    });
    CanvasController::Open(CanvasController::Panels::Main);
    main->UpdateInventory();
    ASSERT_EQ(main->inventoryWeapons.size(), 4u);
    GameObject* fourth = main->inventoryWeapons[3].get();
    EXPECT_EQ(fourth->GetComponent<UiImage>()->sprite, main->lockedBG);
    EXPECT_EQ(fourth->node().GetChild(0)->gameObject()->GetComponent<UiImage>()->sprite, main->lockIcon);
    EXPECT_EQ(fourth->GetComponentInChildren<TextLabel>()->text, "");
    EXPECT_EQ(main->inventoryWeapons[2]->GetComponentInChildren<TextLabel>()->text, "knife");
    EXPECT_EQ(main->inventoryWeapons[2]->GetComponent<UiImage>()->sprite, main->weaponBG);
}

TEST_F(PanelsTest, TheMoveCounterShowsFromTheFirstHopOverTheHeroFacingTheCamera) {
    for (BoardTile* t : board->tiles) t->tileType = t->idx == 0 ? TileType::Start : TileType::Armory;
    Scene& scene = *SceneManager::GetActiveScene();
    GameObject* hero = scene.FindByName("Player");
    ASSERT_NE(hero, nullptr);
    GameObject* go = BuildMoveCounter(scene, hero);
    auto* counter = go->GetComponent<MoveCounterCanvas>();
    auto placedOverHero = [&] {
        return glm::length(go->node().position() - (hero->node().position() + math::Up() * counter->heightAboveHero)) < 1e-4f;
    };
    Frames(1);
    EXPECT_FALSE(go->activeSelf()) << "hidden until the hero walks";

    board->RolledDice(3);  // the very first number the counter ever shows
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(counter->numberText->text, "3");
    EXPECT_EQ(counter->c->sortingLayerName, "Overhead");
    EXPECT_EQ(counter->c->worldCamera, GameManager::Instance()->uiCam());
    EXPECT_TRUE(placedOverHero());
    const Camera* cam = counter->c->camera();
    ASSERT_NE(cam, nullptr);
    EXPECT_LT(math::Angle(go->node().rotation(), cam->node().rotation()), 0.01f);
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Landed on tile: Armory"); }, 300));
    EXPECT_FALSE(go->activeSelf()) << "hidden on landing";

    counter->ShowText(1);
    hero->node().SetPosition(hero->node().position() + Vec3(1, 0, 0));
    Frames(1);
    EXPECT_TRUE(placedOverHero()) << "it follows the hero";
}

}  // namespace
}  // namespace tl::test
