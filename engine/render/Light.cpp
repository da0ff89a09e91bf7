#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace tl {

Color RenderSettings::ambientLight{0.36f, 0.38f, 0.44f, 1.f};
Color RenderSettings::groundLight{0.30f, 0.28f, 0.26f, 1.f};

namespace {
// The enabled ones of the current engine.
struct Lights {
    std::vector<Light*> all;
};
std::vector<Light*>& LightRegistry() { return EngineContext::Current().Get<Lights>().all; }
void Unregister(Light* l) {
    auto& all = LightRegistry();
    all.erase(std::remove(all.begin(), all.end(), l), all.end());
}
}  // namespace

Light::~Light() { Unregister(this); }
void Light::OnEnable() {
    Unregister(this);
    LightRegistry().push_back(this);
}
void Light::OnDisable() { Unregister(this); }

const std::vector<Light*>& Light::All() { return LightRegistry(); }
Light* Light::Main() { return LightRegistry().empty() ? nullptr : LightRegistry().front(); }

Vec3 Light::direction() const { return math::Normalize(node().forward()); }

Mat4 ShadowViewProjection(const Vec3& direction, const Bounds& area, int mapSize) {
    const Vec3 forward = glm::length(direction) > 1e-6f ? math::Normalize(direction) : Vec3(0, -1, 0);
    const Vec3 up = std::fabs(forward.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // The light's frame at the origin, built as Camera::viewMatrix builds its own: the
    // inverse rotation, then z flipped so the light's forward becomes GL's -Z.
    const glm::mat3 rt = glm::transpose(glm::mat3_cast(math::LookRotation(forward, up)));
    Mat4 view(1.f);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) view[c][r] = rt[c][r];
    for (int c = 0; c < 4; ++c) view[c][2] = -view[c][2];

    Vec3 lo(1e30f), hi(-1e30f);
    const Vec3 mn = area.min(), mx = area.max();
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        const Vec3 v = Vec3(view * Vec4(corner, 1.f));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Whole texels: the square is a few texels wider than the box and its origin snapped to
    // the texel grid, so moving the area by less than a texel moves no shadow edge.
    const float texels = float(std::max(mapSize, 4));
    const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f}) * (1.f + 4.f / texels);
    const float texel = extent / texels;
    const Vec2 centre = Vec2(lo.x + hi.x, lo.y + hi.y) * 0.5f;
    const Vec2 origin = glm::floor((centre - extent * 0.5f) / texel) * texel;
    const float margin = 0.05f * (hi.z - lo.z) + 0.1f;  // depth slack so nothing clips at the planes
    const Mat4 projection = glm::ortho(origin.x, origin.x + extent, origin.y, origin.y + extent, -hi.z - margin, -lo.z + margin);
    return projection * view;
}

}  // namespace tl
