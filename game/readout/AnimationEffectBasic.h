#pragma once
// A pooled effect that plays one animation state when it is lent and asks to be returned
// `returnDuration` seconds (game time) later.
#include <functional>
#include <string>
#include "engine/scene/Object.h"
#include "game/pools/PooledObject.h"

namespace tl {

class AnimationController;

class AnimationEffectBasic : public PooledObject {
public:
    Ref<AnimationController> anim;  ///< on the object or below; found when it is created
    std::string animName;
    float returnDuration = 1;       ///< s
    std::function<void()> returnAction;

    void Init(std::function<void()> callback);
    void OnInitPoolObj() override;

protected:
    void Awake() override;
};

}  // namespace tl
