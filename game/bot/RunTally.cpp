#include "game/bot/RunTally.h"

#include <algorithm>
#include "game/board/BoardSeams.h"
#include "game/board/MainBoard.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerWeaponBase.h"
#include "game/progression/PlayerData.h"

namespace tl {

RunTally::RunTally() {
    // The killing hit and the removal from the living can fall between two samples.
    enemyDied_ = Enemy::OnEnemyDied.SubscribeScoped([this](Enemy& e) {
        if (auto it = enemyHealth_.find(&e); it != enemyHealth_.end()) {
            figures_.damageDealt += std::max(0.f, it->second);
            enemyHealth_.erase(it);
        }
    });
}

void RunTally::Begin() {
    figures_ = RunFigures{};
    board_ = MainBoard::Instance();
    coins_ = BoardPlayerData::Get().Coins();
    gems_ = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems);
    inFight_ = false;
    enemyHealth_.clear();
}

void RunTally::Sample() {
    SampleCurrencies();
    SampleFight();
    SampleEnemies();
}

void RunTally::SampleCurrencies() {
    const int coins = BoardPlayerData::Get().Coins();
    // A new board starts its coins afresh: that is no earning.
    if (const MainBoard* board = MainBoard::Instance(); board != board_) {
        board_ = board;
        coins_ = coins;
    }
    if (coins > coins_) figures_.coinsEarned += coins - coins_;
    coins_ = coins;
    const int gems = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems);
    if (gems > gems_) figures_.gemsEarned += gems - gems_;
    if (gems < gems_) figures_.gemsSpent += gems_ - gems;
    gems_ = gems;
}

void RunTally::SampleFight() {
    PlayerController* hero = PlayerController::HasInstance() ? PlayerController::Instance() : nullptr;
    if (!hero) {
        if (inFight_ && heroAlive_) ++figures_.fightsWon;
        inFight_ = false;
        return;
    }
    const float health = PlayerController::health();
    if (!inFight_) {
        inFight_ = true;
        ++figures_.fightsFought;
        heroHealth_ = health;
    }
    if (health < heroHealth_) figures_.damageTaken += heroHealth_ - health;
    heroHealth_ = health;
    heroAlive_ = !PlayerController::IsDead();
    for (const Ref<PlayerWeaponBase>& w : hero->Weapons()) {
        const PlayerWeaponBase* weapon = w.get();
        if (!weapon) continue;
        const std::string id = weapon->perkId();
        if (std::find(figures_.weapons.begin(), figures_.weapons.end(), id) == figures_.weapons.end())
            figures_.weapons.push_back(id);
    }
}

void RunTally::SampleEnemies() {
    std::map<const Enemy*, float> now;
    for (const Enemy* e : Enemy::allEnemies) {
        if (!e) continue;
        const float health = std::max(0.f, e->health);
        if (auto it = enemyHealth_.find(e); it != enemyHealth_.end() && health < it->second)
            figures_.damageDealt += it->second - health;
        now[e] = health;
    }
    enemyHealth_ = std::move(now);
}

}  // namespace tl
