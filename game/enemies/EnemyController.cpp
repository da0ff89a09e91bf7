#include "game/enemies/EnemyController.h"

#include <algorithm>
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerController.h"

namespace tl {

void EnemyController::AddEnemy(Enemy& enemy) { enemies.emplace_back(&enemy); }

void EnemyController::EnemyDied(Enemy& enemy) {
    auto it = std::find_if(enemies.begin(), enemies.end(), [&](const Ref<Enemy>& e) { return e.get() == &enemy; });
    if (it != enemies.end()) enemies.erase(it);
    // Entries whose object is gone (or going at the end of this frame) never report again.
    enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                                 [](const Ref<Enemy>& e) { return !e || e->gameObject()->IsDestroyRequested(); }),
                  enemies.end());
    if (enemies.empty()) OnAllEnemiesDied.Invoke();
}

void EnemyController::Cleanup() { enemies.clear(); }

int EnemyController::EnemyCount() {
    EnemyController* c = IfPresent();
    return c ? static_cast<int>(c->enemies.size()) : 0;
}

void EnemyController::Awake() {
    SingletonScene<EnemyController>::Awake();
    // The hero takes no damage while nothing is registered.
    PlayerController::registeredEnemyCount = [] { return EnemyCount(); };
}

void EnemyController::OnEnable() {
    diedSubscription_ = Enemy::OnEnemyDied.SubscribeScoped(LifetimeToken(), [this](Enemy& e) { EnemyDied(e); });
}

void EnemyController::OnDisable() { diedSubscription_.Reset(); }

}  // namespace tl
