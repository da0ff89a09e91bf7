#pragma once
// How the bot walks the island hero: a finger held on the floating joystick, dragged toward
// the nearest enemy until the hero stands close enough to strike it, and with no enemy left
// toward the island's exit (the end zone), as the camera shows the way. It lets go to stand,
// to fight close up, and whenever a screen wants a tap.
#include <functional>
#include <optional>
#include <string>
#include "engine/core/Math.h"

namespace tl {

class IslandSteering {
public:
    static constexpr float kStrikeDistance = 2.5f;  // stands once the nearest enemy is this close
    static constexpr float kArrived = 0.3f;         // at the exit
    // The finger's base, as fractions of the screen: below the middle, clear of the panels.
    static constexpr float kBaseX = 0.5f, kBaseY = 0.34f;

    // Where the hero should walk once its island is clear (the shown end zone); installed by
    // the game, nothing when unset or when there is no way on yet.
    static inline std::function<std::optional<Vec3>()> exitPoint;

    // One frame of steering: picks the goal, holds or lets go of the stick, aims the finger.
    void Step();
    // Lets go of the stick (before a tap: both use the primary pointer).
    void Release();
    bool holding() const { return holding_; }
    // What changes while the hero walks (for the bot's stuck check).
    std::string Signature() const;

private:
    std::optional<Vec3> Goal(float* standWithin) const;

    bool holding_ = false;
    Vec2 finger_{0, 0};
};

}  // namespace tl
