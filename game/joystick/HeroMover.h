#pragma once
// Walks the fighting hero on the navigation mesh under it, steered by a floating joystick (a
// finger, or the mouse) or by WASD / the arrow keys. Only the island hero carries one: board
// arenas keep the standing hero. The stick's direction becomes the hero's MoveDirection, so the
// weapons that must stand still to strike wait while it walks. The direction is taken on the
// ground as the camera sees it: up on the screen is away from the camera.
#include <functional>
#include <optional>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/joystick/Joystick.h"

namespace tl {

class PlayerController;

struct HeroMoverParams {
    float stickTravelOfScreenHeight = 0.05f;  // the stick's travel radius; (0, 0.5]
    float offMeshReach = 6;    // how far off the mesh the hero still walks back onto it; (0, 20]
    float floorReach = 1.5f;   // how far above or below the next mesh point the feet may be; (0, 5]
    float turnSpeed = 900;     // degrees per second the figure turns to the way it walks; > 0
};

class HeroMover : public Component {
public:
    // While this answers true (a popup is open, the island is changing) the stick is let go and
    // the hero stands. Installed by the game; unset: never blocked.
    static inline std::function<bool()> inputBlocked;

    HeroMover() : HeroMover(HeroMoverParams{}) {}
    explicit HeroMover(const HeroMoverParams& params);

    HeroMoverParams params;
    Ref<GameObject> view;  // the stick's on-screen view (JoystickUI), destroyed with the mover
    const Joystick& joystick() const { return joystick_; }
    // WASD and the arrows as a stick direction (screen axes, length 0 or 1).
    static Vec2 KeyDirection();
    // A stick direction (screen axes) as a direction on the ground, seen by `camera` (the main
    // camera when null; without one, up is +z and right +x).
    static Vec3 GroundDirection(Vec2 stick, const class Camera* camera = nullptr);
    // Moves `from` by `step` along the mesh: stopped at its edge, sliding along the wall.
    // Nothing when no mesh is within reach.
    static std::optional<Vec3> WalkOnMesh(const Vec3& from, const Vec3& step, float floorReach);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool CanWalk() const;
    void StandStill();

    Joystick joystick_;
    Ref<PlayerController> hero_;
};

}  // namespace tl
