/*
 * Covers the static FeedbackManager calls: flashes, scale pulses, hit stops, slow motion and
 * camera shakes. A flash or a pulse works through a component on its target, which stays about 2 s
 * after the effect has ended and then removes itself; hit stop and slow motion change the global
 * time scale. The tests start an effect, step frames and check that it gives back what it altered:
 * the material slots, the base scale, a time scale of 1, the camera's pose. Several start a second
 * effect while the first is running or its component is going, since leftovers would show there.
 */
#include <gtest/gtest.h>
#include <functional>
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/feedback/CameraShaker.h"
#include "game/feedback/FeedbackManager.h"
#include "game/feedback/FlashEffect.h"
#include "game/feedback/ScaleEffect.h"
#include "FeedbackFixture.h"

namespace tl {
namespace {

using FeedbackManagerTest = test::FeedbackTest;

// The object gets one material of its own and no mesh, so a count of 1 means no flash and 2 means
// a flash is on.
GameObject* MeshObject(const std::string& name, SceneNode* parent = nullptr) {
    GameObject* go = parent ? GameObject::CreateChild(*parent, name) : GameObject::Create(name);
    go->AddComponent<MeshRenderer>(nullptr, std::make_shared<Material>("Lit", name + "Mat"));
    return go;
}

size_t MaterialCount(GameObject* go) { return go->GetComponent<MeshRenderer>()->materials().size(); }

TEST_F(FeedbackManagerTest, FlashAppendsOneSlotFadesOutAndRemovesItsComponent) {
    GameObject* tile = MeshObject("tile");
    FeedbackManager::Flash(tile, Color(0.25f, 0.25f, 0.25f, 1));
    ASSERT_EQ(MaterialCount(tile), 2u);
    const auto& flash = tile->GetComponent<MeshRenderer>()->materials().back();
    EXPECT_EQ(flash->shader(), "Flash");
    EXPECT_EQ(flash->GetColor("_Color"), Color(0.25f, 0.25f, 0.25f, 1));
    Frames(5);
    EXPECT_GT(flash->GetFloat("_Fade"), 0.f) << "the flash is visible while it runs";

    Seconds(0.1f);  // a second flash 0.1 s into the first reuses the slot and runs in full
    FeedbackManager::Flash(tile);
    EXPECT_EQ(MaterialCount(tile), 2u);
    // Now 0.25 s into the second flash but over 0.4 s after the first began. A slot still tied to
    // the first would be gone.
    Seconds(0.25f);
    EXPECT_EQ(MaterialCount(tile), 2u) << "the second flash still runs";
    Seconds(0.1f);
    EXPECT_EQ(MaterialCount(tile), 1u);
    // The slot goes when the flash ends, while the component stays for a possible next flash and
    // leaves about 2 s later.
    EXPECT_NE(tile->GetComponent<FlashEffect>(), nullptr);
    Seconds(2.05f);
    EXPECT_EQ(tile->GetComponent<FlashEffect>(), nullptr);
    EXPECT_EQ(MaterialCount(tile), 1u);
    EXPECT_FALSE(log->Contains("", LogLevel::Error)) << "no errors on a one-material mesh";
}

TEST_F(FeedbackManagerTest, ChildrenFlashExceptIgnoredOnesAndInactiveTargetsAreLeftAlone) {
    GameObject* root = MeshObject("enemy");
    GameObject* arm = MeshObject("arm", &root->node());
    GameObject* halo = MeshObject("halo", &root->node());
    halo->SetTag(FlashEffect::kIgnoreFlashTag);
    // The flash goes down to the children, and the tag keeps the halo out of it.
    FeedbackManager::Flash(root, 0.3f, true, false);
    EXPECT_EQ(MaterialCount(root), 2u);
    EXPECT_EQ(MaterialCount(arm), 2u);
    EXPECT_EQ(MaterialCount(halo), 1u);

    GameObject* hidden = MeshObject("hidden");
    // Must be inactive before the calls, which then may not even add their components.
    hidden->SetActive(false);
    FeedbackManager::Flash(hidden);
    FeedbackManager::Scale(hidden, 0.35f, 1.5f, false);
    EXPECT_EQ(hidden->GetComponent<FlashEffect>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<ScaleEffect>(), nullptr);
}

TEST_F(FeedbackManagerTest, PresetsByNameAndStopFlash) {
    GameObject* go = MeshObject("hero");
    FeedbackManager::Flash(go, std::string("NoSuchFlash"));
    EXPECT_TRUE(log->Contains("Can't find custom flash"));
    EXPECT_EQ(MaterialCount(go), 1u);

    FeedbackManager::Flash(go, std::string("Hit"));  // a preset of the content
    ASSERT_EQ(MaterialCount(go), 2u);
    // The slot is gone at once, but the component leaves only at the end of the frame, hence the
    // extra frame before the last check.
    FeedbackManager::StopFlash(go);
    EXPECT_EQ(MaterialCount(go), 1u);
    Frames(1);
    EXPECT_EQ(go->GetComponent<FlashEffect>(), nullptr);
}

// Runs `act` once, at the end of the first frame in which the object's T has asked to go.
template <typename T>
class WhenGoing : public Component {
public:
    std::function<void()> act;
    // Set before act runs and tested first, so act cannot run a second time.
    bool acted = false;

protected:
    void Start() override {
        // The routine waits for the end of the frame each time, so it looks once a frame, late
        // enough to catch a component that has asked to go but can still be found.
        StartRoutine([this] {
            T* c = GetComponent<T>();
            if (!acted && c && c->IsDestroyRequested()) {
                acted = true;
                act();
            }
            return Wait::EndOfFrame();
        });
    }
};

// An effect component removes itself at the end of the frame; an effect started on it in that
// frame must not go down with it.
TEST_F(FeedbackManagerTest, EffectsStartedWhileTheOldComponentIsGoingRunInFull) {
    GameObject* go = MeshObject("tile");
    FeedbackManager::Flash(go);
    // The stopped component is still on the object when the next flash comes in the same frame, so
    // that flash must not rely on it.
    FeedbackManager::StopFlash(go);
    FeedbackManager::Flash(go, std::string("Hit"));
    ASSERT_EQ(MaterialCount(go), 2u);
    Seconds(0.5f);
    EXPECT_EQ(MaterialCount(go), 1u) << "no flash slot left behind";

    // A pulse in the very frame the previous pulse's component goes (2 s after it ended).
    auto* later = go->AddComponent<WhenGoing<ScaleEffect>>();
    later->act = [go] { FeedbackManager::Scale(go, FeedbackManager::ScaleAnimations::ScaleIn, 0.35f, 1.f); };
    FeedbackManager::Scale(go, 0.35f, 1.5f, false);
    // The first pulse takes 0.35 s and its component goes 2 s later, at about 2.35 s, so the
    // second pulse has begun by now.
    Seconds(2.5f);
    // Needed for the check below: had the second pulse never started, the scale would be 1 anyway.
    ASSERT_TRUE(later->acted);
    Seconds(0.5f);
    EXPECT_EQ(go->node().localScale(), Vec3(1, 1, 1)) << "the second pulse ran to its end";
}

TEST_F(FeedbackManagerTest, ScalePulseReturnsToBaseScaleAndKeepsItAcrossQuickRepeats) {
    GameObject* go = GameObject::Create("coin");
    // Three different values, so a pulse that came back to 1 or to a uniform scale would be
    // noticed.
    go->node().SetLocalScale(Vec3(2, 3, 4));
    FeedbackManager::Scale(go, 0.35f, 1.5f, false);
    Frames(6);
    EXPECT_NE(go->node().localScale(), Vec3(2, 3, 4)) << "the pulse moves the scale";
    Seconds(0.35f);
    EXPECT_EQ(go->node().localScale(), Vec3(2, 3, 4));

    // Again within the component's 2 s: mid-pulse scale is not taken as the base.
    FeedbackManager::ScaleOffsetYAxis(go, FeedbackManager::ScaleAnimations::Bounce, 0.35f, 1.2f, true, 1.5f, 0.5f,
                                      false);
    Frames(6);
    // Starts 6 frames into the bounce, while the scale is displaced. Taking that scale as the base
    // would leave the coin at the wrong size for good.
    FeedbackManager::Scale(go, FeedbackManager::ScaleAnimations::BounceHard, 0.35f, 1.f);
    Seconds(0.45f);
    EXPECT_EQ(go->node().localScale(), Vec3(2, 3, 4));
    Seconds(2.05f);
    EXPECT_EQ(go->GetComponent<ScaleEffect>(), nullptr);
}

TEST_F(FeedbackManagerTest, HitStopFreezesBrieflyOnRealTimeAndASecondOneTakesOver) {
    FeedbackManager::HitStop();
    Frames(3);  // 50 ms
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    Frames(2);  // 83 ms
    EXPECT_FLOAT_EQ(Time::timeScale(), FeedbackManager::kHitStopTimeScale);
    FeedbackManager::HitStop();  // cancels the first; its own delay runs at the slow scale
    Frames(6);                   // 100 ms later: the first would have ended by now
    EXPECT_FLOAT_EQ(Time::timeScale(), FeedbackManager::kHitStopTimeScale);
    // About 0.2 s after the second call its delay and its freeze are both over.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(FeedbackManagerTest, SlowMotionEasesDownHoldsAndComesBackToOne) {
    FeedbackManager::SlowMotion(0.2f, 0.5f, 0.2f, 0.25f);
    // After 0.1 s the ease down, 0.2 s long, is halfway, so the scale lies between 1 and the
    // target.
    Frames(6);
    EXPECT_LT(Time::timeScale(), 1.f);
    EXPECT_GE(Time::timeScale(), 0.25f);
    // At 0.6 s the hold is on, which runs from 0.2 s to 0.7 s; the ease back is over at 0.9 s,
    // before the last check at 1 s.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);

    // A hit stop during a slow motion cancels it and still ends at 1.
    FeedbackManager::SlowMotion(0.1f, 1.f, 0.1f, 0.2f);
    // At 0.3 s the slow motion is in its hold and would last until 1.2 s. Left running, it would
    // still keep the scale at 0.2 when it is read 0.3 s after the hit stop.
    Seconds(0.3f);
    FeedbackManager::HitStop();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(FeedbackManagerTest, ManagerGoneMidHitStopLeavesNormalTime) {
    // A freeze of 1 s without delay, so the manager is destroyed while time is slowed.
    FeedbackManager::HitStop(1.f, 0.f);
    Frames(2);
    ASSERT_FLOAT_EQ(Time::timeScale(), FeedbackManager::kHitStopTimeScale);
    GameObject::Destroy(FeedbackManager::Instace()->gameObject());
    Frames(1);
    // The time scale is global, so without a reset when the manager goes the whole game would stay
    // slow.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

// Puts the main camera under a rig with an offset and gives it a tilt of its own, so a pose
// restored in the wrong space would show.
class CameraShakeTest : public test::FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        rig = GameObject::Create("rig");
        rig->node().SetPosition(Vec3(1, 2, 3));
        cam = GameObject::CreateChild(rig->node(), "Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        cam->node().SetLocalPosition(Vec3(0, 10, -8));
        cam->node().SetLocalEulerAngles(Vec3(45, 0, 0));
        // Kept in world space, because the shake puts another parent between the rig and the
        // camera and local values would no longer compare.
        startPos = cam->node().position();
        startRot = cam->node().rotation();
    }
    GameObject* rig = nullptr;
    GameObject* cam = nullptr;
    Vec3 startPos;
    Quat startRot;
};

TEST_F(CameraShakeTest, ShakeMovesTheCameraAndLeavesNothingDisplaced) {
    FeedbackManager::CameraShake3D();
    SceneNode* parent = cam->node().parent();
    // An ASSERT, since the lines after it describe the inserted parent and mean nothing without
    // one.
    ASSERT_NE(parent, &rig->node());
    EXPECT_EQ(parent->gameObject()->name(), FeedbackManager::kShakeParentName);
    EXPECT_EQ(parent->parent(), &rig->node());
    Frames(5);
    EXPECT_GT(math::Distance(cam->node().position(), startPos), 1e-4f);
    // The wait is the shake's 0.35 s, then the time to settle, then a small margin.
    Seconds(0.35f + CameraShaker::kSettleTime + 0.05f);
    EXPECT_LT(math::Distance(cam->node().position(), startPos), 1e-5f);
    EXPECT_LT(math::Angle(cam->node().rotation(), startRot), 1e-2f);

    // Overlapping shakes still settle on the pose the shaker began with.
    FeedbackManager::CameraShake3D(0.3f, 0.5f, 5, false);
    Frames(8);
    // Starts about 0.13 s into the first shake, while the camera is displaced; that pose must not
    // become the new rest pose.
    FeedbackManager::CameraShake3D(0.3f, 0.5f, 5, true);
    Seconds(0.6f);
    EXPECT_LT(math::Distance(cam->node().position(), startPos), 1e-5f);
    EXPECT_LT(math::Angle(cam->node().rotation(), startRot), 1e-2f);
}

TEST_F(CameraShakeTest, TwoDimensionalShakeNeverTurnsTheCamera) {
    FeedbackManager::CameraShake2D();
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        // Checked on every frame, as a turn that came back by the end would not show in a single
        // check afterwards.
        EXPECT_LT(math::Angle(cam->node().rotation(), startRot), 1e-3f);
    }
    EXPECT_LT(math::Distance(cam->node().position(), startPos), 1e-5f);
}

// Uses the plain fixture, which sets up no camera.
TEST_F(FeedbackManagerTest, ShakeWithoutMainCameraLogs) {
    FeedbackManager::CameraShake3D();
    EXPECT_TRUE(log->Contains("No main camera in scene, please specify the camera you would like to shake",
                              LogLevel::Error));
}

}  // namespace
}  // namespace tl
