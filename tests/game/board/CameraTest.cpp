#include <gtest/gtest.h>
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
};

TEST_F(CameraTest, TheFollowStaysInsideItsBoundsAndSettlesAtItsHeight) {
    ASSERT_NE(cam(), nullptr);
    PlayerMovement* hero = PlayerMovement::Instance();
    const Vec3 places[] = {{100, 0, 0}, {-100, 0, 0}, {0, 0, 100}, {0, 0, -100}, {3, 0, 2}};
    for (const Vec3& p : places) {
        hero->node().SetPosition(p);
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            const Vec3 c = CamPos();
            ASSERT_GE(c.x, CameraMove::kMinX - 1e-3f);
            ASSERT_LE(c.x, CameraMove::kMaxX + 1e-3f);
            ASSERT_GE(c.z, CameraMove::kMinZ - 1e-3f);
            ASSERT_LE(c.z, CameraMove::kMaxZ + 1e-3f);
        }
        EXPECT_NEAR(CamPos().y, 40.f, 1e-2f);
    }
    EXPECT_NEAR(CamPos().x, 3 + cam()->playerOffset.x, 1e-2f);
}

TEST_F(CameraTest, ShakesLeaveTheCameraWhereTheyFoundIt) {
    cam()->isInCombat = true;  // hold the follow still so only the shakes move the camera
    const Vec3 home = CamPos();
    cam()->StartCameraShake(0.35f, 0.35f);
    Frames(8);
    EXPECT_GT(glm::length(CamPos() - home), 1e-4f);
    cam()->StartCameraShake(0.75f, 0.3f);  // a second shake starts from where the first began
    EXPECT_EQ(cam()->cameraStartPos, home);
    ASSERT_TRUE(FramesUntil([&] { return !cam()->isShakingCamera; }, 120));
    EXPECT_EQ(CamPos(), home);
}

TEST_F(CameraTest, CombatPoseAndBackEndExactlyOnTheHero) {
    const Quat rest = cam()->playerRotation;
    Camera* overview = board->fullBoardCameraRef.get();
    ASSERT_NE(overview, nullptr);
    cam()->SetCombatCam(overview, 0.5f);
    Frames(45);
    EXPECT_TRUE(cam()->isInCombat);
    EXPECT_LT(glm::length(CamPos() - overview->node().position()), 1e-3f);
    EXPECT_LT(math::Angle(cam()->node().rotation(), overview->node().rotation()), 0.05f);
    EXPECT_NEAR(cam()->cam()->fieldOfView, overview->fieldOfView, 1e-3f);
    EXPECT_NEAR(cam()->uiCam()->fieldOfView, overview->fieldOfView, 1e-3f);

    PlayerMovement::Instance()->node().SetPosition(board->TilePosition(3));
    cam()->EndCombat(0.65f);
    ASSERT_TRUE(FramesUntil([&] { return !cam()->isInCombat; }, 60));
    const Vec3 expected = board->TilePosition(3) + cam()->playerOffset;
    EXPECT_LT(glm::length(CamPos() - expected), 0.05f);  // the follow has taken over for a frame at most
    EXPECT_LT(math::Angle(cam()->node().rotation(), rest), 0.05f);
    EXPECT_FLOAT_EQ(cam()->cam()->fieldOfView, 25.f);
}

}  // namespace
}  // namespace tl
