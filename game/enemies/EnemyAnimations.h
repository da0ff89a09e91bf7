#pragma once
// Hooks the behaviour states' events call on an enemy (idle, walk, jump, attack, stunned,
// knockback), and a sprite that keeps facing the camera.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class AnimationController;

class EnemyAnimations : public Component {
public:
    Ref<AnimationController> anim;
    // The figures are built in code and have no clips: the hooks are where clips would start.
    void Idle() {}
    void Walk() {}
    void Jump() {}
    void Attack() {}
    void Stunned() {}
    void Knockback() {}
};

class FacePlayer : public Component {
public:
    float rotationOffset = 0;  ///< degrees of yaw

protected:
    void Update() override;
};

}  // namespace tl
