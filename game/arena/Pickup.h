#pragma once
// What a defeated enemy drops: it jumps out to a spot near the body, rests there while enemies
// remain, then flies to the hero (faster every frame) and hands over its reward. Lent by the
// pickup pool; every pickup between its drop and its arrival is listed, so a won fight, the
// hero's death and the way home can sweep them all up.
#include <vector>
#include "engine/scene/Object.h"
#include "game/pools/PooledObject.h"
#include "game/rewards/Reward.h"

namespace tl {

class GameObject;

class Pickup : public PooledObject {
public:
    static constexpr int kCoinsPerPickup = 15;

    Reward reward;
    Ref<GameObject> expVisual, coinVisual, gemVisual;
    float speed = 2;              ///< units/s of the jump out
    float flyToPlayerSpeed = 10;  ///< units/s at the start of the flight to the hero
    float endY = 0;               ///< the height it rests at (set from the drop point)
    bool flyOutComplete = false;
    bool isFlyingToPlayer = false;

    // The pickups between their drop and their arrival (this engine's).
    static std::vector<Ref<Pickup>>& activePickups();
    static bool HasActivePickups();
    // Every resting pickup flies in; those still jumping out fly in by themselves once they
    // land, if no enemy is left.
    static void CollectAllPickups();
    // Every listed pickup goes back to its pool at once, its reward unclaimed.
    static void ForceReturnPickups();

    // A fresh pickup: turned to the camera, at `pos`, showing its reward, jumping out.
    void Setup(const Vec3& pos, const Reward& reward);
    void ForceReturn();
    void FlyToPlayer();

    void OnReturnedPoolObj() override;

protected:
    void Update() override;

private:
    void FlyOut();
    void Arrive();
    void Unlist();

    Vec3 flyFrom_{0, 0, 0}, flyTo_{0, 0, 0};
    float flyOutTime_ = 0, flyOutDuration_ = 0;
    float currentSpeed_ = 0;
    bool flyingOut_ = false;
};

}  // namespace tl
