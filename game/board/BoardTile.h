#pragma once
// One tile of the board ring: shows its kind, reacts when the hero passes or lands on it, and
// flips face down once its event is over (corners never flip). The start tile runs the
// start-tile sequence: overview, boss roar, tiles back as fights, enemies fly out, heal and
// coins, back to the hero.
#include <functional>
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/board/TileType.h"

namespace tl {

class MainBoard;

class BoardTile : public Component {
public:
    using Callback = std::function<void()>;

    int idx = 0;
    bool isCorner = false;
    TileType tileType = TileType::Combat;
    int combatStrength = 0;
    bool flipInitAnimation = false;
    Ref<GameObject> icon;
    int passGoCoins = 100;
    Ref<GameObject> tileFX;
    bool isFlipped = false;
    Quat initialRotation{1, 0, 0, 0};

    void InitTile();
    void SetUpTile();
    void PassedTile(Callback readyToGoToNextTile);
    void LandedOnTile();
    void StartTileAction(Callback onComplete);
    void ZoomToFullBoard(Callback onComplete);
    void ZoomToGame(Callback onComplete);
    void GiveStartTileRewards(Callback onComplete);
    bool CheckForRaceBonusSuccess();
    bool CheckForRaceBonusFail();
    void OnCombatComplete();
    void TileCompleted();
    void FlipTile();
    void UnFlipTile();

    // Whether OnCombatComplete is waiting for the all-enemies-died event.
    bool IsWaitingForCombat() const { return combatSubscription_.Connected(); }

protected:
    void Awake() override { initialRotation = node().rotation(); }

private:
    MainBoard* board() const;
    void SetIconVisible(bool visible);
    void ApplyMesh(const std::shared_ptr<class Mesh>& mesh);
    void ApplyMaterial(const std::shared_ptr<class Material>& material);
    void AddShine();

    ScopedSubscription combatSubscription_;  // to the arena's all-enemies-died
};

}  // namespace tl
