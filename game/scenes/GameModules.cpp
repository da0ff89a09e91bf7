#include "game/scenes/GameModules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiModule.h"
#include "game/feedback/AudioUpdateModule.h"

namespace tl {

Renderer* InstallGameModules(Engine& engine, bool headless) {
    engine.AddModule<InputModule>(engine.platform());
    engine.AddModule<UiModule>();
    engine.AddModule<PhysicsModule>();
    engine.AddModule<AudioUpdateModule>();
    if (headless) return engine.AddModule<NullRenderer>(engine.platform());
    AudioSystem::Main().OpenDevice();
    return engine.AddModule<GlRenderer>(engine.platform());
}

}  // namespace tl
