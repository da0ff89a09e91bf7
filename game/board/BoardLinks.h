#pragma once
// The board's links to the parts of the game that live outside game/board: the saved coins and
// settings, the run's perks, the fighting hero's health, the enemies and pickups of a fight,
// the hit feedback, the arena transitions and the level assets. Each link is a plain callback
// that the owner of that part connects at start-up (BoardLinks::Get().x = ...).
// Coins and the sound settings default to PlayerData when not connected. Any other link that
// nobody connected logs the warning "Board link not connected: <name>" and falls back to the
// neutral answer (nothing happens, 0, no multiplier); a missing arena entry logs its error and
// the move waits there. Tests connect small fixtures.
#include <functional>
#include <optional>
#include <string>
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace tl {

class GameObject;
class MainBoard;

struct BoardLinks {
    using Callback = std::function<void()>;

    // --- saved data (coins of the run, settings); default: PlayerData ---
    std::function<int()> getCoins;
    std::function<void(int)> setCoins;
    std::function<void(int)> addCoins;
    std::function<void(bool)> setSoundEnabled;
    std::function<void(bool)> setMusicEnabled;

    // --- the run's perks and the hero's recomputed values ---
    Callback resetPerks;
    std::function<int()> weaponPerkCount;
    std::function<std::optional<float>()> passGoMultiplier;  ///< extraGoldPassGo, when owned
    std::function<std::optional<float>()> hoarderMultiplier; ///< hoarder, when owned
    std::function<float()> shieldValue;
    Callback recomputePerkEffects;
    Callback recomputeTalentEffects;
    std::function<Event<>*()> perksUpdatedEvent;             ///< raised after perk values change

    // --- the fighting hero's persistent health ---
    Callback prepHealth;          ///< binds the saved health, refills it when a reset is marked
    Callback markHealthReset;     ///< the next board start refills the health
    std::function<void(float)> increaseHealth;  ///< by this fraction of the maximum
    std::function<float()> health;
    std::function<float()> maxHealth;

    // --- fights ---
    std::function<Event<>*()> allEnemiesDiedEvent;
    Callback cleanupEnemies;
    Callback forceReturnPickups;
    std::function<bool()> hasActivePickups;
    Callback collectAllPickups;

    // --- arena transitions (the board's fight entry and exit) ---
    std::function<void(MainBoard&)> enterArenaSimple;
    std::function<void(MainBoard&)> enterBossArena;
    std::function<void(MainBoard&, Callback)> exitArena;

    // --- feedback, assets ---
    // The landing feedback of a tile: FeedbackManager::ScaleOffsetYAxis(tile, Bounce, 0.35 s,
    // scale 1.2, offset flipped, offset scale 1.5, y-scale 0.5, game time) and
    // FeedbackManager::Flash(tile, colour). Unconnected: no feedback, no message.
    std::function<void(GameObject&)> bounceTile;
    std::function<void(GameObject&, Color)> flashTile;
    Callback initLevelAssets;

    // Call-or-fall-back helpers used by the board.
    int Coins() const;
    void SetCoins(int amount) const;
    void AddCoins(int amount) const;
    void SetSoundAndMusic(bool on) const;
    void ResetPerks() const;
    int WeaponPerkCount() const;
    std::optional<float> PassGoMultiplier() const;
    std::optional<float> HoarderMultiplier() const;
    float ShieldValue() const;
    void RecomputeEffects() const;
    Event<>* PerksUpdated() const;
    void PrepHealth() const;
    void MarkHealthReset() const;
    void IncreaseHealth(float fraction) const;
    float Health() const;
    float MaxHealth() const;
    Event<>* AllEnemiesDied() const;
    void CleanupEnemies() const;
    void ForceReturnPickups() const;
    bool HasActivePickups() const;
    void CollectAllPickups() const;
    void EnterArenaSimple(MainBoard& board) const;
    void EnterBossArena(MainBoard& board) const;
    void ExitArena(MainBoard& board, Callback onComplete) const;
    void BounceTile(GameObject& tile) const;
    void FlashTile(GameObject& tile, Color c) const;
    void InitLevelAssets() const;

    static BoardLinks& Get();
    static void Reset();  // every link unconnected again
};

}  // namespace tl
