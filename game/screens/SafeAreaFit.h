#pragma once
// Keeps the screens clear of the notch, rounded corners and system bars, on every phone shape.
// On the canvas root: each frame it scales the canvas so the 1080x1920 layout is never cut
// (taller phones get more height, tablets more width) and insets every listed screen by the
// platform's safe-area insets (the panels; popups are centred cards), so top bars and bottom buttons sit where a thumb can reach them
// and nothing hides under a notch.
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class RectNode;

class SafeAreaFit : public Component {
public:
    std::vector<Ref<RectNode>> screens;  // each fills the canvas less the insets

    // The canvas-unit insets (left, bottom, right, top) for screen-pixel insets at a scale.
    static Vec4 CanvasInsets(Vec4 pixelInsets, float scaleFactor);

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    Vec4 applied_{0, 0, 0, 0};
    size_t appliedCount_ = 0;
};

}  // namespace tl
