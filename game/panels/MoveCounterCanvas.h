#pragma once
// The number over the hero's figure while it walks: a world-space canvas that follows the
// figure 5.4 units up and always faces the camera.
#include "engine/scene/Object.h"
#include "game/framework/Singleton.h"

namespace tl {

class Canvas;
class TextLabel;

class MoveCounterCanvas : public Component {
public:
    Ref<TextLabel> numberText;
    // Height over the figure's origin; the board scene sets it to fit its scale.
    float heightAboveHero = 5.4f;
    Ref<Canvas> c;
    Ref<GameObject> hero;  ///< the figure it floats over

    void ShowText(int moveNum);
    void Hide();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Place();
    bool showing_ = false;  ///< inside ShowText's activation
};

}  // namespace tl
