#pragma once
// The sound and music names the code asks for (and the lists the name pickers offer).
#include <string>
#include <vector>

namespace tl {

struct SoundNames {
    static constexpr const char* PopupOpen = "PopupOpen";
    static constexpr const char* PopupClose = "PopupClose";
    static inline const std::vector<std::string> allIds{"", PopupOpen, PopupClose};
};

struct MusicNames {
    static inline const std::vector<std::string> allIds{""};
};

}  // namespace tl
