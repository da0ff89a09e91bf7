#include "game/scenes/GameModules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiModule.h"
#include "game/feedback/AudioUpdateModule.h"

namespace tl {
namespace {

// Saves what a busy preferences file held back, as soon as it is free; never waits.
class DelayedSaveModule : public EngineModule {
public:
    void EndFrame() override { Prefs::Store().SaveDelayed(); }
};

}  // namespace

Renderer* InstallGameModules(Engine& engine, bool headless) {
    engine.AddModule<InputModule>(engine.platform());
    engine.AddModule<UiModule>();
    engine.AddModule<NavModule>();  // before physics: bodies take their agents' moves in the same step
    engine.AddModule<PhysicsModule>();
    engine.AddModule<AudioUpdateModule>();
    engine.AddModule<DelayedSaveModule>();
    if (headless) return engine.AddModule<NullRenderer>(engine.platform());
    AudioSystem::Main().OpenDevice();
    return engine.AddModule<GlRenderer>(engine.platform());
}

}  // namespace tl
