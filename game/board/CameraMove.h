#pragma once
// The board camera: follows the hero's figure, flies to a camera pose and back (fights, the
// whole-board overview), shakes, and zooms for the island mode. Sits on the main camera; the
// UI camera on its first child gets the same field of view.
//
// Where it rests is worked out, not written down: from the board's bounds, the part of the
// screen the panels leave free (`SetBoardArea`) and the screen's aspect, the follow pose and the
// overview are the closest poses that show the whole board there with a margin, and the follow
// pans inside the box where the board still fits. Both are worked out again when the screen
// or the free area changes.
//
// A shake is an offset on top of the pose the moves give the camera, so a shake that starts
// during a flight rides along with it and every shake ends exactly where the moves put it.
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/board/CameraFraming.h"
#include "game/framework/RoutineHelper.h"
#include "game/framework/Singleton.h"

namespace tl {

class Camera;
class SceneNode;

class CameraMove : public SingletonScene<CameraMove> {
public:
    static constexpr float kRestFieldOfView = 25.f;
    // Room left around the board, as a fraction of the screen's width: at rest, and the least
    // the follow may pan down to.
    static constexpr float kRestMargin = 0.05f;
    static constexpr float kPanMargin = 0.015f;

    DelayedRoutine shakeRoutine;
    Vec3 cameraStartPos{0, 0, 0};  // the pose's position when the running shake began
    float zoomedOut = 13;
    float zoomedIn = 11;
    Vec3 playerOffset{0, 0, 0};
    Quat playerRotation{1, 0, 0, 0};
    bool isShakingCamera = false;
    bool isInCombat = false;
    bool isFocusing = false;

    // What the poses must show (the board's corners) and the overview camera whose position is
    // fitted to it; set by the scene builder.
    std::vector<Vec3> framedPoints;
    Ref<Camera> overview;

    void FollowPlayer();
    void SetCombatCam(const Camera* referenceCam, float transitionTime);
    void EndCombat(float transitionTime);
    void StartCameraShake(float shakeTime = 0.4f, float shakeMagnitude = 1.f);
    void FocusAtLocation(const SceneNode* target, float duration);
    void ZoomIn();
    void ZoomOut();
    void MoveToNextIsland(Vec3 newIslandPos, bool force = false);

    // The map button: flies to the whole-board overview, holds it for kPeekHoldSeconds of game
    // time and flies back; a second call while it holds flies back at once. Nothing happens
    // while the camera is away for another reason (a fight, the start tile's overview) or
    // shakes. True when the camera moves.
    static constexpr float kPeekFlightSeconds = 0.4f;
    static constexpr float kPeekHoldSeconds = 2.5f;
    bool ToggleOverviewPeek();
    bool peeking() const { return peekLeft_ >= 0; }

    // The part of the screen the board may use (between the top bar and the bottom controls).
    void SetBoardArea(const ViewArea& area);
    const ViewArea& boardArea() const { return boardArea_; }
    // Where the moves put the camera; the node is there plus the shake's offset.
    const Vec3& posePosition() const { return pose_; }
    // The follow's resting position and the box its target is clamped to.
    const Vec3& restPosition() const { return rest_; }
    const PanBox& followBox() const { return followBox_; }
    // Fits the poses to the current screen and area now (the camera does it by itself when
    // either changes).
    void Reframe();

    Camera* cam() const;
    Camera* uiCam() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void SetFieldOfView(float fov);
    Vec3 HeroPosition() const;
    Vec3 FollowTarget() const;
    void SetPose(const Vec3& position);
    void SetShakeOffset(const Vec3& offset);
    void EndPeek();
    float Aspect() const;

    Vec3 pose_{0, 0, 0};
    Vec3 shakeOffset_{0, 0, 0};
    Vec3 heroStart_{0, 0, 0};
    Vec3 rest_{0, 0, 0};
    PanBox followBox_;
    ViewArea boardArea_{0.02f, 0.02f, 0.98f, 0.98f};
    float framedAspect_ = 0;
    ViewArea framedArea_;
    bool started_ = false;
    int combatMoves_ = 0;    // SetCombatCam calls so far: a peek ends only the move it began
    int peekMove_ = -1;
    float peekLeft_ = -1;    // game seconds the peek still holds; negative: no peek
};

}  // namespace tl
