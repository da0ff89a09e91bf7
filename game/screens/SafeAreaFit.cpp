#include "game/screens/SafeAreaFit.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"

namespace tl {

Vec4 SafeAreaFit::CanvasInsets(Vec4 pixelInsets, float scaleFactor) {
    const float s = scaleFactor > 0 ? scaleFactor : 1.f;
    return glm::max(pixelInsets, Vec4(0)) / s;
}

void SafeAreaFit::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    // Keep the reference width on screens taller than 9:16 and its height on wider ones.
    const Vec2 screen = Camera::ScreenSize();
    const Vec2 ref = canvas->referenceResolution;
    if (screen.y > 0 && ref.y > 0) canvas->matchWidthOrHeight = screen.x / screen.y < ref.x / ref.y ? 0.f : 1.f;
    Engine* engine = Engine::Current();
    const Vec4 insets = CanvasInsets(engine ? engine->platform().SafeAreaInsets() : Vec4(0), canvas->scaleFactor());
    // Only on a change: the screens' own animations may move them meanwhile.
    if (insets == applied_ && screens.size() == appliedCount_) return;
    applied_ = insets;
    appliedCount_ = screens.size();
    for (const Ref<RectNode>& r : screens)
        if (RectNode* rect = r.get()) rect->Stretch(insets);
}

}  // namespace tl
