#pragma once
// The board camera: follows the hero's figure, flies to a camera pose and back (fights, the
// whole-board overview), shakes, and zooms for the island mode. Sits on the main camera; the
// UI camera on its first child gets the same field of view.
#include "engine/core/Math.h"
#include "game/framework/RoutineHelper.h"
#include "game/framework/Singleton.h"

namespace tl {

class Camera;
class SceneNode;

class CameraMove : public SingletonScene<CameraMove> {
public:
    static constexpr float kRestFieldOfView = 25.f;
    static constexpr float kFollowHeight = 40.f;
    static constexpr float kMinX = -8.5f, kMaxX = 8.5f;
    static constexpr float kMinZ = -40.1f, kMaxZ = -23.5f;

    DelayedRoutine shakeRoutine;
    Vec3 cameraStartPos{0, 0, 0};
    float zoomedOut = 13;
    float zoomedIn = 11;
    Vec3 playerOffset{0, 0, 0};
    Quat playerRotation{1, 0, 0, 0};
    bool isShakingCamera = false;
    bool isInCombat = false;
    bool isFocusing = false;

    void FollowPlayer();
    void SetCombatCam(const Camera* referenceCam, float transitionTime);
    void EndCombat(float transitionTime);
    void StartCameraShake(float shakeTime = 0.4f, float shakeMagnitude = 1.f);
    void FocusAtLocation(const SceneNode* target, float duration);
    void ZoomIn();
    void ZoomOut();
    void MoveToNextIsland(Vec3 newIslandPos, bool force = false);

    Camera* cam() const;
    Camera* uiCam() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void SetFieldOfView(float fov);
    Vec3 HeroPosition() const;
};

}  // namespace tl
