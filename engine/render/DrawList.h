#pragma once
// What the 2D UI hands the renderer each frame: textured, coloured quads in screen space
// (pixels, origin bottom-left) or world space (drawn with a camera's view, no depth test).
// The renderer draws them after the 3D scene, sorted by sorting layer, then by order, then by
// submission; afterwards the list is emptied, so the UI fills it again every frame (before
// the renderer module's Render runs).
//
//   DrawQuad q;
//   q.corners = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
//   q.texture = atlas; q.uvMin = ...; q.uvMax = ...; q.color = tint;
//   renderer->drawList().Add(q, DrawList::LayerIndex("UI"), canvasOrder);
//
// Sorting layers, bottom to top: "Default", "Overhead", "UI", "Overlay".
#include <array>
#include <memory>
#include <string_view>
#include <vector>
#include "engine/core/Math.h"

namespace tl {

class Camera;
class Texture;

enum class DrawSpace { Screen, World };

struct DrawQuad {
    // Bottom-left, bottom-right, top-right, top-left. Screen space: pixels (z unused).
    std::array<Vec3, 4> corners{};
    Vec2 uvMin{0, 0};  // at the bottom-left corner
    Vec2 uvMax{1, 1};  // at the top-right corner
    Color color = Color::White();
    std::shared_ptr<Texture> texture;  // null: plain colour
    DrawSpace space = DrawSpace::Screen;
    const Camera* camera = nullptr;    // world space: null means Camera::Main()
    bool clip = false;                 // scissor to clipRect (screen pixels x, y, width, height)
    Vec4 clipRect{0, 0, 0, 0};
};

class DrawList {
public:
    struct Entry {
        DrawQuad quad;
        int layer;
        int order;
        int sequence;  // submission order, the last tie breaker
    };

    // Index of a sorting layer; an unknown name logs a warning and gives "Default" (0).
    static int LayerIndex(std::string_view name);
    static const std::vector<std::string_view>& LayerNames();

    void Add(const DrawQuad& quad, int layer = 0, int order = 0);
    // Appends in place: `build` pushes entries onto the list it is given (layer and order set,
    // the sequence left to this call, which numbers them in the order pushed).
    template <typename F>
    void Append(F&& build) {
        const size_t from = entries_.size();
        build(entries_);
        for (size_t i = from; i < entries_.size(); ++i) entries_[i].sequence = int(i);
    }
    // A screen-space rectangle in pixels.
    void AddRect(const Vec4& xywh, const Color& color, std::shared_ptr<Texture> texture = nullptr,
                 int layer = 0, int order = 0, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Entries in draw order (sorts in place).
    const std::vector<Entry>& Sorted();
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace tl
