/*
 * Turns a sprite each frame from the main camera's position and up vector, plus a yaw offset;
 * without a camera it keeps its rotation.
 */
#include "game/enemies/EnemyAnimations.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace tl {

void FacePlayer::Update() {
    const Camera* cam = Camera::Main();
    if (!cam) return;
    const SceneNode& camNode = cam->node();
    node().SetRotation(math::AngleAxis(rotationOffset, math::Up()) * math::LookRotation(camNode.position(), camNode.up()));
}

}  // namespace tl
