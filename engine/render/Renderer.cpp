/*
 * Turns the scene into one FrameData per frame, passes it to the backend's Draw, then serves
 * waiting captures and the screenshot from what was drawn. Gather settles the light and its shadow
 * casters before the camera passes, and attaches the sorted UI list last. The frame's vectors keep
 * their memory between frames, so a pass is current only below passCount. Draw items hold raw
 * pointers to renderers, meshes and materials and own none of them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace tl {

namespace {

// The six planes of a view-projection matrix (inside: dot(plane.xyz, p) + plane.w >= 0).
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
    // glm indexes columns first, so these four vectors are the matrix rows. Clip space keeps -w <=
    // x <= w, which in rows becomes r3 + r0 and r3 - r0 both being non-negative at the point; y
    // and z work alike. The planes stay unnormalised, as the caller needs only the sign.
    const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool OutsideFrustum(const std::array<Vec4, 6>& planes, const Bounds& b) {
    for (const Vec4& p : planes) {
        const Vec3 n{p.x, p.y, p.z};
        // The box's half-size projected on the normal. With n = (0.6, 0.8, 0) and extents (1, 2,
        // 3) it is 0.6 + 1.6 = 2.2, so the box is out only when its centre lies more than 2.2
        // behind the plane.
        const float reach = std::abs(n.x) * b.extents.x + std::abs(n.y) * b.extents.y + std::abs(n.z) * b.extents.z;
        if (glm::dot(n, b.center) + p.w + reach < 0) return true;
    }
    // A box beyond a frustum corner may be behind no single plane and is kept: the test can draw
    // too much, but does not drop a visible box.
    return false;
}

}  // namespace

void Renderer::Gather() {
    frame_.targetSize = TargetSize();
    stats_ = {};

    // Under a cover no camera draws: nothing to gather but the UI.
    if (worldCovered()) cameras_.clear();
    else cameras_.assign(Camera::All().begin(), Camera::All().end());
    // Stable, so cameras of equal depth keep their order from Camera::All().
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    frame_.light = {};
    frame_.light.ambient = RenderSettings::ambientLight;
    frame_.light.ground = RenderSettings::groundLight;
    if (Light* l = Light::Main()) {
        frame_.light.present = true;
        frame_.light.direction = l->direction();
        // Intensity is folded into the colour here, so a backend must not apply it again.
        frame_.light.color = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
        frame_.light.shadows = l->shadows;
        frame_.light.shadow = l->shadow;
    }
    // With no camera pass nothing would sample the shadows; clearing the flag makes
    // GatherShadowCasters empty its list and return.
    if (worldCovered()) frame_.light.shadows = false;
    GatherShadowCasters();

    // Grows but never shrinks: going from 3 cameras to 1 leaves passes[1] and passes[2] with old
    // contents, which passCount hides.
    if (frame_.passes.size() < cameras_.size()) frame_.passes.resize(cameras_.size());
    frame_.passCount = int(cameras_.size());
    const auto& renderers = MeshRenderer::All();
    for (size_t ci = 0; ci < cameras_.size(); ++ci) {
        const Camera& cam = *cameras_[ci];
        CameraPass& pass = frame_.passes[ci];
        pass.camera = &cam;
        pass.view = cam.viewMatrix();
        pass.projection = cam.projectionMatrix();
        pass.viewProjection = pass.projection * pass.view;
        pass.position = cam.node().position();
        const Vec2 t = frame_.targetSize;
        // The camera rect is in fractions of the target: (0.5, 0, 0.5, 1) on 800 x 600 gives x
        // 400, y 0, width 400, height 600.
        pass.viewport = {t.x * cam.rect.x, t.y * cam.rect.y, t.x * cam.rect.z, t.y * cam.rect.w};
        pass.opaque.clear();
        pass.blended.clear();

        const auto planes = FrustumPlanes(pass.viewProjection);
        for (const MeshRenderer* r : renderers) {
            const Mesh* mesh = r->mesh().get();
            if (!mesh || r->materials().empty()) continue;
            const int layer = r->gameObject() ? r->gameObject()->layer() : 0;
            // The range test must come first, since shifting a 32-bit mask by a negative count or
            // by 32 or more is undefined.
            if (layer < 0 || layer > 31 || !((cam.cullingMask >> layer) & 1u)) continue;
            const Mat4& model = r->node().localToWorld();
            const Bounds wb = mesh->bounds().Transformed(model);
            if (OutsideFrustum(planes, wb)) {
                ++stats_.culledRenderers;
                continue;
            }
            ++stats_.visibleRenderers;
            const float distance = glm::length(wb.center - pass.position);
            const int subCount = mesh->subMeshCount();
            const auto& mats = r->materials();
            for (int i = 0; i < int(mats.size()); ++i) {
                const Material* m = mats[i].get();
                if (!m) continue;
                const bool overlay = i >= subCount;
                // With 2 sub-meshes and 3 materials, i = 2 becomes an overlay on sub-mesh 1. The
                // distance is the renderer's, shared by all its items.
                DrawItem item{r, mesh, m, std::min(i, subCount - 1), overlay, distance, model};
                // Overlays go with the blended draws so the surface under them is already there.
                if (m->blend == BlendMode::Opaque && !overlay) pass.opaque.push_back(item);
                else pass.blended.push_back(item);
            }
        }
        // Ties go to the renderer enabled first, not to its place in the registry, which
        // shuffles as renderers come and go; one renderer's draws keep their material order.
        std::sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            // Comparing addresses groups equal materials together; the order between different
            // materials carries no meaning.
            if (a.material != b.material) return a.material < b.material;
            if (a.distance != b.distance) return a.distance < b.distance;
            if (a.renderer != b.renderer) return a.renderer->enableOrder() < b.renderer->enableOrder();
            return a.subMesh < b.subMesh;
        });
        std::stable_sort(pass.blended.begin(), pass.blended.end(), [](const DrawItem& a, const DrawItem& b) {
            // The queue outranks distance: a near item in a lower queue is drawn before a far one
            // in a higher queue.
            if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.renderer->enableOrder() < b.renderer->enableOrder();
        });
    }
    stats_.cameras = frame_.passCount;
    // Points into drawList_, so it holds only until the list changes; Render resets it before
    // clearing the list.
    frame_.ui = &drawList_.Sorted();
    stats_.uiQuads = int(drawList_.size());
}

void Renderer::GatherShadowCasters() {
    frame_.shadowCasters.clear();
    if (!frame_.light.shadows) return;
    // Exactly zero extents ask for an automatic fit; any other area is used as the light gave it.
    const bool fit = frame_.light.shadow.area.extents == Vec3(0);
    // Starts inverted, so the first caster's corners replace both values.
    Vec3 lo(1e30f), hi(-1e30f);
    for (const MeshRenderer* r : MeshRenderer::All()) {
        const Mesh* mesh = r->mesh().get();
        if (!r->castShadows || !mesh || r->materials().empty()) continue;
        const Mat4& model = r->node().localToWorld();
        bool any = false;
        const int subCount = mesh->subMeshCount();
        // Stops at the sub-mesh count, so overlay materials cast no shadow.
        for (int i = 0; i < subCount && i < int(r->materials().size()); ++i) {
            const Material* m = r->materials()[size_t(i)].get();
            if (!m || m->blend != BlendMode::Opaque) continue;
            frame_.shadowCasters.push_back({r, mesh, m, i, false, 0.f, model});
            any = true;
        }
        if (any && fit) {
            const Bounds wb = mesh->bounds().Transformed(model);
            lo = glm::min(lo, wb.min());
            hi = glm::max(hi, wb.max());
        }
    }
    // Boxes (0,0,0)-(1,1,1) and (3,0,0)-(4,2,1) fit to (0,0,0)-(4,2,1). With no casters lo and hi
    // are still inverted, hence the empty check.
    if (fit && !frame_.shadowCasters.empty()) frame_.light.shadow.area = Bounds::FromMinMax(lo, hi);
    // After this, shadows being on means there is at least one caster to draw.
    if (frame_.shadowCasters.empty()) frame_.light.shadows = false;
}

void Renderer::Render() {
    if (GathersFrames()) {
        Gather();
        Draw(frame_, stats_);
        frame_.ui = nullptr;
    } else {
        stats_ = {};
    }
    // Runs even when no frame was gathered, so quads added meanwhile don't pile up.
    drawList_.Clear();
    if (!captures_.empty()) {
        // Taken out before any callback runs: one that requests another capture then queues it for
        // the next frame instead of growing the vector being walked.
        auto waiting = std::move(captures_);
        captures_.clear();
        Image img;
        // When the read fails the waiting callbacks are dropped, not kept for a later frame.
        if (ReadPixels(img))
            for (auto& done : waiting) done(img);
    }
    if (!screenshotPath_.empty()) {
        std::string path = std::move(screenshotPath_);
        // A moved-from string has no specified value, so it is cleared to keep the request from
        // repeating.
        screenshotPath_.clear();
        SaveScreenshot(path);
    }
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Image img;
    if (!ReadPixels(img)) {
        Log::Warning("Screenshot not taken: this renderer cannot read back its frame (" + path + ")");
        return false;
    }
    std::string err;
    if (!img.SavePng(path, &err)) {
        Log::Error("Screenshot not saved: " + err);
        return false;
    }
    return true;
}

void NullRenderer::Draw(const FrameData& frame, RenderStats& stats) {
    // What a real backend would submit, so headless stats match a windowed run.
    for (int i = 0; i < frame.passCount; ++i)
        stats.drawCalls += int(frame.passes[i].opaque.size() + frame.passes[i].blended.size());
}

}  // namespace tl
