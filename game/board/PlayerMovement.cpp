/*
 * Shows the hero's state on the board: health and shield go to the screens' bars, and hops become
 * a squash and stretch of the first child node. PlayHop only records a start time and a speed;
 * Update turns them into a scale on each frame until the cycle ends. The bars are redrawn on
 * enabling, on perk updates and whenever the board asks.
 */
#include "game/board/PlayerMovement.h"

#include <cmath>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardScreens.h"

namespace tl {

void PlayerMovement::Awake() {
    if (!RegisterSelf(this)) return;
    if (node().childCount() > 0) restScale_ = node().GetChild(0)->localScale();
}

void PlayerMovement::OnEnable() {
    // A figure that is not the registered one neither subscribes nor draws the bars.
    if (Instance() != this) return;
    if (Event<>* updated = BoardPerks::Get().PerksUpdated()) {
        perksSubscription_ = updated->SubscribeScoped(LifetimeToken(), [this] { SetHpBar(); });
    }
    SetHpBar();
}

void PlayerMovement::OnDisable() {
    perksSubscription_.Reset();
}

void PlayerMovement::SetHpBar() {
    BoardHero& hero = BoardHero::Get();
    const float health = hero.Health();
    const float maxHealth = hero.MaxHealth();
    BoardScreens& screens = BoardScreens::Get();
    // A maximum of zero gives an empty bar and avoids the division.
    screens.SetHealthBar(maxHealth > 0 ? health / maxHealth : 0.f, health);
    const float shield = hero.ShieldValue();
    screens.SetShieldBar(shield > 0, 1.f, shield);
}

void PlayerMovement::ShowMoveCount(int moves) { BoardScreens::Get().ShowMoveCounter(moves); }
void PlayerMovement::HideMoveCount() { BoardScreens::Get().HideMoveCounter(); }

void PlayerMovement::PlayHop(const std::string& state, float animSpeed) {
    animState_ = state;
    animSpeed_ = animSpeed;
    animStartTime_ = Time::time();
}

void PlayerMovement::Update() {
    // Squash on take-off and landing, stretch in the air; one cycle per hop.
    if (animStartTime_ < 0 || node().childCount() == 0) return;
    const float phase = (Time::time() - animStartTime_) * animSpeed_;
    SceneNode* body = node().GetChild(0);
    if (phase >= 1.f) {
        body->SetLocalScale(restScale_);
        animStartTime_ = -1;
        return;
    }
    // At phase 0 the height is 0.82 and the width 1.09 of rest; at 0.5 they are 1.18 and 0.91.
    const float stretch = -0.18f * std::cos(phase * 2.f * math::kPi);
    body->SetLocalScale({restScale_.x * (1.f - stretch * 0.5f), restScale_.y * (1.f + stretch), restScale_.z * (1.f - stretch * 0.5f)});
}

}  // namespace tl
