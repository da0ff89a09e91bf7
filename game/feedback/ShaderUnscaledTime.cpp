/*
 * Looks up the image and makes a missing material once at start, then writes the clock each frame
 * while both exist.
 */
#include "game/feedback/ShaderUnscaledTime.h"

#include "engine/core/Time.h"

namespace tl {

void ShaderUnscaledTime::Start() {
    ren = GetComponent<UiImage>();
    if (!material) material = std::make_shared<Material>("UI", "UnscaledTime");
}

void ShaderUnscaledTime::Update() {
    if (ren && material) material->SetFloat(kUnscaledTimeProperty, Time::unscaledTime());
}

}  // namespace tl
