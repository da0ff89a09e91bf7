#pragma once
// What the player reads of a fight, put together: a process-wide holder (made on first use)
// with the pools of enemy bars and floating texts, and the links that connect the bars to
// the pieces below that call for them:
//  - every enemy gets a bar lent from the pool at its creation, following its figure; the
//    bar hides with the enemy's death and goes back to the pool once the enemy is gone and its
//    last number has risen;
//  - the fighting hero's plain health and shield bars are taken over by bars on its figure
//    (health with its number, shield under it), and its weapon reach is drawn on the ground;
//  - the board figure's health and shield bars (BoardHeroBars) answer the board's screens.
#include <memory>
#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/pools/GenericObjectPool.h"

namespace tl {

class Enemy;
class FloatingText;
class HealthbarCanvas;
class PlayerController;

class CombatReadout : public SingletonCreate<CombatReadout> {
public:
    static constexpr int kBarStartCount = 8;
    static constexpr int kFloatingTextStartCount = 4;
    // Bars float this far above an enemy's origin, in its own units.
    static constexpr float kEnemyBarHeight = 2.3f;

    // A bar from the pool (its return callback set), following `target`; null without a pool.
    static HealthbarCanvas* LendBar(GameObject* target, float heightAbove);
    // A floating text from the pool at `position`, returned when its life is over.
    static FloatingText* LendFloatingText(const Vec3& position);
    // The bar lent to `enemy`, or null.
    static HealthbarCanvas* BarOf(const Enemy& enemy);

    Generics::ObjectPool<HealthbarCanvas>* bars() const { return bars_.get(); }
    Generics::ObjectPool<FloatingText>* floatingTexts() const { return texts_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Generics::ObjectPool<HealthbarCanvas>> bars_;
    std::unique_ptr<Generics::ObjectPool<FloatingText>> texts_;
};

// Takes over the fighting hero's plain bars and adds its range ring (once per hero).
void DressHero(PlayerController& hero);

// Registers the read-out templates and installs the enemy bar link and the hero's dressing
// for the current engine.
void InstallCombatReadout();

}  // namespace tl
