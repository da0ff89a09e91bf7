/*
 * Keeps the current engine's list of enabled canvases and converts between canvas units, screen
 * pixels and world space. Screen space conversions go through scaleFactor, while world space ones
 * use the node's transform and a camera.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include "engine/core/EngineContext.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiModule.h"

namespace tl {

namespace {
// The enabled ones of the current engine.
struct Canvases {
    std::vector<Canvas*> all;
};
std::vector<Canvas*>& Registry() { return EngineContext::Current().Get<Canvases>().all; }
}  // namespace

// Erasing an absent pointer does nothing, so this is harmless after OnDisable and otherwise stops
// the list from keeping a dangling pointer.
Canvas::~Canvas() { std::erase(Registry(), this); }

void Canvas::OnEnable() {
    UiModule::Current();  // a canvas needs the module that draws it
    // The search keeps a canvas from being listed twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

Canvas* Canvas::Of(const GameObject* go) {
    for (const SceneNode* n = go ? &go->node() : nullptr; n; n = n->parent())
        if (auto* c = n->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

float Canvas::scaleFactor() const {
    if (IsWorldSpace()) return 1;
    if (!scaleWithScreenSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    const Vec2 screen = Camera::ScreenSize();
    // A zero size would send the logarithms below to infinity, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms gives a geometric mean: 2160x1920 against 1080x1920 has logs 1 and 0,
    // and a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(math::LerpUnclamped(lw, lh, math::Clamp01(matchWidthOrHeight)));
}

UiRect Canvas::rootRect() const {
    if (IsWorldSpace()) {
        const RectNode* rn = GetComponent<RectNode>();
        const Vec2 size = rn ? rn->sizeDelta : Vec2(100, 100);
        const Vec2 pivot = rn ? rn->pivot : Vec2(0.5f, 0.5f);
        // Puts the pivot at the node's origin: size 100x100 with a centred pivot starts at (-50,
        // -50).
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    const Vec2 size = Camera::ScreenSize() / scaleFactor();
    return {0, 0, size.x, size.y};
}

const Camera* Canvas::camera() const {
    if (Camera* c = worldCamera.get()) return c;
    return Camera::Main();
}

Vec3 Canvas::CanvasToWorld(Vec2 p) const {
    if (!IsWorldSpace()) return Vec3(p * scaleFactor(), 0);
    return node().TransformPoint(Vec3(p, 0));
}

Vec3 Canvas::CanvasToScreen(Vec2 p) const {
    if (!IsWorldSpace()) return Vec3(p * scaleFactor(), 0);
    const Camera* cam = camera();
    // With no camera the negative z marks the point as not in front of one.
    return cam ? cam->WorldToScreenPoint(CanvasToWorld(p)) : Vec3(0, 0, -1);
}

Vec2 Canvas::ScreenToCanvas(Vec2 s) const { return s / scaleFactor(); }

int Canvas::layerIndex() const { return DrawList::LayerIndex(sortingLayerName); }

}  // namespace tl
