#pragma once
// A full-screen darkening of the screen edges that can pulse several times at once: each pulse
// tweens its own alpha through `alphaCurve` on game time, and the image shows the strongest.
//
// Build(canvasRoot) makes the image (a procedural edge gradient, drawn over the screens but
// under the canvas's later children) with a rise-and-fall curve; code that builds its own sets
// `vignette` and `alphaCurve` before the object first becomes active.
#include <memory>
#include <vector>
#include "engine/core/Curve.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "game/framework/RoutineHelper.h"
#include "game/framework/Singleton.h"

namespace tl {

class SceneNode;

struct VignetteAlpha {
    float alpha = 0;
    DelayedRoutine routine;
};

class VignetteFX : public SingletonScene<VignetteFX> {
public:
    Ref<UiImage> vignette;
    Curve alphaCurve;  // alpha over progress 0..1, scaled by maxAlpha
    float maxAlpha = 0.4f;
    std::vector<std::shared_ptr<VignetteAlpha>> anims;

    void PlayVignette(float duration);
    // Keeps the image's colour, sets its alpha.
    void SetVignetteAlpha(float a);
    // Stops every pulse and hides the image.
    void Disable();

    // A full-screen vignette under `canvasRoot` with a 0 -> 1 -> 0 curve.
    static VignetteFX* Build(SceneNode& canvasRoot);
    // Clear in the middle, black towards the edges and corners.
    static SpritePtr EdgeSprite();

protected:
    void Awake() override;
};

}  // namespace tl
