#pragma once
// The board: its ring of tiles, the hero's hops, the loop count, the steering of rolls towards
// an armory, the race bonus and the per-loop multipliers that make the enemies stronger.
// One live board at a time (MainBoard::Instance).
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/board/TileType.h"
#include "game/framework/Singleton.h"

namespace tl {

class BoardTile;
class BossEmerge;
class Camera;
class DiceThrowerPrecalc;
class PlayerMovement;
struct TileArt;

struct RaceBonus {
    bool isRacing = false;
    int loopsRemaining = 0;
    int rollRemaining = 0;
};

class MainBoard : public Component, public SelfRegistered<MainBoard> {
public:
    using Callback = std::function<void()>;

    // --- scene values ---
    std::vector<BoardTile*> tiles;  ///< walking order; children of the board
    float tileThickness = 0.15f;
    float playerTimeBetweenTiles = 0.2f;
    float jumpHeight = 0.5f;
    Curve movementCurve;
    Ref<BossEmerge> bossEmerge;
    Ref<GameObject> bossFigure;     ///< the boss on the board; it roars
    float prLoopHealthMultiplier = 0.3f;
    float prLoopDamageMultiplier = 0.15f;
    int totalLoops = 3;
    Ref<Camera> fullBoardCameraRef;
    std::shared_ptr<const TileArt> art;  ///< null: tiles stay undressed

    // --- run state ---
    Ref<DiceThrowerPrecalc> diceThrowerPrecalc;
    Ref<PlayerMovement> player;
    RaceBonus raceBonus;
    int playerCurrentTile = 0;
    int loopCount = 0;
    int tilesLanded = 0;  ///< last hops of this board's rolls, onto event and fight tiles alike
    int mustHitArmoryIdx = -1;
    Ref<GameObject> combatArena;    ///< the arena in use, kept by the arena transitions
    Ref<GameObject> scalePivot;

    // --- derived values of the live board (neutral without one) ---
    static DiceThrowerPrecalc* DiceThrower();
    static bool IsLastLoop();
    static int LoopsRemaining();
    static int TotalLoops();
    static float HealthMultiplier();
    static float DamageMultiplier();

    void InitTiles();
    Vec3 TilePosition(int tileIdx) const;
    void SetIdx();
    void TweakRoll(int& rollA, int& rollB);
    int GetWantedMoves(const std::vector<TileType>& orderedWantedTiles) const;
    int GetMovesToTile(TileType t) const;
    void GetMustHitArmoryIdx();
    void ResetMustHitArmoryIdx() { mustHitArmoryIdx = -1; }
    void StartRaceBonus();
    void RolledDice(int rollResult);
    void MovePlayer(int numberOfTilesToMove);
    void KeepMoving(int tileCount);
    void FlipNewTiles(Callback onComplete);
    void SetPlayerHpBar();
    // What the home panel's play button starts: the boss roars, the camera shows the whole
    // board and shakes, the tiles pop up and the main panel opens, then the camera returns.
    void StartPlay();

    // Fights: the arena transitions are reached through the BoardArena seam.
    void EnterArenaSimple();
    void EnterBossArena();
    void ExitArena(Callback onComplete);
    void BossLevelCompleted();
    void BoosRoar(Callback onComplete);
    void EnemiesFlyOut(Callback onComplete);

    // Duration of the hop that has `remaining` hops left including itself (the last three slow down).
    float HopDuration(int remaining) const;
    // Whether BossLevelCompleted is waiting for the all-enemies-died event.
    bool IsWaitingForBoss() const { return bossSubscription_.Connected(); }
    int TileCount() const { return static_cast<int>(tiles.size()); }
    BoardTile* Tile(int i) const;

protected:
    void Awake() override;
    void Start() override;
    // Development shortcuts: P starts a race bonus, K reveals the tiles again, M raises the boss.
    void Update() override;

private:
    ScopedSubscription bossSubscription_;  // to the arena's all-enemies-died
};

}  // namespace tl
