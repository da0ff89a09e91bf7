#pragma once
// The scene `tileloop --fight` opens: a camera on the arena's fight pose, a sun, and the
// sandbox, which stages the fight on the first frame.
#include <functional>
#include "game/sandbox/FightSandbox.h"

namespace tl {

inline constexpr const char* kFightSandboxSceneName = "FightSandbox";

// Registers the scene (after the game's own); `onEnded` hears the result once. Returns its
// build index (-1 when the name is taken).
int RegisterFightSandboxScene(const FightSetup& setup, std::function<void(const FightResult&)> onEnded);

}  // namespace tl
