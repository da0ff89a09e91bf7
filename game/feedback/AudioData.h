#pragma once
// One entry of the sound or music list: a clip and how it is played.
#include <string>
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace tl {

struct AudioData {
    std::string clipName;              ///< looked up ignoring case; filled from the clip's name when empty
    ClipPtr clip;
    float volume = 1.f;
    float spatialBlend = 0.f;          ///< 0 = 2D ... 1 = 3D
    Vec2 pitchLimits{1.f, 1.f};        ///< lowest and highest pitch
};

}  // namespace tl
