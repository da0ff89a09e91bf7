#pragma once
// The UI in the loop. Each frame:
//   BeginFrame  samples input, hit-tests the canvases and turns pointer presses and releases
//               into button presses and clicks (down and up on the same button)
//   LateUpdate  fills the renderer's DrawList with every active canvas's quads, in hierarchy
//               order, under each canvas's sorting layer and order, cut to any RectMask
//               above them (only for a renderer that
//               gathers its frames: a headless one builds no quads unless asked to)
// Headless layout and hit-testing work the same, so tests and the bot can click through the
// screens. The app adds it at start-up (after InputModule); otherwise
// the first canvas to be enabled adds it, which must not happen inside another module's step.
#include <memory>
#include <vector>
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/GlyphAtlas.h"

namespace tl {

class Button;
class Canvas;
class GameObject;
class Texture;

class UiModule : public EngineModule {
public:
    UiModule();
    ~UiModule() override;

    // The current engine's UI module, created when missing (the first canvas does this);
    // null without an engine. It brings an InputModule along if the engine has none.
    static UiModule* Current();
    static UiModule* Find();  // the module if there is one

    void BeginFrame() override;
    void LateUpdate() override;

    // Appends every active canvas's quads (what LateUpdate gives the renderer).
    void Fill(DrawList& out);
    int lastQuadCount() const { return lastQuadCount_; }

    // The top-most raycast target under a screen point (a fresh layout), or null.
    GameObject* Raycast(Vec2 screenPoint);
    // Whether the mouse (or touch `touchId`) is over a raycast target this frame.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int touchId);
    // The button a press at this screen point would go to (may be non-interactable), or null.
    Button* ButtonAt(Vec2 screenPoint);
    // ButtonAt for many points from one fresh layout (the bot asks about every button at once).
    std::vector<Button*> ButtonsAt(const std::vector<Vec2>& screenPoints);

    // Lets go of the button being pressed without a click (a press that became a scroll).
    void CancelPress();

    GlyphAtlas& atlas() { return atlas_; }

    struct HitTarget {
        std::array<Vec2, 4> screenCorners;
        int layer, order, sequence;
        GameObject* object;
    };

private:
    struct Walk;
    void Collect(std::vector<DrawList::Entry>* quads, std::vector<HitTarget>* hits);
    const HitTarget* TopHit(const std::vector<HitTarget>& hits, Vec2 p) const;
    static Button* ButtonOf(GameObject* go);
    std::shared_ptr<Texture> PageTexture(int page);
    void SyncAtlas();

    GlyphAtlas atlas_;
    std::vector<std::shared_ptr<Texture>> pageTextures_;
    std::vector<HitTarget> hits_;  // this frame's, from BeginFrame
    Ref<Button> pressed_;
    int lastQuadCount_ = 0;
};

}  // namespace tl
