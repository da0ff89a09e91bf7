#include "engine/render/Light.h"

#include <algorithm>
#include "engine/scene/GameObject.h"

namespace tl {

Color RenderSettings::ambientLight{0.36f, 0.38f, 0.44f, 1.f};

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
void Unregister(Light* l) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), l), all.end());
}
}  // namespace

Light::~Light() { Unregister(this); }
void Light::OnEnable() {
    Unregister(this);
    Registry().push_back(this);
}
void Light::OnDisable() { Unregister(this); }

const std::vector<Light*>& Light::All() { return Registry(); }
Light* Light::Main() { return Registry().empty() ? nullptr : Registry().front(); }

Vec3 Light::direction() const { return math::Normalize(node().forward()); }

}  // namespace tl
