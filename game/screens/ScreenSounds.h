#pragma once
// How the screens ask for their opening and closing sounds. The game's sound manager plugs in
// here at start-up; until something does, the screens play nothing.
#include <functional>
#include <string>
#include "engine/core/Math.h"

namespace tl {

class ScreenSounds {
public:
    static constexpr const char* kPopupOpen = "PopupOpen";
    static constexpr const char* kPopupClose = "PopupClose";

    // (clip name, position, volume, normalized pitch)
    using Player = std::function<void(const std::string&, Vec3, float, float)>;

    static void SetPlayer(Player player);
    // At the world origin, volume 1, normalized pitch 0.
    static void Play(const std::string& clipName);

private:
    static Player& Current();
};

}  // namespace tl
