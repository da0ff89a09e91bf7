#pragma once
// The directional light (the first active one counts) and the scene's ambient light.
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace tl {

// How the light's shadow map is laid and filtered. The GL backend draws it when the light's
// `shadows` is on and the render quality allows (RenderQuality::shadowMapSize > 0).
struct ShadowSettings {
    // How dark a fully shadowed surface gets: 0 (no darkening) .. 1 (only ambient light left).
    float strength = 0.55f;
    // Receivers are pushed this far (world units, 0..0.2) along their normal before the depth
    // compare: removes acne on lit faces without lifting contact shadows off the ground.
    float normalBias = 0.03f;
    // Extra depth offset, in world units along the light (0..0.1), for faces at grazing angles.
    float depthBias = 0.01f;
    // Filter radius in shadow-map texels (0.5..4): larger is softer.
    float softness = 2.f;
    // The world box the shadow map covers. Fixed, so the map does not swim as things move
    // inside it; an empty box (zero extents) fits the map to every shadow caster each frame.
    Bounds area;
};

class Light : public Component {
public:
    ~Light() override;

    // The light shines along the node's forward (+Z) axis.
    Color color{1.f, 0.96f, 0.9f, 1.f};
    float intensity = 0.85f;
    bool shadows = false;
    ShadowSettings shadow;

    Vec3 direction() const;
    // The first enabled light on an active object, or null.
    static Light* Main();
    static const std::vector<Light*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The view and orthographic projection that lay a shadow map of `mapSize` texels over `area`
// seen along `direction` (the way the light travels): every corner of the box lands inside
// clip space, and the box edges are snapped to whole texels so a moving area does not make
// shadow edges crawl. Same handedness as Camera (front faces wind clockwise on screen).
Mat4 ShadowViewProjection(const Vec3& direction, const Bounds& area, int mapSize);

// Scene-wide lighting values.
struct RenderSettings {
    static Color ambientLight;  // added to every lit surface (from the sky above)
    static Color groundLight;   // what lit surfaces facing down receive instead (bounce light)
};

}  // namespace tl
