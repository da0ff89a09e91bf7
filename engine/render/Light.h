#pragma once
// The directional light (the first active one counts) and the scene's ambient light.
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tl {

class Light : public Component {
public:
    ~Light() override;

    // The light shines along the node's forward (+Z) axis.
    Color color{1.f, 0.96f, 0.9f, 1.f};
    float intensity = 0.85f;
    bool shadows = false;  // stored for the scene set-up; the renderer draws no shadow map yet

    Vec3 direction() const;
    // The first enabled light on an active object, or null.
    static Light* Main();
    static const std::vector<Light*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Scene-wide lighting values.
struct RenderSettings {
    static Color ambientLight;  // added to every lit surface
};

}  // namespace tl
