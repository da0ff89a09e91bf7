#include "game/bot/RunTally.h"

#include <algorithm>
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardSeams.h"
#include "game/board/BoardTile.h"
#include "game/board/MainBoard.h"
#include "game/enemies/Enemy.h"
#include "game/hero/PlayerController.h"
#include "game/hero/PlayerWeaponBase.h"
#include "game/hero/WeaponHit.h"
#include "game/islands/DiceSide.h"
#include "game/islands/IslandsManager.h"
#include "game/popups/PerkShopPopup.h"
#include "game/progression/PlayerData.h"

namespace tl {

namespace {

// The tile of the fight in play: the boss's when the board waits for it.
std::string FightTile(const MainBoard* board) {
    if (!board) return "Combat";
    if (board->IsWaitingForBoss()) return "Boss";
    const BoardTile* tile = board->Tile(board->playerCurrentTile);
    return tile ? TileTypeName(tile->tileType) : "Combat";
}

// A kind's copies are named after its template's root, maybe with a copy mark behind.
std::string KindOf(const GameObject& enemy) {
    std::string name = enemy.name();
    if (const size_t mark = name.find(" ("); mark != std::string::npos) name.resize(mark);
    return name;
}

// The weapon striking while the hit lands (its perk, else its template's name), "DOT" for
// bleed and poison ticks, "Other" for a hit no weapon dealt.
std::string SourceOf(const Enemy::HealthLost& lost) {
    if (lost.isDot) return "DOT";
    const PlayerWeaponBase* weapon = WeaponHit::Striker::Current();
    if (!weapon) return "Other";
    if (const char* perk = weapon->perkId(); perk && *perk) return perk;
    return weapon->gameObject() ? KindOf(*weapon->gameObject()) : "Other";
}

int TalentLevel() {
    int sum = 0;
    for (const UnlockedTalentCard& card : PlayerData::TalentCards::unlockedTalentCards.value())
        sum += std::max(0, card.level) + 1;
    return sum;
}

}  // namespace

RunTally::RunTally() {
    healthLost_ = Enemy::OnHealthLost.SubscribeScoped([this](const Enemy&, const Enemy::HealthLost& lost) {
        figures_.damageDealt += lost.amount;
        // Between fights it is the last one's aftermath (bleeding out after the hero fell).
        if (!figures_.fights.empty()) figures_.fights.back().damageDealt += lost.amount;
        figures_.damageBySource[SourceOf(lost)] += lost.amount;
    });
    offerDrawn_ = PerkShopPopup::OnOfferDrawn.SubscribeScoped([this](const std::vector<Perk>& offer) {
        std::vector<std::string> ids;
        for (const Perk& p : offer) ids.push_back(p.perkId);
        figures_.offers.push_back(std::move(ids));
    });
}

void RunTally::Begin(bool islands) {
    islands_ = islands;
    figures_ = RunFigures{};
    figures_.talentLevel = TalentLevel();
    board_ = MainBoard::Instance();
    coins_ = BoardPlayerData::Get().Coins();
    gems_ = PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems);
    inFight_ = false;
    // The last run's hero can still stand in its arena while the game-over popup goes home.
    oldHero_ = PlayerController::HasInstance();
}

void RunTally::Sample() {
    SampleCurrencies();
    SampleFight();
}

void RunTally::End(bool won) {
    SampleCurrencies();
    if (inFight_) CloseFight(won && heroAlive_);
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

void RunTally::CloseFight(bool won) {
    inFight_ = false;
    FightFigures& fight = figures_.fights.back();
    fight.seconds = Time::time() - fightStart_;
    fight.won = won;
    if (won) ++figures_.fightsWon;
    else if (figures_.diedOn.empty()) figures_.diedOn = fight.tile;
}

void RunTally::SampleFight() {
    PlayerController* hero = PlayerController::IfPresent();
    if (!hero) {
        oldHero_ = false;
        if (inFight_) CloseFight(heroAlive_);
        return;
    }
    if (oldHero_) return;
    const double now = Time::time();
    const bool enemies = !Enemy::allEnemies.empty();
    if (enemies) lastEnemySeen_ = now;
    const float health = PlayerController::health();
    if (!inFight_) {
        // A fight begins when the living hero meets enemies: an arena's, or an island's.
        if (!enemies || PlayerController::IsDead()) return;
        inFight_ = true;
        ++figures_.fightsFought;
        heroHealth_ = health;
        fightStart_ = now;
        figures_.fights.push_back(NewFight());
    }
    FightFigures& fight = figures_.fights.back();
    if (health < heroHealth_) {
        figures_.damageTaken += heroHealth_ - health;
        fight.damageTaken += heroHealth_ - health;
    }
    heroHealth_ = health;
    heroAlive_ = !PlayerController::IsDead();
    fight.enemies = std::max(fight.enemies, static_cast<int>(Enemy::allEnemies.size()));
    for (const Enemy* e : Enemy::allEnemies) {
        if (!e || !e->gameObject()) continue;
        const std::string kind = KindOf(*e->gameObject());
        if (std::find(fight.kinds.begin(), fight.kinds.end(), kind) == fight.kinds.end()) fight.kinds.push_back(kind);
    }
    for (const Ref<PlayerWeaponBase>& w : hero->Weapons()) {
        const PlayerWeaponBase* weapon = w.get();
        if (!weapon) continue;
        const std::string id = weapon->perkId();
        if (std::find(figures_.weapons.begin(), figures_.weapons.end(), id) == figures_.weapons.end())
            figures_.weapons.push_back(id);
    }
    // It ends when the hero falls, or once no enemy has stood for a moment (a spawner's
    // death calls its little ones in the same step, an island's next enemies come later).
    if (!heroAlive_) CloseFight(false);
    else if (!enemies && now - lastEnemySeen_ >= kQuietSeconds) CloseFight(true);
}

FightFigures RunTally::NewFight() const {
    FightFigures fight;
    if (islands_ && IslandsManager::HasInstance()) {
        const IslandsManager* m = IslandsManager::Instance();
        fight.loop = m->IslandIdx();
        fight.tile = DiceSideTypeName(m->CurrentIslandType());
        return fight;
    }
    const MainBoard* board = MainBoard::Instance();
    fight.loop = board ? board->loopCount : 0;
    fight.tile = FightTile(board);
    return fight;
}

}  // namespace tl
