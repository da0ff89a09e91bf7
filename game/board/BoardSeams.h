#pragma once
// The board's seams towards the subsystems built after it. Each interface below lists what one
// subsystem must give the board; its owner derives from it, overrides what it provides and
// installs the object at start-up (`BoardPerks::Install(std::make_shared<RunPerks>())`).
//
// What is not provided keeps the board going with a neutral answer: the saved data falls back
// to PlayerData; any other call logs the warning "Board link not connected: <name>" (once per
// engine and name) and does nothing or answers 0 / no multiplier / no event; a missing arena
// logs its error and the move waits there; missing feedback is silent.
// Tests install small fixtures.
#include <functional>
#include <optional>
#include <string>
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/board/BoardSeam.h"

namespace tl {

class GameObject;
class MainBoard;

// The saved coins of the run and the sound settings. Default: PlayerData.
class BoardPlayerData : public BoardSeam<BoardPlayerData> {
public:
    virtual ~BoardPlayerData() = default;
    virtual int Coins();
    virtual void SetCoins(int amount);
    virtual void AddCoins(int amount);  // negative to spend
    virtual void SetSoundEnabled(bool on);
    virtual void SetMusicEnabled(bool on);
};

// The run's perks and the effects recomputed from them and from the talent cards.
class BoardPerks : public BoardSeam<BoardPerks> {
public:
    virtual ~BoardPerks() = default;
    virtual void ResetPerks();  // a new run starts with none
    virtual int WeaponPerkCount();
    virtual std::optional<float> PassGoMultiplier();   // extraGoldPassGo, when owned
    virtual std::optional<float> HoarderMultiplier();  // hoarder, when owned
    virtual void RecomputePerkEffects();
    virtual void RecomputeTalentEffects();
    // Raised after perk values change; null when there is none. It must outlive the board.
    virtual Event<>* PerksUpdated();
};

// The fighting hero's persistent health and shield.
class BoardHero : public BoardSeam<BoardHero> {
public:
    virtual ~BoardHero() = default;
    virtual void PrepHealth();       // binds the saved health, refills it when a reset is marked
    virtual void MarkHealthReset();  // the next board start refills the health
    virtual void IncreaseHealth(float fraction);  // by this fraction of the maximum, 0..1
    virtual float Health();
    virtual float MaxHealth();
    virtual float ShieldValue();  // 0: no shield
};

// Fights: the enemies, pickups and hero of an arena. The way into and out of an arena is the
// board's own (MainBoard::EnterArenaSimple ...); the arena copy itself is an ArenaSite.
class BoardArena : public BoardSeam<BoardArena> {
public:
    virtual ~BoardArena() = default;
    // Raised when the last enemy of a fight dies; null when there is none (logged as the enemy
    // controller's missing singleton). It must outlive the board.
    virtual Event<>* AllEnemiesDied();
    virtual void CleanupEnemies();
    virtual void ForceReturnPickups();
    virtual bool HasActivePickups();
    virtual void CollectAllPickups();
    // The fighting hero has died: a fight that ends now is lost, not won.
    virtual bool IsHeroDead();
    // The coins that coin pickups brought in since the game-over popup last showed them; a
    // new board starts them again from 0.
    virtual void ResetCoinsCollected();
};

// The landing feedback of a tile.
class BoardFeedback : public BoardSeam<BoardFeedback> {
public:
    virtual ~BoardFeedback() = default;
    // The game's bounce: a y-axis scale pulse of 0.35 s (scale 1.2, offset flipped, offset
    // scale 1.5, y-scale 0.5, game time).
    virtual void BounceTile(GameObject& tile);
    virtual void FlashTile(GameObject& tile, Color color);
};

// The level's assets (tile art, enemy sets), prepared once the game starts.
class BoardLevelAssets : public BoardSeam<BoardLevelAssets> {
public:
    virtual ~BoardLevelAssets() = default;
    virtual void InitLevelAssets();
    // The template of one enemy that flies off the board to a fight tile, drawn at random.
    // Default (and empty): the board makes its own figure.
    virtual std::string RandomEnemySprite() { return {}; }
};

// Every board seam back to its default (tests).
void UninstallBoardSeams();

}  // namespace tl
