/*
 * Checks the camera's conversions between world, viewport and screen, its rays, and how the main
 * camera is found, all on a headless platform without a window. The conversion tests run one body
 * over several camera poses and compare each result with its inverse, so no expected pixels are
 * written down. In each test an Engine is constructed before MakeCamera is called, and it has to
 * outlive the cameras, which are held as raw pointers.
 */
#include <gtest/gtest.h>
#include "support/EngineFixture.h"
#include "RenderTestScene.h"

namespace tl::test {
namespace {

struct CameraCase {
    // Becomes part of the test's name, so it may contain only letters, digits and underscores.
    const char* name;
    bool orthographic;
    Vec3 position;
    Vec3 target;
    // The part of the screen the camera draws to, as fractions: left, bottom, width, height. On
    // the 800 by 600 screen {0.5, 0.25, 0.5, 0.5} starts at pixel (400, 150) and is 400 by 300, so
    // its centre is (600, 300).
    Vec4 rect;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>(Vec2{800, 600}));
        const CameraCase& c = GetParam();
        cam = MakeCamera(c.position, c.target);
        cam->orthographic = c.orthographic;
        // Both sizes are set in each case; the orthographic flag decides which one shapes the
        // view.
        cam->orthographicSize = 4;
        cam->fieldOfView = 50;
        cam->rect = c.rect;
    }
    std::unique_ptr<Engine> engine;
    Camera* cam = nullptr;
};

TEST_P(CameraConversions, RoundTripsAndFramesPointsInFront) {
    // Points are built from the camera's own axes, so the same offsets lie in front of it however
    // it is placed or tilted.
    const Vec3 fwd = cam->node().forward(), right = cam->node().right(), up = cam->node().up();
    const Vec3 eye = cam->node().position();
    const Vec2 off = cam->pixelOffset(), size = cam->pixelSize();

    // The view centre lands in the middle of the camera's rect, at its distance.
    const Vec3 centre = cam->WorldToScreenPoint(eye + fwd * 7.f);
    EXPECT_NEAR(centre.x, off.x + size.x / 2, 1e-2);
    EXPECT_NEAR(centre.y, off.y + size.y / 2, 1e-2);
    EXPECT_NEAR(centre.z, 7.f, 1e-4);

    // Origin bottom-left: up and to the right of the centre is up and to the right on screen.
    const Vec3 upRight = cam->WorldToScreenPoint(eye + fwd * 7.f + right * 0.5f + up * 0.5f);
    EXPECT_GT(upRight.x, centre.x);
    EXPECT_GT(upRight.y, centre.y);

    // Each local point is an offset to the right, an offset up and a distance ahead. They are
    // chosen to be inside the view in each case: at distance 3 a 50 degree view reaches about 1.4
    // up, well above 0.2.
    for (const Vec3 local : {Vec3(0.3f, -0.2f, 3), Vec3(-1.1f, 0.9f, 12), Vec3(0.01f, 0.02f, 0.5f)}) {
        const Vec3 world = eye + right * local.x + up * local.y + fwd * local.z;
        const Vec3 vp = cam->WorldToViewportPoint(world);
        EXPECT_GT(vp.x, 0.f);
        EXPECT_LT(vp.x, 1.f);
        EXPECT_GT(vp.y, 0.f);
        EXPECT_LT(vp.y, 1.f);
        // The z of a viewport point is the distance along the view direction in world units, and
        // the way back needs it to find the depth.
        EXPECT_NEAR(vp.z, local.z, 1e-4);
        const Vec3 back = cam->ViewportToWorldPoint(vp);
        EXPECT_NEAR(glm::distance(back, world), 0.f, 1e-3) << "viewport round trip";
        const Vec3 screen = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(glm::distance(cam->ScreenToWorldPoint(screen), world), 0.f, 1e-3) << "screen round trip";
        // The ray through the point's pixel passes through the point.
        const Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5);
        const Vec3 toPoint = world - ray.origin;
        // With a direction of length 1, the length of the cross product is the distance of the
        // point from the ray's line. The dot product below then rules out a point behind the
        // origin.
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.f, 2e-3);
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversions,
    ::testing::Values(CameraCase{"PerspectiveOnAxis", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"PerspectiveTilted", false, {3, 12, -9}, {0, 0, 2}, {0, 0, 1, 1}},
                      CameraCase{"OrthographicTilted", true, {-4, 20, -20}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"PerspectiveRightHalf", false, {0, 2, -8}, {0, 0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Camera, ScreenFollowsThePlatformAndAspect) {
    Engine engine(std::make_unique<HeadlessPlatform>(Vec2{800, 600}));
    Camera* cam = MakeCamera({0, 0, -10});
    EXPECT_EQ(Camera::ScreenSize(), Vec2(800, 600));
    EXPECT_FLOAT_EQ(cam->aspect(), 800.f / 600.f);
    // Vertical field of view: a point at the top edge of the view is at tan(fov/2) * d.
    cam->fieldOfView = 60;
    // The camera is 10 units from the plane z = 0, so half the 60 degree angle reaches 10 *
    // tan(30°), about 5.77, above the centre.
    const float d = 10, top = std::tan(glm::radians(30.f)) * d;
    EXPECT_NEAR(cam->WorldToViewportPoint({0, top, 0}).y, 1.f, 1e-4);
    EXPECT_NEAR(cam->WorldToViewportPoint({top * cam->aspect(), 0, 0}).x, 1.f, 1e-4);
    cam->orthographic = true;
    cam->orthographicSize = 3;
    // orthographicSize is half the height of the view, so y = 3 is the top edge. Half the width is
    // 3 * 4/3 = 4, which puts x = -4 on the left edge.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 3, 0}).y, 1.f, 1e-5);
    EXPECT_NEAR(cam->WorldToViewportPoint({-3 * cam->aspect(), 0, 0}).x, 0.f, 1e-5);
    // Orthographic rays are parallel to the view direction.
    EXPECT_NEAR(glm::distance(cam->ScreenPointToRay({10, 590, 0}).direction, Vec3(0, 0, 1)), 0.f, 1e-5);
}

TEST(Camera, MainIsTheTaggedEnabledCamera) {
    Engine engine(std::make_unique<HeadlessPlatform>());
    GameObject* plain = GameObject::Create("Other");
    // An enabled camera alone is not enough: this one lacks the tag, so there is no main camera
    // yet.
    plain->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = MakeCamera({0, 0, -5});
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    // The object is gone when this call returns, so Main must not hand out the old pointer. The
    // untagged camera is the one still listed.
    GameObject::DestroyImmediate(main->gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::All().size(), 1u);
}

}  // namespace
}  // namespace tl::test
