#pragma once
// The renderer module. Each frame Render() gathers what the loaded scenes show, camera by
// camera in rising depth order: the enabled MeshRenderers on the camera's layers that lie in
// its view, opaque ones sorted by material then near to far, blended ones far to near; then
// the UI DrawList. A backend draws the result: GlRenderer with OpenGL ES 3.0, NullRenderer
// not at all (headless). A renderer that draws nothing gathers nothing either, unless asked to
// (NullRendererOptions), and the UI then builds no quads for it. Add one to the engine with
//   engine.AddModule<GlRenderer>(engine.platform());
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/WorldCover.h"
#include "engine/scene/Engine.h"

namespace tl {

class Material;
class Mesh;
class MeshRenderer;

struct DrawItem {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    int subMesh;
    bool overlay;     // a material past the sub-mesh count, drawn over the last sub-mesh
    float distance;   // from the camera to the bounds centre
    Mat4 model;
};

struct CameraPass {
    const Camera* camera = nullptr;
    Mat4 view{1.f}, projection{1.f}, viewProjection{1.f};
    Vec3 position{0, 0, 0};
    Vec4 viewport{0, 0, 0, 0};  // pixels: x, y, width, height
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
};

struct LightState {
    bool present = false;
    Vec3 direction{0, -1, 0};  // the way the light travels
    Color color = Color::Black();
    Color ambient = Color::Black();  // from above
    Color ground = Color::Black();   // from below
    bool shadows = false;            // the light casts shadows this frame
    ShadowSettings shadow;           // its area filled in when the light left it empty
};

struct FrameData {
    Vec2 targetSize{0, 0};
    int passCount = 0;             // passes[0 .. passCount) are this frame's
    std::vector<CameraPass> passes;  // kept between frames to reuse their memory
    LightState light;
    // Opaque draws of every renderer that casts shadows (when the light casts them), wherever
    // the cameras look: a caster out of view can still shade what is in view.
    std::vector<DrawItem> shadowCasters;
    const std::vector<DrawList::Entry>* ui = nullptr;  // sorted
};

struct RenderStats {
    int cameras = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
    int drawCalls = 0;   // mesh draws (the GL backend also counts UI batches)
    int uiQuads = 0;
};

class Renderer : public EngineModule {
public:
    explicit Renderer(Platform& platform) : platform_(platform) {}
    ~Renderer() override = default;

    virtual bool IsNull() const = 0;
    // Whether Render() works out the frame (cameras, culling, sorting, the UI's quads). A
    // renderer that shows nothing and was not asked for the frame skips all of it.
    virtual bool GathersFrames() const { return true; }

    // Gathers the frame and has the backend draw it (when it GathersFrames); empties the DrawList.
    void Render() override;

    // The UI's quads for this frame.
    DrawList& drawList() { return drawList_; }
    const RenderStats& stats() const { return stats_; }
    const FrameData& lastFrame() const { return frame_; }
    // Size of what is drawn into, in pixels.
    virtual Vec2 TargetSize() const { return platform_.ScreenSize(); }

    // Reads back what the last Render() drew (valid until the platform presents, and at any
    // time for an offscreen target). False when nothing can be read (the null renderer).
    virtual bool ReadPixels(Image& out) = 0;
    // ReadPixels and save as PNG; logs and returns false on failure.
    bool SaveScreenshot(const std::string& path);
    // Saves a PNG right after the next frame is drawn.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Hands a copy of the next drawn frame to `done` (not called when it cannot be read).
    void RequestCapture(std::function<void(const Image&)> done) { captures_.push_back(std::move(done)); }

    // Hides the world until the returned cover ends (see WorldCover); covers may overlap.
    WorldCover CoverWorld() { return WorldCover(covers_); }
    bool worldCovered() const { return *covers_ > 0; }

protected:
    virtual void Draw(const FrameData& frame, RenderStats& stats) = 0;
    // Whether this frame's picture was asked for (a capture or a screenshot).
    bool PictureRequested() const { return !captures_.empty() || !screenshotPath_.empty(); }
    Platform& platform_;

private:
    void Gather();
    void GatherShadowCasters();

    DrawList drawList_;
    FrameData frame_;
    RenderStats stats_;
    std::vector<const Camera*> cameras_;
    std::string screenshotPath_;
    std::vector<std::function<void(const Image&)>> captures_;
    std::shared_ptr<int> covers_ = std::make_shared<int>(0);  // how many WorldCovers live
};

struct NullRendererOptions {
    // Gather every frame as a GPU backend would (cameras, culling, sorting, the UI's quads), for
    // tests and benches that read lastFrame(), stats() or the UI's quads. Off, a headless frame
    // spends nothing on what nobody will see.
    bool gatherFrames = false;
};

// Headless: draws nothing; gathers the frame only when asked to.
class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Platform& platform, NullRendererOptions options = {}) : Renderer(platform), options_(options) {}
    bool IsNull() const override { return true; }
    bool GathersFrames() const override { return options_.gatherFrames; }
    bool ReadPixels(Image&) override { return false; }

protected:
    void Draw(const FrameData& frame, RenderStats& stats) override;

private:
    NullRendererOptions options_;
};

}  // namespace tl
