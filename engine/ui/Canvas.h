#pragma once
// The root of a UI tree. Screen space: the canvas covers the screen; its size in canvas units
// is the screen scaled to the reference resolution (match 0 keeps the width, 1 the height,
// values between blend them on a log scale), so layouts written for 1080x1920 fit any phone.
// World space: the canvas's rect (its RectNode's size and pivot) lies in its node's local
// XY plane, one canvas unit per local unit, drawn with `worldCamera` (or the main camera).
// Quads go to the DrawList under `sortingLayerName` and `sortingOrder`.
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"

namespace tl {

class Canvas : public Component {
public:
    ~Canvas() override;
    // ScreenSpaceCamera draws like ScreenSpaceOverlay: flat over the scene, in screen pixels.
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    bool scaleWithScreenSize = true;  // false: constantScaleFactor screen pixels per canvas unit
    float constantScaleFactor = 1;
    std::string sortingLayerName = "UI";
    int sortingOrder = 0;
    // A canvas nested in another draws with the outer canvas's layer and order unless set.
    bool overrideSorting = false;
    // false: nothing on this canvas takes presses, and the search for what a press hits passes
    // it by (a world full of overhead bars costs that search nothing).
    bool receivesInput = true;
    // Inline sprites (<sprite=N>) for the labels on this canvas.
    std::shared_ptr<SpriteSheet> spriteSheet;

    bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // Screen pixels per canvas unit (1 in world space).
    float scaleFactor() const;
    // The canvas's own rect: (0, 0, size) in screen space, around the pivot in world space.
    UiRect rootRect() const;
    Vec2 size() const { return rootRect().size(); }
    // Where a canvas point lands. Screen: pixels, bottom-left origin. World space uses the
    // camera (z of the result: distance in front of it).
    Vec3 CanvasToScreen(Vec2 canvasPoint) const;
    Vec3 CanvasToWorld(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;  // screen space canvases only
    const Camera* camera() const;                 // world space: the camera that draws it
    int layerIndex() const;

    // Enabled canvases on active objects, in the order they became so.
    static const std::vector<Canvas*>& All();
    // The nearest enabled canvas at or above `node`'s object.
    static Canvas* Of(const class GameObject* go);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tl
