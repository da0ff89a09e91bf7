#pragma once
// The boss on the board. It rises in stages as the hero completes loops: each stage is a model
// that appears while the chips of its shell fly off.
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace tl {

struct BossLevel {
    Ref<GameObject> obj;
    std::vector<Ref<GameObject>> chips;

    void Activate();
    void Disable();
    void ForceActivate();
};

// A chip of the boss's shell in flight: ballistic under the world's gravity, resting on the floor.
class BossChip : public Component {
public:
    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};  ///< radians per second
    float floorY = 0;  ///< where it comes to rest, in its parent's space: it follows the board when it scales

protected:
    void FixedUpdate() override;
};

class BossEmerge : public Component {
public:
    std::vector<BossLevel> levels;
    std::vector<Ref<GameObject>> levelUpFxs;  ///< bursts shown at every stage change
    int currentLevel = 0;

    void Set(int level);
    void ForceReset();
    void DisableAll();
    int fxPlayCount() const { return fxPlays_; }

private:
    void PlayFx();
    int fxPlays_ = 0;
};

}  // namespace tl
