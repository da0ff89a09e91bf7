#pragma once
// The full-screen image the canvas fades to black with. Only its alpha is animated; its colour
// belongs to the scene. The screen's builder forwards the alpha to the drawn image.
#include <functional>
#include "engine/scene/Component.h"

namespace tl {

class FadeImage : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) {
        alpha_ = a;
        if (onAlphaChanged) onAlphaChanged(a);
    }
    std::function<void(float)> onAlphaChanged;

private:
    float alpha_ = 0;
};

}  // namespace tl
