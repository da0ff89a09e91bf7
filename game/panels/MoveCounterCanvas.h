#pragma once
// The number over the hero's figure while it walks: a world-space canvas that follows the
// figure 5.4 units up and always faces the camera. Where the dice lie under that spot, it
// slides aside on the screen, so it never hides a die (the throw is aimed at the figure).
#include <vector>
#include "engine/scene/Object.h"
#include "game/framework/Singleton.h"

namespace tl {

class Camera;
class Canvas;
class TextLabel;

class MoveCounterCanvas : public Component {
public:
    Ref<TextLabel> numberText;
    // Height over the figure's origin; the board scene sets it to fit its scale.
    float heightAboveHero = 5.4f;
    Ref<Canvas> c;
    Ref<GameObject> hero;  ///< the figure it floats over
    std::vector<Ref<GameObject>> keepClearOf;  ///< the dice
    float clearRadius = 0.75f;  ///< world radius kept free around each of them and the counter

    void ShowText(int moveNum);
    void Hide();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Place();
    Vec3 ClearOfDice(const Camera& cam, const Vec3& place) const;
    bool showing_ = false;  ///< inside ShowText's activation
};

}  // namespace tl
