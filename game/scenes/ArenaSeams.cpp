/*
 * Connects the board, the arenas and the enemy drops to the fighting hero, the enemies and the
 * pickups. InstallArenaSeams installs one implementation of each of three interfaces and sets the
 * hooks for experience and a lost game. The implementations keep no state of their own and forward
 * to static functions or current instances, so they can be installed before a hero or an enemy
 * controller exists.
 */
#include "game/scenes/ArenaSeams.h"

#include <memory>
#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/arena/ArenaBuilder.h"
#include "game/arena/ArenaLinks.h"
#include "game/arena/Pickup.h"
#include "game/board/BoardScreens.h"
#include "game/board/BoardSeams.h"
#include "game/enemies/CombatLayers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyLinks.h"
#include "game/hero/PlayerController.h"
#include "game/pools/ObjectPool.h"
#include "game/popups/GameOverPopup.h"
#include "game/rewards/Reward.h"
#include "game/screens/UIQueue.h"

namespace tl {

namespace {

static_assert(kGroundLayer == kLayerGround, "arenas and enemies share the ground layer");

class FightArena : public BoardArena {
public:
    Event<>* AllEnemiesDied() override { return &EnemyController::OnAllEnemiesDied; }
    void CleanupEnemies() override {
        if (EnemyController* c = EnemyController::Instance()) c->Cleanup();
    }
    void ForceReturnPickups() override { Pickup::ForceReturnPickups(); }
    bool HasActivePickups() override { return Pickup::HasActivePickups(); }
    void CollectAllPickups() override { Pickup::CollectAllPickups(); }
    bool IsHeroDead() override { return PlayerController::IsDead(); }
    void ResetCoinsCollected() override { GameOverPopup::coinsCollected = 0; }
};

class FightLinks : public ArenaLinks {
public:
    void StartHero(GameObject&) override { PlayerController::StartArena(); }
    void StartEnemy(GameObject& go) override {
        if (Enemy* e = go.GetComponent<Enemy>()) e->StartArena();
    }
    // An object without an Enemy component counts as dead, so it is not reported as a living
    // enemy.
    bool IsEnemyDead(GameObject& go) override {
        const Enemy* e = go.GetComponent<Enemy>();
        return !e || e->IsDead();
    }
    int RegisteredEnemyCount() override { return EnemyController::EnemyCount(); }
    // When this returns false, `out` is left untouched, so the result must be checked before the
    // position is used.
    bool HeroPosition(Vec3& out) override {
        if (!PlayerController::HasInstance()) return false;  // the hero may be gone: no lookup, no log
        out = PlayerController::Position();
        return true;
    }
};

// An enemy's drops come from the pickup pool.
class PooledPickups : public EnemyRewards {
public:
    void SpawnPickup(const Vec3& position, const Reward& reward) override {
        // The cast gives null when the pool hands back nothing or something other than a Pickup,
        // and the drop is then skipped.
        if (auto* p = dynamic_cast<Pickup*>(ObjectPool::GetPickup())) p->Setup(position, reward);
    }
};

// The hero's death, heard for as long as this engine runs.
struct HeroDeathLinks {
    ScopedSubscription died;
};

}  // namespace

void InstallArenaSeams() {
    BoardArena::Install(std::make_shared<FightArena>());
    ArenaLinks::Install(std::make_shared<FightLinks>());
    EnemyRewards::Install(std::make_shared<PooledPickups>());
    // The subscription lasts only as long as its ScopedSubscription, so it is stored in the engine
    // context. Left as a temporary, it would end with this statement.
    EngineContext::Current().Get<HeroDeathLinks>().died =
        PlayerController::OnHeroDied.SubscribeScoped([] { Pickup::CollectAllPickups(); });
    Reward::collectExperience = [](int xp) {
        // Experience collected while there is no hero is dropped.
        if (PlayerController* hero = PlayerController::Instance()) hero->CollectedExperience(xp);
    };
    PlayerController::showGameOverLost = [] {
        // The outcome is set and the queue emptied before the popup is opened, so that it opens as
        // a lost game and the clearing cannot affect it.
        BoardScreens::Get().SetGameOverWon(false);
        UIQueue::ClearQueue();
        BoardScreens::Get().OpenPopup(BoardScreens::Popup::GameOver, nullptr);
    };
}

}  // namespace tl
