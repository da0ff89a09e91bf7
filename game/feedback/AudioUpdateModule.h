#pragma once
// Keeps the process-wide audio system in step with the frame: its clock runs on real time
// (sounds play on while the game is paused or slowed) and the listener sits at the main camera.
#include "engine/scene/Engine.h"

namespace tl {

class AudioUpdateModule : public EngineModule {
public:
    void BeginFrame() override;
    void LateUpdate() override;
};

}  // namespace tl
