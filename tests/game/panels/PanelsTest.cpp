/*
 * Runs the game's panels on a headless platform, from loaded content to what stands on the screen.
 * The fixture loads the content, installs the objects the board calls for its screens and perks,
 * then builds the scene and the canvas, in that order. Tests open panels through CanvasController,
 * tap buttons or call the board directly, and step frames to let animations, layout and turns move
 * on. They then read the panels' public fields, the log, or the screen corners of rects and tiles.
 * Some hooks are static and outlive a test, so TearDown clears them.
 */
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
#include "game/panels/HomeUI.h"
#include "game/panels/IngameUI.h"
#include "game/panels/MainUI.h"
#include "game/panels/MoveCounterCanvas.h"
#include "game/panels/RunCounters.h"
#include "game/board/CameraMove.h"
#include "game/screens/DisabledLook.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Camera.h"
#include "game/board/GameManager.h"
#include "game/screens/CanvasController.h"
#include "support/EngineFixture.h"

namespace tl::test {
namespace {

// The board scene with the real canvas behind the board's screens.
struct ThreeWeapons : BoardPerks {
    // A fixed count, whatever perks a test holds, so a walk can end on an armory and the turn goes
    // on without a choice to answer.
    int WeaponPerkCount() override { return 3; }
};

class PanelsTest : public EngineTest {
protected:
    // The order matters: content is loaded before anything is built from it, and the seams are in
    // place before the scene that calls them. A failed ASSERT here ends the setup, and gtest then
    // skips the test body, so tests may use board and main without checking them.
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddModule<InputModule>(engine->platform());
        engine->AddModule<UiModule>();
        Resources::SetContentDir(TILELOOP_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(LoadBoardContent(&error)) << error;
        ASSERT_TRUE(LoadPanelContent(&error)) << error;
        // Drops whatever an earlier test left installed, so that only the two seams set below
        // answer the board.
        UninstallBoardSeams();
        BoardPerks::Install(std::make_shared<ThreeWeapons>());  // armories need no popup then
        BoardScreens::Install(std::make_shared<CanvasBoardScreens>());
        BuildBoardScene(*SceneManager::GetActiveScene());
        BuildGameCanvas();
        // The scene runs one frame before the board and the main panel are looked up.
        Frames(1);
        board = MainBoard::Instance();
        main = CanvasController::GetPanel<MainUI>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(main, nullptr);
    }
    // The island hook may hold a lambda that captures a finished test's locals by reference, so it
    // is cleared here and not left for the next test. The base teardown runs while the board seams
    // are still installed; they go only afterwards.
    void TearDown() override {
        HomeUI::loadFirstIsland = nullptr;
        EngineTest::TearDown();
        UninstallBoardSeams();
        WeaponSlots::SetWeaponPerkSource(nullptr);
    }
    // Both pointers are borrowed from the scene and own nothing; SetUp fetches them again for each
    // test.
    MainBoard* board = nullptr;
    MainUI* main = nullptr;
};

TEST_F(PanelsTest, TheRollButtonRollsTheDiceMovesTheHeroAndIsReadyAgainAfterTheTile) {
    // The dice are not fixed, so all tiles but the start become armories: whichever sum comes up,
    // the landing writes the same log line.
    for (BoardTile* t : board->tiles) t->tileType = t->idx == 0 ? TileType::Start : TileType::Armory;
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(20);
    Button* roll = main->rollButton.get();
    ASSERT_TRUE(roll->IsInteractable());
    // The tap goes in as input at the button's centre on the screen, not as a call to its handler,
    // so the way from input to button is tested too.
    Input::InjectTap(UiAutomation::ScreenCenter(*roll->gameObject()));
    Frames(3);
    EXPECT_FALSE(roll->IsInteractable()) << "no second roll while the dice are out";
    EXPECT_FALSE(main->pauseBtn->IsInteractable());
    EXPECT_FALSE(main->mapBtn->IsInteractable());
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Landed on tile: Armory"); }, 1200));
    ASSERT_TRUE(FramesUntil([&] { return roll->IsInteractable(); }, 300)) << "ReadyToRoll after the tile";
    EXPECT_TRUE(main->gameObject()->activeSelf());
    // Two dice from the start tile, number 0, reach tile 2 at the least and tile 12 at the most;
    // the progress sum has the same lower bound.
    EXPECT_GE(board->playerCurrentTile, 2);
    EXPECT_LE(board->playerCurrentTile, 12);
    EXPECT_GE(main->progressSum, 2);
    EXPECT_GT(main->progressFill->fillAmount, 0.f);
}

TEST_F(PanelsTest, ATileCompletedWhileMainStillClosesOpensItAgain) {
    BoardScreens& screens = BoardScreens::Get();
    // With a closing animation named, ClosePanel leaves the object active until the animation
    // ends. That gap is what this test needs: activeSelf still says true while IsPanelActive
    // already says false.
    main->animCloseName = main->defaultAnimCloseName;  // a panel that plays its closing
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(20);
    screens.ClosePanel(BoardScreens::Panel::Main, nullptr);  // landing closes it
    EXPECT_TRUE(main->gameObject()->activeSelf()) << "still playing its closing";
    EXPECT_FALSE(screens.IsPanelActive(BoardScreens::Panel::Main)) << "a closing panel counts as gone";
    // The completed tile asks for the main panel in the middle of its closing. The 30 frames after
    // it give the interrupted closing time to run out; if its end still switched the panel off,
    // the checks below would find it inactive.
    board->Tile(5)->TileCompleted();
    Frames(30);
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_TRUE(main->rollButton->IsInteractable()) << "the run goes on";
}

TEST_F(PanelsTest, APopupThatIsNotThereCompletesItsEventAtOnce) {
    // Every popup is built: take one out, as a build without it would be.
    std::erase_if(CanvasController::Instance()->popups,
                  [](const Ref<GameObject>& p) { return p && p->name() == "DiceRoll"; });
    // A counter rather than a flag, so an event completed twice fails as well as one never
    // completed. No frame runs before the check: the completion has to come within the OpenPopup
    // call, or the board would wait for a popup that can't answer.
    int completed = 0;
    BoardScreens::Get().OpenPopup(BoardScreens::Popup::DiceRoll, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log->Contains("No Popup with name: DiceRoll (the event completes)", LogLevel::Error));
}

TEST_F(PanelsTest, RollEffectsGoalTextProgressAndSlots) {
    struct Case { int a, b; const char* effect; };
    // Only the sum reaches RollEffect, so 2+2 and 1+3, both 4, must share Effect3. The sum 8 gives
    // Effect2, while 5 and 7 give Effect1.
    for (const Case& c : {Case{6, 2, "Effect2"}, Case{2, 2, "Effect3"}, Case{3, 4, "Effect1"}, Case{2, 3, "Effect1"}, Case{1, 3, "Effect3"}})
        EXPECT_STREQ(MainUI::RollEffect(c.a + c.b), c.effect) << c.a << "+" << c.b;
    // The count 1 takes the singular "time", 3 the plural; the line break is the pair \r\n and is
    // compared exactly.
    EXPECT_EQ(MainUI::GoalMessage(1), "DEFEAT THE BOSS\r\nPass around 1 time to fight");
    EXPECT_EQ(MainUI::GoalMessage(3), "DEFEAT THE BOSS\r\nPass around 3 times to fight");

    main->UpdateProgressBar(10000);
    Frames(30);
    EXPECT_FLOAT_EQ(main->progressFill->fillAmount, 1.f) << "beyond the board's length the bar stays full";

    // Three weapons for four slots, so one slot is left over. The source is set before the panel
    // opens and UpdateInventory reads it.
    WeaponSlots::SetWeaponPerkSource([] {
        return std::vector<WeaponSlotView>{{nullptr, "rock", {}}, {nullptr, "bow", {}}, {nullptr, "knife", {}}};
    });
    CanvasController::Open(CanvasController::Panels::Main);
    main->UpdateInventory();
    ASSERT_EQ(main->inventoryWeapons.size(), 4u);
    // Index 3 is the slot without a weapon: it takes the locked background, its first child shows
    // the lock icon, and its label is emptied. Slot 2, the last filled one, is checked beside it
    // to show that the border falls between the two.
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
    // Measures the distance between the counter and the point heightAboveHero above the hero,
    // along the world's up axis; less than 1e-4 counts as the same place.
    auto placedOverHero = [&] {
        return glm::length(go->node().position() - (hero->node().position() + math::Up() * counter->heightAboveHero)) < 1e-4f;
    };
    Frames(1);
    EXPECT_FALSE(go->activeSelf()) << "hidden until the hero walks";

    // No frame runs between this call and the checks below, so text, position, layer and camera
    // must all be set by the time RolledDice returns. A counter that waited for its next update
    // would show one frame in the wrong place.
    board->RolledDice(3);  // the very first number the counter ever shows
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(counter->numberText->text, "3");
    EXPECT_EQ(counter->c->sortingLayerName, "Overhead");
    EXPECT_EQ(counter->c->worldCamera, GameManager::Instance()->uiCam());
    EXPECT_TRUE(placedOverHero());
    const Camera* cam = counter->c->camera();
    ASSERT_NE(cam, nullptr);
    // The counter's rotation equals the camera's instead of pointing at it, which keeps the number
    // parallel to the screen wherever the hero stands.
    EXPECT_LT(math::Angle(go->node().rotation(), cam->node().rotation()), 0.01f);
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("Landed on tile: Armory"); }, 300));
    EXPECT_FALSE(go->activeSelf()) << "hidden on landing";

    counter->ShowText(1);
    // The hero is moved by hand, without a roll, so only the counter's own per-frame update can
    // bring it along.
    hero->node().SetPosition(hero->node().position() + Vec3(1, 0, 0));
    Frames(1);
    EXPECT_TRUE(placedOverHero()) << "it follows the hero";
}

TEST_F(PanelsTest, TheDiceSumShowsOnceTheDiceRestAndGoesWithTheNextRoll) {
    EXPECT_EQ(MainUI::DiceSum(6, 5), "6 + 5 = 11");
    for (BoardTile* t : board->tiles) t->tileType = t->idx == 0 ? TileType::Start : TileType::Armory;
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(20);
    GameObject* box = main->diceSumBox.get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->activeSelf());
    Input::InjectTap(UiAutomation::ScreenCenter(*main->rollButton->gameObject()));
    ASSERT_TRUE(FramesUntil([&] { return box->activeSelf(); }, 600));
    // The box appears while the turn is still running. Waiting for the button means the walk is
    // over and playerCurrentTile is the tile landed on.
    ASSERT_TRUE(FramesUntil([&] { return main->rollButton->IsInteractable(); }, 1200));
    // The sum is what the hero walked.
    const std::string text = main->diceSumText->text;
    // Takes what follows the last space: "6 + 5 = 11" gives "11". The hero started on tile 0, so
    // after this first roll the tile's number equals the sum.
    EXPECT_EQ(text.substr(text.rfind(' ') + 1), std::to_string(board->playerCurrentTile)) << text;
    Input::InjectTap(UiAutomation::ScreenCenter(*main->rollButton->gameObject()));
    Frames(3);
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(PanelsTest, TheRunCountersShowTheLoopAndTheWayToTheBoss) {
    struct Case { int done, total; const char* text; };
    // The text counts the loop under way, not those done: 2 done of 3 reads "Loop 3/3". With 3
    // done it stays at 3 instead of reading 4, and a total of 0 is shown as 1.
    for (const Case& c : {Case{0, 3, "Loop 1/3"}, Case{2, 3, "Loop 3/3"}, Case{3, 3, "Loop 3/3"}, Case{0, 0, "Loop 1/1"}})
        EXPECT_EQ(RunCounters::LoopText(c.done, c.total), c.text) << c.done << " of " << c.total;
    EXPECT_EQ(RunCounters::ProgressText(12, 120), "12 / 120");
    EXPECT_EQ(RunCounters::ProgressText(500, 120), "120 / 120");

    CanvasController::Open(CanvasController::Panels::Main);
    Frames(2);
    auto* counters = main->GetComponent<RunCounters>();
    ASSERT_NE(counters, nullptr);
    EXPECT_EQ(counters->loopText->text, "Loop 1/3");
    EXPECT_EQ(counters->progressText->text, "0 / 120");
    // The values are written straight into the board and the panel, with no event raised; one
    // frame must be enough for the counters to pick them up. One loop done then reads as loop 2.
    board->loopCount = 1;
    main->progressSum = 12;
    Frames(1);
    EXPECT_EQ(counters->loopText->text, "Loop 2/3");
    EXPECT_EQ(counters->progressText->text, "12 / 120");
}

// The boss bar's fill keeps its round ends: a share of the track, never narrower than it is
// tall, nothing drawn when empty; the image stays sliced so the ends are never squashed.
TEST_F(PanelsTest, TheBossBarFillIsAPillAtEveryAmount) {
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(20);
    UiImage* fill = main->progressFill.get();
    ASSERT_NE(fill, nullptr);
    auto* rect = fill->GetComponent<RectNode>();
    const Vec2 track = fill->node().parent()->gameObject()->GetComponent<RectNode>()->size();
    // A margin of 8 on both sides takes 16 off the track's width and its height.
    const Vec2 room = track - Vec2(16);  // 8 units inside the track on every side
    struct Case { float amount, width; bool drawn; };
    // At 0.01 the plain share of the width would be less than the bar's height, so the width is
    // held at room.y. At 0.5 it is half of room.x, and 3 is cut to the full width, the same as 1.
    for (const Case c : {Case{0, 0, false}, Case{0.01f, room.y, true}, Case{0.5f, room.x * 0.5f, true},
                         Case{1, room.x, true}, Case{3, room.x, true}}) {
        fill->fillAmount = c.amount;
        Frames(1);
        EXPECT_EQ(fill->enabled(), c.drawn) << c.amount;
        EXPECT_EQ(fill->type, UiImage::Type::Sliced);
        // An empty bar is disabled, so its width doesn't matter; its height must be right even
        // then, hence the check outside this branch.
        if (c.drawn) {
            EXPECT_NEAR(rect->size().x, c.width, 1e-3f) << c.amount;
        }
        EXPECT_NEAR(rect->size().y, room.y, 1e-3f);
    }
}

// The map button (a folded map, captioned) flies the camera to the whole board and back; a
// roll brings it back at once.
TEST_F(PanelsTest, TheMapButtonShowsTheWholeBoardAndARollBringsTheCameraBack) {
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(30);
    CameraMove* cam = CameraMove::Instance();
    Button* map = main->mapBtn.get();
    ASSERT_TRUE(map && map->IsInteractable());
    Input::InjectTap(UiAutomation::ScreenCenter(*map->gameObject()));
    Frames(3);
    // The two flags part later: peeking ends as soon as a roll calls the camera back, while
    // isInCombat holds until the flight home is over. Here, on the way out, both are set.
    EXPECT_TRUE(cam->peeking());
    EXPECT_TRUE(cam->isInCombat);
    // Lets the camera get well on its way before the roll, so that there is a flight back to
    // observe.
    Frames(40);
    Input::InjectTap(UiAutomation::ScreenCenter(*main->rollButton->gameObject()));
    Frames(3);
    EXPECT_FALSE(cam->peeking());
    EXPECT_TRUE(cam->isInCombat) << "on its way back";
    // The return has to end within 40 frames; a camera that never let go of the overview would
    // fail here.
    ASSERT_TRUE(FramesUntil([&] { return !cam->isInCombat; }, 40));
    EXPECT_FALSE(cam->peeking());
}

TEST_F(PanelsTest, ADisabledButtonGreysEveryPieceOnTheSameShapeAndComesBackExactly) {
    CanvasController::Open(CanvasController::Panels::Main);
    Frames(20);
    for (Button* b : {main->rollButton.get(), main->pauseBtn.get()}) {
        // The colours are noted before the button is disabled, because afterwards the graphics
        // hold only the shaded ones.
        std::vector<std::pair<Graphic*, Color>> pieces;
        for (Graphic* g : b->gameObject()->GetComponentsInChildren<Graphic>(true)) pieces.push_back({g, g->color});
        ASSERT_GE(pieces.size(), 3u);
        b->interactable = false;
        Frames(1);
        // The grey is put on the pieces themselves. A tint on top would darken the face a second
        // time and leave the icon and the label behind.
        EXPECT_EQ(b->CurrentTint(), Color::White()) << "no extra shade on the face alone";
        for (auto& [g, normal] : pieces) {
            EXPECT_EQ(g->color, DisabledLook::Shade(normal)) << g->gameObject()->name();
            // The gap between the strongest and the weakest channel, which is 0 for a pure grey.
            // Channels of 0.50, 0.52 and 0.55 differ by 0.05 and pass; 0.50, 0.52 and 0.57 differ
            // by 0.07 and fail.
            const float spread = std::max({g->color.r, g->color.g, g->color.b}) - std::min({g->color.r, g->color.g, g->color.b});
            EXPECT_LT(spread, 0.06f) << g->gameObject()->name() << " is grey";
            EXPECT_EQ(g->color.a, normal.a);
        }
        b->interactable = true;
        Frames(1);
        // Compared without tolerance, so a drift from repeated disabling and enabling would show.
        for (auto& [g, normal] : pieces) EXPECT_EQ(g->color, normal) << g->gameObject()->name();
    }
}

// Phone shapes (headless pixels) for the layout checks.
struct Shape {
    const char* name;
    Vec2 size;
};
// The tall shapes keep the width of 540: 540 * 19.5 / 9 = 1170 and 540 * 21 / 9 = 1260. The last
// one is the widest for its height and leaves the least room between top and bottom controls.
const Shape kShapes[] = {{"9:16", {540, 960}}, {"9:19.5", {540, 1170}}, {"9:21", {540, 1260}}, {"3:4", {768, 1024}}};

// Returns the lowest and the highest x and y of the object's four corners. Screen y grows upwards,
// so first.y is the bottom edge and second.y the top one. The start values are inside out, so the
// first corner replaces both. The object must have a RectNode.
std::pair<Vec2, Vec2> ScreenBounds(const GameObject& go) {
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec2 c : go.GetComponent<RectNode>()->ScreenCorners()) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi};
}

TEST_F(PanelsTest, PanelsKeepClearOfTheNotchAndTheBarsOnEveryShape) {
    auto& platform = static_cast<HeadlessPlatform&>(engine->platform());
    const Vec4 insets{0, 40, 0, 90};  // bars at the bottom, a notch at the top
    platform.SetSafeAreaInsets(insets);
    CanvasController::Open(CanvasController::Panels::Main);
    // The panel stays open while the screen changes under it, so this also covers a new layout of
    // a panel already shown.
    for (const Shape& s : kShapes) {
        platform.SetScreenSize(s.size);
        Frames(30);
        const auto [barLo, barHi] = ScreenBounds(*main->node().Find("TopBar")->gameObject());
        const auto [rollLo, rollHi] = ScreenBounds(*main->rollButton->gameObject());
        EXPECT_LE(barHi.y, s.size.y - insets.w) << s.name << ": the top bar under the notch";
        // Clearing the notch is not enough, since a bar in the middle of the screen would clear it
        // too. At 540 by 960 the bar's top edge must lie between 960 - 90 - 48 = 822 and 870.
        EXPECT_GE(barHi.y, s.size.y - insets.w - 0.05f * s.size.y) << s.name << ": but close to it";
        EXPECT_GE(rollLo.y, insets.y) << s.name;
        EXPECT_GE(barLo.x, 0.f) << s.name << ": the bar fits the width";
        EXPECT_LE(barHi.x, s.size.x) << s.name;
    }
}

TEST_F(PanelsTest, HomesTwoWaysToPlayFitUnderTheBoardAndIslandsStartsTheIslandLevel) {
    auto& platform = static_cast<HeadlessPlatform&>(engine->platform());
    const Vec4 insets{0, 40, 0, 90};
    platform.SetSafeAreaInsets(insets);
    CanvasController::Open(CanvasController::Panels::Home);
    CanvasController::Open(CanvasController::Overlays::BottomBar);
    HomeUI* home = CanvasController::GetPanel<HomeUI>();
    GameObject* islands = UiAutomation::Find("Canvas/Home/IslandsButton");
    GameObject* play = UiAutomation::Find("Canvas/Home/PlayButton");
    ASSERT_NE(islands, nullptr);
    ASSERT_NE(play, nullptr);
    for (const Shape& sh : kShapes) {
        platform.SetScreenSize(sh.size);
        Frames(30);
        const auto [islandsLo, islandsHi] = ScreenBounds(*islands);
        const auto [playLo, playHi] = ScreenBounds(*play);
        const auto [areaLo, areaHi] = ScreenBounds(*home->node().Find("BoardArea")->gameObject());
        const auto [barLo, barHi] = ScreenBounds(*UiAutomation::Find("Canvas/BottomBar/Bar"));
        EXPECT_GE(islandsLo.y, insets.y) << sh.name << ": clear of the bars";
        EXPECT_GE(std::min(islandsLo.y, playLo.y), barHi.y) << sh.name << ": above the bottom bar";
        // Either arrangement will do: the islands button wholly below the play button, or wholly
        // to its right.
        EXPECT_TRUE(islandsHi.y < playLo.y || islandsLo.x > playHi.x) << sh.name << ": apart";
        // One pixel of overlap is allowed for rounding in the layout.
        EXPECT_LE(std::max(playHi.y, islandsHi.y), areaLo.y + 1) << sh.name << ": under the board";
    }
    platform.SetSafeAreaInsets({0, 0, 0, 0});
    platform.SetScreenSize({540, 960});
    Frames(5);

    // Without an island mode the button only says so.
    ASSERT_TRUE(UiAutomation::TapButtonByPath("Canvas/Home/IslandsButton"));
    Frames(3);
    EXPECT_TRUE(log->Contains("No island mode to start"));
    EXPECT_TRUE(home->gameObject()->activeSelf());

    int made = 0;
    // Read inside the hook, at the moment the island is asked for: if the in-game panel were
    // already active then, the level would have started before its island existed.
    bool levelStartedFirst = false;  // the island comes first, then its level starts
    HomeUI::loadFirstIsland = [&] {
        ++made;
        levelStartedFirst = CanvasController::GetPanel<IngameUI>()->gameObject()->activeSelf();
    };
    ASSERT_TRUE(UiAutomation::TapButtonByPath("Canvas/Home/IslandsButton"));
    Frames(40);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(levelStartedFirst);
    EXPECT_FALSE(home->gameObject()->activeSelf());
    // The main panel's start-level handler opened the in-game panel of the island level.
    EXPECT_TRUE(CanvasController::GetPanel<IngameUI>()->gameObject()->activeSelf());
    EXPECT_FALSE(main->gameObject()->activeSelf());
}

TEST_F(PanelsTest, TheBoardFitsBetweenTheTopBarAndTheBottomControlsOnEveryShape) {
    auto& platform = static_cast<HeadlessPlatform&>(engine->platform());
    auto content = BoardContent::LoadedOrLog();
    CanvasController::Open(CanvasController::Panels::Main);
    Camera* cam = CameraMove::Instance()->cam();
    for (const Shape& s : kShapes) {
        platform.SetScreenSize(s.size);
        // Longer than the 30 frames of the layout checks, because the camera's pose is measured
        // here and it must have settled on the new shape.
        Frames(240);
        // The free band runs from the lower edge of the goal box down to the upper edge of the
        // weapons title; the ASSERT below makes sure that there is a band at all.
        const float top = ScreenBounds(*main->goalBox.get()).first.y;
        const float bottom = ScreenBounds(*main->node().Find("WeaponsTitle")->gameObject()).second.y;
        ASSERT_LT(bottom, top) << s.name;
        for (BoardTile* t : board->tiles) {
            const float h = 0.5f * (t->isCorner ? content->layout.cornerSize : content->layout.tileSize);
            // The offsets lie in the board's plane, so c.y is added to z. A flat square seen from
            // in front projects inside the outline of its corners, so testing the four of them
            // covers the whole tile.
            for (Vec2 c : {Vec2(-h, -h), Vec2(-h, h), Vec2(h, -h), Vec2(h, h)}) {
                const Vec3 p = cam->WorldToScreenPoint(board->TilePosition(t->idx) + Vec3(c.x, 0, c.y));
                EXPECT_TRUE(p.x >= 0 && p.x <= s.size.x && p.y >= bottom && p.y <= top)
                    << s.name << ": tile " << t->idx << " at " << p.x << ", " << p.y;
            }
        }
    }
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// The fight's title greets the in-game panel and then leaves the sky clear (an island walk goes
// on under it); each opening greets again.
TEST_F(PanelsTest, TheFightTitleShowsWhenTheInGamePanelOpensAndThenGoes) {
    IngameUI* ingame = CanvasController::GetPanel<IngameUI>();
    ASSERT_NE(ingame, nullptr);
    ASSERT_EQ(ingame->fightTitle.size(), 2u) << "the title and its shadow";
    const auto shown = [&] { return ingame->fightTitle[0]->activeInHierarchy() && ingame->fightTitle[1]->activeInHierarchy(); };
    // The second pass shows that the title's time starts afresh with an opening and is not used up
    // by the first.
    for (int opening = 0; opening < 2; ++opening) {
        CanvasController::Open(CanvasController::Panels::Ingame);
        Frames(2);
        EXPECT_TRUE(shown()) << "opening " << opening;
        // Turns the title's seconds into frames at 60 a second, with two to spare for the cut-off
        // fraction and the last update; 2 seconds would give 122.
        Frames(static_cast<int>(IngameUI::kFightTitleSeconds * 60) + 2);
        EXPECT_FALSE(shown()) << "opening " << opening;
        // Leaves the in-game panel, so that the next pass opens it again instead of finding it
        // open.
        CanvasController::Open(CanvasController::Panels::Main);
        Frames(30);
    }
}

}  // namespace
}  // namespace tl::test
