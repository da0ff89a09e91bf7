// Particles as camera-facing quads in the renderer's world-space DrawList.
#include <algorithm>
#include <cmath>
#include <memory>
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace tl {

namespace {

// A soft round dot, made once.
const std::shared_ptr<Texture>& DotTexture() {
    static const std::shared_ptr<Texture> tex = [] {
        constexpr int n = 32;
        auto t = std::make_shared<Texture>(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Maps pixel centres to -1..1 on both axes: x = 0 gives 0.5 / 32 * 2 - 1 =
                // -0.96875.
                const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Opaque up to d = 2/3, then fading to zero at the rim; squaring softens the edge,
                // so d = 5/6 gives 0.5 and an alpha of 0.25.
                const float a = math::Clamp01((1 - d) * 3);
                t->SetPixel(x, y, {1, 1, 1, a * a});
            }
        return t;
    }();
    return tex;
}

}  // namespace

void ParticleSystem::Draw() const {
    if (particles_.empty() || !gameObject()) return;
    Engine* engine = Engine::Current();
    Renderer* renderer = engine ? engine->GetModule<Renderer>() : nullptr;
    if (!renderer || renderer->IsNull()) return;
    const Camera* cam = Camera::Main();
    if (!cam) return;
    const SceneNode& view = cam->gameObject()->node();
    const Vec3 right = view.right(), up = view.up(), forward = view.forward(), eye = view.position();

    struct Item {
        Vec3 pos;
        float depth;
        const Particle* p;
    };
    // Items point into particles_, which must not change until the quads are built.
    std::vector<Item> items;
    items.reserve(particles_.size());
    const bool local = simulationSpace == SimulationSpace::Local;
    for (const auto& p : particles_) {
        const Vec3 w = local ? node().TransformPoint(p.position) : p.position;
        // Depth is measured along the view direction, not as straight distance; particles level
        // with or behind the eye are dropped.
        const float depth = glm::dot(w - eye, forward);
        if (depth > 0) items.push_back({w, depth, &p});
    }
    // Far to near, so nearer translucent dots are added after those behind them. The stable sort
    // keeps particles of equal depth in their stored order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    const int layer = DrawList::LayerIndex(sortingLayer);
    DrawList& list = renderer->drawList();
    for (const auto& it : items) {
        // The size is the full edge length, so each corner lies half of it from the centre along
        // the camera's right and up axes.
        const float h = it.p->size * 0.5f;
        const Vec3 r = right * h, u = up * h;
        DrawQuad q;
        q.corners = {it.pos - r - u, it.pos + r - u, it.pos + r + u, it.pos - r + u};
        q.color = it.p->color;
        q.texture = DotTexture();
        q.space = DrawSpace::World;
        q.camera = cam;
        list.Add(q, layer, sortingOrder);
    }
}

}  // namespace tl
