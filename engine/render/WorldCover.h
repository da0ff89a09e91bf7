#pragma once
// Held by a screen that hides the whole world, such as an opaque full-screen panel: while any
// cover lives the renderer draws no camera pass (no meshes, no shadows), only the UI over a
// cleared target. Nothing else stops: the world still updates, it is only not drawn.
//   WorldCover cover = renderer.CoverWorld();   // ends with its scope, or with Release()
// A cover may outlive its renderer (ending it then does nothing).
#include <memory>

namespace tl {

class WorldCover {
public:
    WorldCover() = default;
    WorldCover(WorldCover&& other) noexcept : count_(std::move(other.count_)) { other.count_.reset(); }
    WorldCover& operator=(WorldCover&& other) noexcept {
        if (this != &other) {
            Release();
            count_ = std::move(other.count_);
            other.count_.reset();
        }
        return *this;
    }
    WorldCover(const WorldCover&) = delete;
    WorldCover& operator=(const WorldCover&) = delete;
    ~WorldCover() { Release(); }

    void Release() {
        if (std::shared_ptr<int> count = count_.lock()) --*count;
        count_.reset();
    }
    // Whether this cover still hides the world of a living renderer.
    bool active() const { return !count_.expired(); }

private:
    friend class Renderer;
    explicit WorldCover(const std::shared_ptr<int>& count) : count_(count) { ++*count; }

    std::weak_ptr<int> count_;
};

}  // namespace tl
