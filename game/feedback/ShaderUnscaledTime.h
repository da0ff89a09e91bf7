#pragma once
// Feeds real time to the material of a UI image's effect shader, so its animation keeps going
// while the game is paused: every frame the float "_UnscaledTime" is set to the seconds of real
// time since start-up. The engine's UI images draw without materials, so the material is the
// one the effect reads; it gets one of its own when none is given.
#include <memory>
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"

namespace tl {

class ShaderUnscaledTime : public Component {
public:
    static constexpr const char* kUnscaledTimeProperty = "_UnscaledTime";

    Ref<UiImage> ren;  // the image on this object, taken when it first runs
    std::shared_ptr<Material> material;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace tl
