/*
 * Passes clip names to one shared player, held in a function-local static so that it exists before
 * its first use.
 */
#include "game/screens/ScreenSounds.h"

namespace tl {

ScreenSounds::Player& ScreenSounds::Current() {
    static Player player;
    return player;
}

void ScreenSounds::SetPlayer(Player player) { Current() = std::move(player); }

void ScreenSounds::Play(const std::string& clipName) {
    if (Player& p = Current()) p(clipName, Vec3(0, 0, 0), 1.f, 0.f);
}

}  // namespace tl
