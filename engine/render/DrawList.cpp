#include "engine/render/DrawList.h"

#include <algorithm>
#include <string>
#include "engine/core/Log.h"

namespace tl {

const std::vector<std::string_view>& DrawList::LayerNames() {
    static const std::vector<std::string_view> names = {"Default", "Overhead", "UI", "Overlay"};
    return names;
}

int DrawList::LayerIndex(std::string_view name) {
    const auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    Log::Warning("Unknown sorting layer \"" + std::string(name) + "\", using \"Default\"");
    return 0;
}

void DrawList::Add(const DrawQuad& quad, int layer, int order) {
    entries_.push_back({quad, layer, order, int(entries_.size())});
}

void DrawList::AddRect(const Vec4& r, const Color& color, std::shared_ptr<Texture> texture, int layer, int order,
                       Vec2 uvMin, Vec2 uvMax) {
    DrawQuad q;
    q.corners = {Vec3(r.x, r.y, 0), Vec3(r.x + r.z, r.y, 0), Vec3(r.x + r.z, r.y + r.w, 0), Vec3(r.x, r.y + r.w, 0)};
    q.color = color;
    q.texture = std::move(texture);
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    Add(q, layer, order);
}

const std::vector<DrawList::Entry>& DrawList::Sorted() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return entries_;
}

}  // namespace tl
