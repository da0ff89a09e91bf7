#pragma once
// One side of the island die, drawn on the die that floats where the next island will rise:
// nine pip spots in grid order and three icons. It shows where the island behind that side
// brings its enemies, or the elite, campfire or boss icon instead.
#include <array>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class GameObject;
struct IslandTemplate;

class IslandDieFace : public Component {
public:
    Ref<GameObject> eliteIcon, rewardIcon, bossIcon;
    std::array<Ref<GameObject>, 9> dieIcons;  // pips 1..9

    // Hides everything, then by the island's kind: its spawn pips (easy, normal, hard), the
    // elite icon, the reward icon (campfire) or the boss icon.
    void SetEyesToSpawn(const IslandTemplate& island);
    void SetBossLevel();

private:
    void HideAll();
};

}  // namespace tl
