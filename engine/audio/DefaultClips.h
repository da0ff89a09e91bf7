#pragma once
// The built-in sound set, synthesised at start-up (no sound files ship with the game):
// "PopupOpen", "PopupClose", "ButtonClick", "DiceRoll", "DiceHit", "Hop", "Coin", "Hit",
// "Victory", "Defeat" (mono one-shots) and "Music" (a stereo track that loops seamlessly).
#include <string>
#include <string_view>
#include <vector>
#include "engine/audio/AudioClip.h"

namespace tl {

// Every built-in clip name, in the order above.
const std::vector<std::string>& DefaultClipNames();
// Synthesises one built-in clip; null for an unknown name (the match is exact).
ClipPtr MakeDefaultClip(std::string_view name);
// All of them, in DefaultClipNames() order. Takes a few milliseconds.
std::vector<ClipPtr> MakeDefaultClips();

}  // namespace tl
