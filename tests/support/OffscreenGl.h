#pragma once
// What a screenshot test adds to an engine on a real window: input, the UI and a GL renderer
// drawing into an offscreen target of the window's size (captured with RequestCapture).
#include "engine/input/InputModule.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiModule.h"

namespace tl::test {

// `o` may ask for more (drawOnlyRequestedFrames); its target is always offscreen, of the window's size.
inline GlRenderer* AddOffscreenUi(Engine& engine, GlRendererOptions o = {}) {
    engine.AddModule<InputModule>(engine.platform());
    engine.AddModule<UiModule>();
    o.offscreen = true;
    o.size = engine.platform().ScreenSize();
    return engine.AddModule<GlRenderer>(engine.platform(), o);
}

}  // namespace tl::test
