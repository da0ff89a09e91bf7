#pragma once
// The shower out of an opened loot crate: `count` coins or gems thrown out one after the other,
// each flying to the hero a second later. The crate's 10 coins (or gems) are credited once,
// when it opens; the pieces are only the show.
#include <string>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace tl {

class Loot : public Component {
public:
    bool isCoins = true;  ///< coins, else gems
    Curve movementCurve;  ///< progress 0..1 over the flight to the hero

    // Stops the piece tumbling and flies it to where the hero stands now (0.35 s), then it goes.
    void Collect();
};

class LootEmitter : public Component {
public:
    static constexpr int kCrateReward = 10;

    std::string lootToEmit;  ///< the Loot template
    bool lootIsCoins = true; ///< what the template is, for the credit
    int count = 6;           ///< pieces per crate
    std::vector<Ref<Loot>> coins;

    void EmitLoot();

private:
    void EmitOne();
};

}  // namespace tl
