#pragma once
// How the bot walks the island hero: a finger held on the floating joystick, dragged as the
// camera shows the way. The hero keeps the nearest enemy at a throw's distance: it walks
// toward an enemy that is far, stands to fight at a middle distance, and backs away in a
// curve from one that comes close; with no enemy left it walks to the island's exit (the end
// zone). It lets go to stand, and whenever a screen wants a tap. When the stick is held but the
// hero does not get anywhere (an enemy out of reach beyond the island's edge) it backs away
// from that enemy for a while.
#include <functional>
#include <optional>
#include <string>
#include "engine/core/Math.h"

namespace tl {

class IslandSteering {
public:
    static constexpr float kApproach = 4.6f;  // walks toward the nearest enemy beyond this (a rock flies 5)
    static constexpr float kBackOff = 3.4f;   // backs away from one nearer than this
    static constexpr float kBackOffTurn = 60;  // degrees the way back turns aside (circling)
    static constexpr float kArrived = 0.3f;    // at the exit
    static constexpr float kBlockedSeconds = 2;  // held this long without getting 0.3 further: blocked
    static constexpr float kRetreatSeconds = 3;
    static constexpr float kLineUp = 0.4f;     // how far aside of the exit's bridge it walks straight on
    // The finger's base, as fractions of the screen: low, where a thumb rests, above the weapon slots.
    static constexpr float kBaseX = 0.5f, kBaseY = 0.24f;

    // Where the hero should walk once its island is clear: by default the current island's end
    // zone while it is open (nothing while there is no way on yet); tests put their own here.
    static inline std::function<std::optional<Vec3>()> exitPoint;
    static std::optional<Vec3> OpenEndZone();

    // One frame of steering: picks the goal, holds or lets go of the stick, aims the finger.
    void Step();
    // Lets go of the stick (before a tap: both use the primary pointer).
    void Release();
    bool holding() const { return holding_; }
    // What changes while the hero walks (for the bot's stuck check).
    std::string Signature() const;

private:
    // Where the hero should head now (a point on the ground), nothing to stand.
    std::optional<Vec3> Heading() const;

    bool Retreating() const;

    bool holding_ = false;
    Vec3 anchor_{0, 0, 0};     // where the hero stood when the current hold was last checked
    float anchorTime_ = -1;
    float retreatUntil_ = -1;  // game time
    Vec2 finger_{0, 0};
};

}  // namespace tl
