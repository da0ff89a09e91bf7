/*
 * Three kinds of writer share one pose: the follow step, timed flights and a focus cut all go
 * through SetPose, which adds the current shake offset before moving the node. LateUpdate refits
 * the framing when the aspect or free area has changed, counts down a peek, then runs the follow
 * unless a shake, combat move or focus has its flag up. A peek is a combat move with a timer, so
 * it shares isInCombat with fights and uses a move counter to tell whose flight it would end.
 */
#include "game/board/CameraMove.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/board/PlayerMovement.h"

namespace tl {

namespace {
// Half a cosine wave: 0, 0.5 and 1 map to themselves, 0.25 gives about 0.15, and the slope is zero
// at both ends, so flights start and stop softly.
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

float CameraMove::Aspect() const {
    const Camera* c = cam();
    return c ? c->aspect() : 9.f / 16.f;
}

void CameraMove::SetPose(const Vec3& position) {
    pose_ = position;
    node().SetPosition(pose_ + shakeOffset_);
}

void CameraMove::SetShakeOffset(const Vec3& offset) {
    shakeOffset_ = offset;
    node().SetPosition(pose_ + shakeOffset_);
}

// Only stores the area; LateUpdate sees that it differs from framedArea_ and refits, so setting an
// equal area again costs no fit.
void CameraMove::SetBoardArea(const ViewArea& area) { boardArea_ = area; }

void CameraMove::Reframe() {
    // Recorded before the early return, so LateUpdate treats the change as handled even when there
    // are no points to frame.
    framedAspect_ = Aspect();
    framedArea_ = boardArea_;
    if (framedPoints.empty()) return;
    const float a = framedAspect_;
    // Margins are fractions of the width; times the aspect they become the same length as a
    // fraction of the height (0.05 at 9:16 is about 0.028). The pan margin is the smaller one, so
    // rest_ also satisfies the wider area PanRange needs.
    const ViewArea restArea = boardArea_.Inset(kRestMargin, kRestMargin * a);
    const ViewArea panArea = boardArea_.Inset(kPanMargin, kPanMargin * a);
    const CameraLens follow{playerRotation, kRestFieldOfView, a};
    rest_ = FitPosition(framedPoints, follow, restArea);
    followBox_ = PanRange(framedPoints, follow, rest_, panArea);
    // With the hero at its start position the follow target is then exactly rest_.
    playerOffset = rest_ - heroStart_;
    if (Camera* o = overview.get()) {
        const CameraLens lens{o->node().rotation(), o->fieldOfView, a};
        o->node().SetPosition(FitPosition(framedPoints, lens, restArea));
    }
}

void CameraMove::Start() {
    // Reframe reads heroStart_ and playerRotation, so both are captured first. The offset from the
    // scene's own placement stays in use when there are no framed points.
    heroStart_ = HeroPosition();
    playerRotation = node().rotation();
    pose_ = node().position();
    playerOffset = pose_ - heroStart_;
    Reframe();
    if (!framedPoints.empty()) SetPose(rest_);
    started_ = true;
}

void CameraMove::LateUpdate() {
    if (started_ && (Aspect() != framedAspect_ || boardArea_ != framedArea_)) Reframe();
    // The first test keeps the timer at -1 while no peek runs; crossing below zero calls EndPeek
    // once.
    if (peekLeft_ >= 0 && (peekLeft_ -= Time::deltaTime()) < 0) EndPeek();
    if (!isShakingCamera && !isInCombat && !isFocusing) FollowPlayer();
}

bool CameraMove::ToggleOverviewPeek() {
    // The timer starts at 0.4 + 2.5 = 2.9. A second call after 0.1 s leaves 0.3, the rest of the
    // flight out; after 1 s it leaves 0, so the next frame ends the peek.
    if (peekLeft_ >= 0) {
        // Back as soon as the flight out has arrived (at once when it has).
        peekLeft_ = std::max(0.f, peekLeft_ - kPeekHoldSeconds);
        return true;
    }
    Camera* o = overview.get();
    // isInCombat stays set until the flight back has finished, so a call during the return is
    // refused too.
    if (!o || isInCombat || isShakingCamera || isFocusing) return false;
    SetCombatCam(o, kPeekFlightSeconds);
    // Read after SetCombatCam, which has just raised the counter for this move.
    peekMove_ = combatMoves_;
    peekLeft_ = kPeekFlightSeconds + kPeekHoldSeconds;
    return true;
}

void CameraMove::EndPeek() {
    peekLeft_ = -1;
    // Another move took the camera meanwhile: it brings the camera back itself.
    if (peekMove_ == combatMoves_ && isInCombat) EndCombat(kPeekFlightSeconds);
}

Vec3 CameraMove::FollowTarget() const {
    const Vec3 target = HeroPosition() + playerOffset;
    if (framedPoints.empty()) return target;
    // Height comes from rest_, so a hero moving up or down does not lift the camera.
    return followBox_.Clamp({target.x, rest_.y, target.z});
}

void CameraMove::FollowPlayer() {
    // Without a hero HeroPosition gives the origin, and the camera would drift towards it.
    if (!PlayerMovement::Instance()) return;
    // At 60 frames a second this covers 5% of the remaining distance per frame; the clamp keeps a
    // frame longer than a third of a second from overshooting.
    const float k = math::Clamp01(3.f * Time::deltaTime());
    SetPose(pose_ + (FollowTarget() - pose_) * k);
}

void CameraMove::SetCombatCam(const Camera* referenceCam, float transitionTime) {
    if (!referenceCam) return;
    isInCombat = true;
    ++combatMoves_;
    const Vec3 s = pose_;
    const Quat r = node().rotation();
    // The reference pose is copied now, so moving that camera later does not bend a flight under
    // way.
    const Vec3 refPos = referenceCam->node().position();
    const Quat refRot = referenceCam->node().rotation();
    const float refFov = referenceCam->fieldOfView;
    RoutineHelper::Lerp(transitionTime,
                        [this, s, r, refPos, refRot, refFov](float t) {
                            const float e = EaseInOut(t);
                            const float b = math::Clamp01(e);
                            SetPose(s + (refPos - s) * b);
                            const Quat q1 = math::Nlerp(r, refRot, e);
                            const Vec3 d = math::Normalize(HeroPosition() - pose_);
                            // The weight t^4 keeps the view on the hero for most of the flight
                            // (0.06 at half time) and turns to the reference rotation late. The
                            // outer blend leaves r quickly (0.75 at half time); at t = 1 both
                            // weights are 1.
                            const Quat q2 = math::Slerp(math::LookRotation(d), q1, t * t * t * t);
                            node().SetRotation(math::Slerp(r, q2, 1.f - (1.f - t) * (1.f - t)));
                            SetFieldOfView(kRestFieldOfView + b * (refFov - kRestFieldOfView));
                        },
                        nullptr, {.owner = this});
}

void CameraMove::EndCombat(float transitionTime) {
    const Vec3 s = pose_;
    const Quat r = node().rotation();
    const Camera* c = cam();
    // Starts from the current value, so returning from a half-finished flight does not make the
    // view jump.
    const float f = c ? c->fieldOfView : kRestFieldOfView;
    RoutineHelper::Lerp(
        transitionTime,
        [this, s, r, f](float t) {
            const float e = EaseInOut(t);
            const float b = math::Clamp01(e);
            // Back to where the follow wants to be, so it takes over without a jump.
            SetPose(s + (FollowTarget() - s) * b);
            const Quat q1 = math::Slerp(r, playerRotation, e);
            const Quat q2 = math::Slerp(math::LookRotation(math::Normalize(HeroPosition() - pose_)), q1, t * t * t * t);
            node().SetRotation(math::Slerp(r, q2, 1.f - (1.f - t) * (1.f - t)));
            SetFieldOfView(f + b * (kRestFieldOfView - f));
        },
        [this] { isInCombat = false; }, {.owner = this});
}

void CameraMove::StartCameraShake(float shakeTime, float shakeMagnitude) {
    isShakingCamera = true;
    // The old shake must stop before the new one starts, or both would write shakeOffset_ in turn.
    if (shakeRoutine) {
        RoutineHelper::StopRoutine(shakeRoutine);
        SetShakeOffset({0, 0, 0});
    }
    cameraStartPos = pose_;
    const float m = shakeMagnitude;
    shakeRoutine = RoutineHelper::Lerp(
        shakeTime,
        [this, m](float t) {
            const float k = math::Clamp01(t);
            // Noise of 0.5 gives no offset and noise of 1 gives half the magnitude, 0.175 for
            // 0.35. The two axes walk the noise along different directions, and the factor 1 - k
            // fades both to zero.
            const float ox = m * (2.f * math::PerlinNoise(6.f * k, 0) - 1.f) * 0.5f;
            const float oy = m * (2.f * math::PerlinNoise(0, 6.f * k) - 1.f) * 0.5f;
            SetShakeOffset(Vec3(ox, oy, 0) * (1.f - k));
        },
        [this] {
            SetShakeOffset({0, 0, 0});
            isShakingCamera = false;
            // Emptied so that the next shake does not try to stop a finished routine.
            shakeRoutine = {};
        },
        {.owner = this});
}

// Cuts to the target in one step; the flag only holds the follow off for the duration, after which
// it eases the position back.
void CameraMove::FocusAtLocation(const SceneNode* target, float duration) {
    if (!target) return;
    isFocusing = true;
    SetPose(target->position());
    node().SetRotation(target->rotation());
    RoutineHelper::DelayedCall(duration, [this] { isFocusing = false; }, {.owner = this});
}

void CameraMove::ZoomIn() {
    RoutineHelper::Lerp(1.f,
                        [this](float t) {
                            // Runs from zoomedOut, whatever the current size is.
                            if (Camera* c = cam()) c->orthographicSize = math::Lerp(zoomedOut, zoomedIn, t);
                        },
                        nullptr, {.owner = this});
}

void CameraMove::ZoomOut() {
    RoutineHelper::Lerp(0.5f,
                        [this](float t) {
                            if (Camera* c = cam()) c->orthographicSize = math::Lerp(zoomedIn, zoomedOut, t);
                        },
                        nullptr, {.owner = this});
}

void CameraMove::MoveToNextIsland(Vec3, bool) {}

}  // namespace tl
