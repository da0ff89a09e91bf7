#pragma once
// OpenGL ES 3.0 backend. Needs a current GL ES 3.0 context (SdlPlatform makes one). Uploads
// meshes and textures on first use and after they change; frees them once their last owner is
// gone.
#include <memory>
#include "engine/render/Renderer.h"

namespace tl {

struct GlRendererOptions {
    // Draw into an offscreen framebuffer of `size` (zero: the platform's ScreenSize) instead of
    // the window; it can be read back at any time.
    bool offscreen = false;
    Vec2 size{0, 0};
};

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(Platform& platform, GlRendererOptions options = {});
    ~GlRenderer() override;

    bool IsNull() const override { return false; }
    // False when the shaders failed to build (logged); Render then draws nothing.
    bool ok() const;
    Vec2 TargetSize() const override;
    bool ReadPixels(Image& out) override;

protected:
    void Draw(const FrameData& frame, RenderStats& stats) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tl
