#pragma once
// The exit of an island: a trigger at the far end of its bridge, under a gate. When the hero
// walks in, once the island is done and nothing holds it back, the camera moves on and the
// island die is thrown (the start island's at once; later ones evolve first).
#include <functional>
#include "engine/scene/Component.h"

namespace tl {

class EndZone : public Component {
public:
    static constexpr float kEvolveDelay = 0.75f;  // s of game time from the entry to EvolveDice

    bool isStartTile = false;
    bool hasTriggered = false;

    // The in-game panel's level-up in progress (the hero may not leave meanwhile); installed
    // by the game, unset: none.
    static inline std::function<bool()> levelUpInProgress;

    // Whether an entry of `other` would trigger now (every check but hasTriggered).
    bool MayTrigger(const Component* other) const;
    // The entry itself (also for tests and the bot): false when a check stops it.
    bool TryTrigger(const Component* other);

protected:
    void OnTriggerStay(Component* other) override;
    void OnTriggerEnter(Component* other) override { OnTriggerStay(other); }
};

}  // namespace tl
