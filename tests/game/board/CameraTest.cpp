#include <gtest/gtest.h>
#include <array>
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/board/CameraMove.h"
#include "tests/game/board/BoardFixture.h"

namespace tl {
namespace {

using test::BoardTest;

class CameraTest : public BoardTest {
protected:
    CameraMove* cam() { return CameraMove::Instance(); }
    Vec3 CamPos() { return cam()->node().position(); }
    float Gap(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
};

TEST_F(CameraTest, TheFollowStaysInsideItsBoxAndSettlesAtItsHeight) {
    ASSERT_NE(cam(), nullptr);
    const PanBox box = cam()->followBox();
    EXPECT_LT(box.minZ, box.maxZ);  // a portrait screen leaves room to lean towards the far row
    PlayerMovement* hero = PlayerMovement::Instance();
    const Vec3 places[] = {{100, 0, 0}, {-100, 0, 0}, {0, 0, 100}, {0, 0, -100}, board->TilePosition(0)};
    for (const Vec3& p : places) {
        hero->node().SetPosition(p);
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            const Vec3 c = CamPos();
            ASSERT_GE(c.x, box.minX - 1e-3f);
            ASSERT_LE(c.x, box.maxX + 1e-3f);
            ASSERT_GE(c.z, box.minZ - 1e-3f);
            ASSERT_LE(c.z, box.maxZ + 1e-3f);
        }
        EXPECT_NEAR(CamPos().y, cam()->restPosition().y, 1e-2f);
    }
    // Back on the start tile the camera rests where it began.
    EXPECT_LT(Gap(CamPos(), cam()->restPosition()), 1e-2f);
}

TEST_F(CameraTest, ShakesLeaveTheCameraWhereTheyFoundIt) {
    cam()->isInCombat = true;  // hold the follow still so only the shakes move the camera
    const Vec3 home = CamPos();
    cam()->StartCameraShake(0.35f, 0.35f);
    Frames(8);
    EXPECT_GT(Gap(CamPos(), home), 1e-4f);
    cam()->StartCameraShake(0.75f, 0.3f);  // a second shake starts from where the first began
    EXPECT_EQ(cam()->cameraStartPos, home);
    ASSERT_TRUE(FramesUntil([&] { return !cam()->isShakingCamera; }, 120));
    EXPECT_EQ(CamPos(), home);
}

// The play button's run-up: the flight to the overview, the roar's shake that starts mid-flight
// and the button's own shake on top of it. The overview must come to rest on its pose.
TEST_F(CameraTest, ShakesDuringAFlightRideOnItAndEndOnThePose) {
    Camera* overview = board->fullBoardCameraRef.get();
    board->StartPlay();
    Frames(20);  // 0.33 s: in flight and shaking
    EXPECT_TRUE(cam()->isShakingCamera);
    EXPECT_GT(Gap(CamPos(), cam()->posePosition()), 1e-4f);
    ASSERT_TRUE(FramesUntil([&] { return Time::time() > 2.5f; }, 400));
    EXPECT_FALSE(cam()->isShakingCamera);
    EXPECT_LT(Gap(CamPos(), overview->node().position()), 1e-4f);
    ASSERT_TRUE(FramesUntil([&] { return !cam()->isInCombat; }, 400));
    EXPECT_EQ(CamPos(), cam()->posePosition());
    EXPECT_LT(Gap(CamPos(), cam()->restPosition()), 0.05f);
}

TEST_F(CameraTest, CombatPoseAndBackEndWhereTheFollowWantsToBe) {
    const Quat rest = cam()->playerRotation;
    Camera* overview = board->fullBoardCameraRef.get();
    ASSERT_NE(overview, nullptr);
    cam()->SetCombatCam(overview, 0.5f);
    Frames(45);
    EXPECT_TRUE(cam()->isInCombat);
    EXPECT_LT(Gap(CamPos(), overview->node().position()), 1e-3f);
    EXPECT_LT(math::Angle(cam()->node().rotation(), overview->node().rotation()), 0.05f);
    EXPECT_NEAR(cam()->cam()->fieldOfView, overview->fieldOfView, 1e-3f);
    EXPECT_NEAR(cam()->uiCam()->fieldOfView, overview->fieldOfView, 1e-3f);

    for (int tile : {3, 20}) {  // near the start and across the board, where the box clamps
        PlayerMovement::Instance()->node().SetPosition(board->TilePosition(tile));
        cam()->EndCombat(0.65f);
        ASSERT_TRUE(FramesUntil([&] { return !cam()->isInCombat; }, 60));
        const Vec3 expected = cam()->followBox().Clamp(board->TilePosition(tile) + cam()->playerOffset);
        EXPECT_LT(Gap(CamPos(), {expected.x, cam()->restPosition().y, expected.z}), 0.05f) << tile;
        EXPECT_LT(math::Angle(cam()->node().rotation(), rest), 0.05f);
        EXPECT_FLOAT_EQ(cam()->cam()->fieldOfView, 25.f);
        cam()->SetCombatCam(overview, 0.5f);
        Frames(45);
    }
}

// The map button's look at the whole board: held for its time and back, ended early by a
// second tap, left to a move that takes the camera meanwhile, refused while the camera is away.
TEST_F(CameraTest, TheMapPeekShowsTheOverviewAndComesBack) {
    Camera* overview = board->fullBoardCameraRef.get();
    ASSERT_NE(overview, nullptr);
    const float flight = CameraMove::kPeekFlightSeconds, hold = CameraMove::kPeekHoldSeconds;
    auto atOverview = [&] { return Gap(CamPos(), overview->node().position()) < 1e-3f; };
    auto atRest = [&] { return !cam()->isInCombat && Gap(CamPos(), cam()->restPosition()) < 0.05f; };

    ASSERT_TRUE(cam()->ToggleOverviewPeek());
    EXPECT_TRUE(cam()->peeking());
    Frames(static_cast<int>((flight + hold * 0.5f) * 60));
    EXPECT_TRUE(atOverview()) << "held on the overview";
    EXPECT_TRUE(cam()->ToggleOverviewPeek()) << "a second tap: back now";
    ASSERT_TRUE(FramesUntil(atRest, static_cast<int>(flight * 60) + 10));
    EXPECT_FALSE(cam()->peeking());

    ASSERT_TRUE(cam()->ToggleOverviewPeek());
    ASSERT_TRUE(FramesUntil(atRest, static_cast<int>((2 * flight + hold) * 60) + 10)) << "back by itself";

    // A tap during the flight out comes back once it has arrived, never from mid-air.
    ASSERT_TRUE(cam()->ToggleOverviewPeek());
    Frames(6);
    cam()->ToggleOverviewPeek();
    ASSERT_TRUE(FramesUntil(atOverview, static_cast<int>(flight * 60) + 2));
    ASSERT_TRUE(FramesUntil(atRest, static_cast<int>(flight * 60) + 10));

    // The start tile's overview takes over mid-peek: the camera stays until that one ends.
    ASSERT_TRUE(cam()->ToggleOverviewPeek());
    Frames(30);
    cam()->SetCombatCam(overview, 0.5f);
    Frames(static_cast<int>((flight + hold) * 60) + 10);
    EXPECT_FALSE(cam()->peeking());
    EXPECT_TRUE(cam()->isInCombat) << "the peek's end left the other move alone";
    EXPECT_TRUE(atOverview());
    EXPECT_FALSE(cam()->ToggleOverviewPeek()) << "no peek while the camera is away";
    cam()->EndCombat(0.5f);
    ASSERT_TRUE(FramesUntil(atRest, 60));
}

// Every tile of the board inside the part of the screen the panels leave free, on every phone
// shape and in every pose: the overview, the follow at rest and leaning to each corner.
struct Screen {
    const char* name;
    Vec2 size;
};

TEST_F(CameraTest, EveryPoseShowsEveryTileInsideTheBoardArea) {
    const Screen shapes[] = {{"9:16", {1080, 1920}}, {"9:19.5", {1080, 2340}}, {"9:21", {1080, 2520}},
                              {"3:4", {1536, 2048}}};
    const ViewArea area{0.f, 0.3f, 1.f, 0.88f};  // under a top bar, over the roll button
    auto content = BoardContent::LoadedOrLog();
    ASSERT_TRUE(content);
    auto& platform = static_cast<HeadlessPlatform&>(engine->platform());
    Camera* camera = cam()->cam();
    Camera* overview = board->fullBoardCameraRef.get();
    // How much of the area the board spans, across and up; fails when a tile is outside.
    auto checkTiles = [&](const std::string& what) {
        Vec2 lo(1e9f), hi(-1e9f);
        for (BoardTile* t : board->tiles) {
            const float h = 0.5f * (t->isCorner ? content->layout.cornerSize : content->layout.tileSize);
            for (Vec2 c : {Vec2(-h, -h), Vec2(-h, h), Vec2(h, -h), Vec2(h, h)}) {
                const Vec3 v = camera->WorldToViewportPoint(board->TilePosition(t->idx) + Vec3(c.x, 0, c.y));
                EXPECT_TRUE(v.z > 0 && area.Contains({v.x, v.y})) << what << ": tile " << t->idx << " at " << v.x << ", " << v.y;
                lo = glm::min(lo, Vec2(v));
                hi = glm::max(hi, Vec2(v));
            }
        }
        return Vec2((hi.x - lo.x) / (area.right - area.left), (hi.y - lo.y) / (area.top - area.bottom));
    };
    for (const Screen& s : shapes) {
        platform.SetScreenSize(s.size);
        cam()->SetBoardArea(area);
        Frames(1);
        for (int tile : {0, 10, 20, 30, 5}) {
            PlayerMovement::Instance()->node().SetPosition(board->TilePosition(tile));
            Frames(240);
            const Vec2 span = checkTiles(std::string(s.name) + " follow, hero on " + std::to_string(tile));
            EXPECT_GT(std::max(span.x, span.y), 0.8f) << s.name << ": the board should fill its area";
        }
        cam()->SetCombatCam(overview, 0.5f);
        Frames(40);
        checkTiles(std::string(s.name) + " overview");
        cam()->EndCombat(0.5f);
        Frames(40);
    }
}

}  // namespace
}  // namespace tl
