#pragma once
// The board: its ring of tiles, the hero's hops, the loop count, the steering of rolls towards
// an armory, the race bonus and the per-loop multipliers that make the enemies stronger.
// One live board at a time (MainBoard::Instance).
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/board/TileType.h"
#include "game/framework/Singleton.h"

namespace tl {

class ArenaSite;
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
    Ref<GameObject> bossAnimator;   ///< the boss on the board; it roars (a scale tween on its root)
    std::string arena;              ///< template of a fight tile's arena (an ArenaSite at its root)
    std::string bossArena;          ///< template of the boss arena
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
    Ref<ArenaSite> combatArena;     ///< the arena in use, from the entry until the exit
    Ref<GameObject> scalePivot;     ///< what the board hangs under while it is scaled up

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

    // Fights (ArenaTransitions.cpp): the arena is set on the fight tile (or in the middle of
    // the board for the boss), the hero's figure hops in and the board scales up around it;
    // the exit loots the arena, scales the board back and opens the perk choice, whose
    // closing calls onComplete.
    static constexpr float kArenaScale = 10.f;
    static constexpr float kBossBoardScale = 1.75f;
    static constexpr float kArenaTileScale = 0.09f;
    void EnterArenaSimple();
    void EnterArena();  // the higher hop with the tile's flight arc; the game does not use it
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
    // How a fight tile's entry goes: the hop into the arena (seconds, times jumpHeight), whether
    // the arena's tile flies on an arc, whether the camera moves only after that flight.
    struct ArenaEntryStyle {
        float hopTime;
        float hopHeight;
        bool arcTile;
        bool cameraAfterFlight;
    };
    void EnterArenaOnNextTile(ArenaEntryStyle style);
    void RideTileToSpawn(ArenaEntryStyle style);
    // The board hop's arc from the current tile to `target`.
    void HopTo(const Vec3& target, float duration, float height, Callback onComplete);
    // Copies an arena template at a pose; null (with the error the bot watches for) when the
    // template is missing or has no ArenaSite.
    ArenaSite* CopyArena(const std::string& templateName, const char* field, const Vec3& pos, const Quat& rot);
    // Scales the board (under scalePivot) and the arena's body together from `from` to `to`.
    void ScaleBoardAndArena(float from, float to, float duration, Callback onComplete);
    void HideTile(BoardTile* tile, bool hidden);

    ScopedSubscription bossSubscription_;  // to the arena's all-enemies-died
};

}  // namespace tl
