/*
 * Collects UI quads with a layer and an order, then puts them in draw order when asked. Each entry
 * gets its position in the list as a sequence number, which settles ties between equal layers and
 * orders. Sorted reorders the stored entries themselves.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstdint>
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
    // For example (10, 20, 100, 50) gives corners (10, 20), (110, 20), (110, 70) and (10, 70).
    q.corners = {Vec3(r.x, r.y, 0), Vec3(r.x + r.z, r.y, 0), Vec3(r.x + r.z, r.y + r.w, 0), Vec3(r.x, r.y + r.w, 0)};
    q.color = color;
    q.texture = std::move(texture);
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    Add(q, layer, order);
}

const std::vector<DrawList::Entry>& DrawList::Sorted() {
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Without this tie breaker std::sort, which is not stable, could swap overlapping quads of
        // equal layer and order.
        return a.sequence < b.sequence;
    };
    // Most frames come in order already (one canvas after the other); entries are large, so an
    // unordered list is sorted by index and then moved into place once.
    if (std::is_sorted(entries_.begin(), entries_.end(), before)) return entries_;
    std::vector<uint32_t> order(entries_.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return before(entries_[a], entries_[b]); });
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    // Each index occurs once in `order`, so no entry is read after it was moved from.
    for (uint32_t i : order) sorted.push_back(std::move(entries_[i]));
    entries_ = std::move(sorted);
    return entries_;
}

}  // namespace tl
