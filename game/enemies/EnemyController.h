#pragma once
// The fight's registry: every enemy registers when it is created and leaves when it dies; the
// death that empties it raises OnAllEnemiesDied, which is how a fight is won. A scene singleton
// that must stand in the scene before any enemy is created.
#include <vector>
#include "engine/core/Event.h"
#include "game/framework/Singleton.h"

namespace tl {

class Enemy;

class EnemyController : public SingletonScene<EnemyController> {
public:
    // Raised once per emptying of the registry by a death. Subscribers remove themselves.
    static inline Event<> OnAllEnemiesDied;

    std::vector<Ref<Enemy>> enemies;

    void AddEnemy(Enemy& enemy);
    void EnemyDied(Enemy& enemy);
    // Empties the registry without raising anything (going home).
    void Cleanup();
    // Entries in the registry; 0 without a controller.
    static int EnemyCount();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ScopedSubscription diedSubscription_;
};

}  // namespace tl
