#pragma once
// OpenGL ES 3.0 backend. Needs a current GL ES 3.0 context (SdlPlatform makes one). Uploads
// meshes and textures on first use and after they change; frees them once their last owner is
// gone. A frame: the main light's shadow map (depth from the light), then every camera pass
// and the UI into a multisampled target, resolved into the window or the offscreen target.
#include <memory>
#include <string>
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"

namespace tl {

struct GlRendererOptions {
    // Draw into an offscreen framebuffer of `size` (zero: the platform's ScreenSize) instead of
    // the window; it can be read back at any time.
    bool offscreen = false;
    Vec2 size{0, 0};
    // Offscreen only: draw just the frames whose picture is asked for (RequestCapture,
    // RequestScreenshot). The frames between cost no GL work, so a screenshot test plays its
    // way to the moment it shows at the speed of the game's logic.
    bool drawOnlyRequestedFrames = false;
    // Multisampling and shadow map; may be changed later with SetQuality.
    RenderQuality quality;
};

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(Platform& platform, GlRendererOptions options = {});
    ~GlRenderer() override;

    bool IsNull() const override { return false; }
    bool GathersFrames() const override;
    // False when the shaders failed to build (logged); Render then draws nothing.
    bool ok() const;
    Vec2 TargetSize() const override;
    bool ReadPixels(Image& out) override;

    // The GL_RENDERER string of the context (which GPU, or which software rasterizer).
    const std::string& deviceName() const;
    const RenderQuality& quality() const;
    // Takes effect with the next frame (targets are remade at their new size).
    void SetQuality(const RenderQuality& quality);
    // Samples per pixel the scene is really drawn with (after clamping to the context), known
    // once a frame has been drawn; 1 without multisampling.
    int drawnSamples() const;

protected:
    void Draw(const FrameData& frame, RenderStats& stats) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tl
