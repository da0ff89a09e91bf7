#pragma once
// The hero's figure on the board, with its move counter and health bars (drawn by the screens).
// One live figure at a time (PlayerMovement::Instance).
#include <string>
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/Singleton.h"

namespace tl {

class PlayerMovement : public Component, public SelfRegistered<PlayerMovement> {
public:
    void SetHpBar();
    void ShowMoveCount(int moves);
    void HideMoveCount();
    // The figure's hop animation: the state ("JumpTile" or "FinalTile") restarted at the speed
    // that makes it last one hop. The figure squashes and stretches procedurally from these.
    void PlayHop(const std::string& state, float animSpeed);
    const std::string& animState() const { return animState_; }
    float animSpeed() const { return animSpeed_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ScopedSubscription perksSubscription_;  // to the perks' updates, while enabled
    std::string animState_;
    float animSpeed_ = 1;
    float animStartTime_ = -1;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace tl
