#pragma once
// The full-screen image the canvas fades to black with. Only its alpha is animated; its colour
// belongs to the scene. The alpha goes to the drawn `image` (and to onAlphaChanged, if set).
#include <functional>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiImage.h"

namespace tl {

class FadeImage : public Component {
public:
    Ref<UiImage> image;
    std::function<void(float)> onAlphaChanged;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) {
        alpha_ = a;
        if (UiImage* img = image.get()) img->color.a = a;
        if (onAlphaChanged) onAlphaChanged(a);
    }

private:
    float alpha_ = 0;
};

}  // namespace tl
