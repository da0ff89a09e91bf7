#include "game/board/CameraMove.h"

#include <cmath>
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/board/PlayerMovement.h"

namespace tl {

namespace {
float EaseInOut(float t) { return (1.f - std::cos(math::kPi * t)) * 0.5f; }
}  // namespace

Camera* CameraMove::cam() const { return GetComponent<Camera>(); }

Camera* CameraMove::uiCam() const {
    if (node().childCount() == 0) return nullptr;
    return node().GetChild(0)->gameObject()->GetComponent<Camera>();
}

void CameraMove::SetFieldOfView(float fov) {
    if (Camera* c = cam()) c->fieldOfView = fov;
    if (Camera* c = uiCam()) c->fieldOfView = fov;
}

Vec3 CameraMove::HeroPosition() const {
    PlayerMovement* hero = PlayerMovement::Instance();
    return hero ? hero->node().position() : Vec3(0, 0, 0);
}

void CameraMove::Start() {
    playerOffset = node().position() - HeroPosition();
    playerRotation = node().rotation();
}

void CameraMove::LateUpdate() {
    if (!isShakingCamera && !isInCombat && !isFocusing) FollowPlayer();
}

void CameraMove::FollowPlayer() {
    if (!PlayerMovement::Instance()) return;
    const Vec3 hero = HeroPosition();
    const Vec3 target(math::Clamp(hero.x + playerOffset.x, kMinX, kMaxX), kFollowHeight,
                      math::Clamp(hero.z + playerOffset.z, kMinZ, kMaxZ));
    const float k = math::Clamp01(3.f * Time::deltaTime());
    const Vec3 p = node().position();
    node().SetPosition(p + (target - p) * k);
}

void CameraMove::SetCombatCam(const Camera* referenceCam, float transitionTime) {
    if (!referenceCam) return;
    isInCombat = true;
    const Vec3 s = node().position();
    const Quat r = node().rotation();
    const Vec3 refPos = referenceCam->node().position();
    const Quat refRot = referenceCam->node().rotation();
    const float refFov = referenceCam->fieldOfView;
    RoutineHelper::Lerp(
        transitionTime,
        [this, s, r, refPos, refRot, refFov](float t) {
            const float e = EaseInOut(t);
            const float b = math::Clamp01(e);
            node().SetPosition(s + (refPos - s) * b);
            const Quat q1 = math::Nlerp(r, refRot, e);
            const Vec3 d = math::Normalize(HeroPosition() - node().position());
            const Quat q2 = math::Slerp(math::LookRotation(d), q1, t * t * t * t);
            node().SetRotation(math::Slerp(r, q2, 1.f - (1.f - t) * (1.f - t)));
            SetFieldOfView(kRestFieldOfView + b * (refFov - kRestFieldOfView));
        },
        nullptr, false, false, this);
}

void CameraMove::EndCombat(float transitionTime) {
    const Vec3 s = node().position();
    const Quat r = node().rotation();
    const Camera* c = cam();
    const float f = c ? c->fieldOfView : kRestFieldOfView;
    RoutineHelper::Lerp(
        transitionTime,
        [this, s, r, f](float t) {
            const float e = EaseInOut(t);
            const float b = math::Clamp01(e);
            const Vec3 hero = HeroPosition();
            node().SetPosition(s + (hero + playerOffset - s) * b);
            const Quat q1 = math::Slerp(r, playerRotation, e);
            const Quat q2 = math::Slerp(math::LookRotation(math::Normalize(hero - node().position())), q1, t * t * t * t);
            node().SetRotation(math::Slerp(r, q2, 1.f - (1.f - t) * (1.f - t)));
            SetFieldOfView(f + b * (kRestFieldOfView - f));
        },
        [this] { isInCombat = false; }, false, false, this);
}

void CameraMove::StartCameraShake(float shakeTime, float shakeMagnitude) {
    isShakingCamera = true;
    if (shakeRoutine) {
        RoutineHelper::StopRoutine(shakeRoutine);
        node().SetPosition(cameraStartPos);
    }
    cameraStartPos = node().position();
    const float m = shakeMagnitude;
    shakeRoutine = RoutineHelper::Lerp(
        shakeTime,
        [this, m](float t) {
            const float k = math::Clamp01(t);
            const float ox = m * (2.f * math::PerlinNoise(6.f * k, 0) - 1.f) * 0.5f;
            const float oy = m * (2.f * math::PerlinNoise(0, 6.f * k) - 1.f) * 0.5f;
            node().SetPosition(cameraStartPos + Vec3(ox, oy, 0) * (1.f - k));
        },
        [this] {
            node().SetPosition(cameraStartPos);
            isShakingCamera = false;
            shakeRoutine = {};
        },
        false, false, this);
}

void CameraMove::FocusAtLocation(const SceneNode* target, float duration) {
    if (!target) return;
    isFocusing = true;
    node().SetPositionAndRotation(target->position(), target->rotation());
    RoutineHelper::DelayedCall(duration, [this] { isFocusing = false; }, false, this);
}

void CameraMove::ZoomIn() {
    RoutineHelper::Lerp(1.f, [this](float t) {
        if (Camera* c = cam()) c->orthographicSize = math::Lerp(zoomedOut, zoomedIn, t);
    }, nullptr, false, false, this);
}

void CameraMove::ZoomOut() {
    RoutineHelper::Lerp(0.5f, [this](float t) {
        if (Camera* c = cam()) c->orthographicSize = math::Lerp(zoomedIn, zoomedOut, t);
    }, nullptr, false, false, this);
}

void CameraMove::MoveToNextIsland(Vec3, bool) {}

}  // namespace tl
