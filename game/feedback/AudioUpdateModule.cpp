/*
 * Advances the main audio system by unscaled frame time and copies the main camera's position and
 * right vector to the listener.
 */
#include "game/feedback/AudioUpdateModule.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"

namespace tl {

void AudioUpdateModule::BeginFrame() { AudioSystem::Main().Update(Time::unscaledDeltaTime()); }

void AudioUpdateModule::LateUpdate() {
    // Without a main camera the listener is left as it was.
    if (Camera* cam = Camera::Main()) AudioSystem::Main().SetListener(cam->node().position(), cam->node().right());
}

}  // namespace tl
