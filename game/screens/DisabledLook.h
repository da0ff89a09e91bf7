#pragma once
// How a button looks while it cannot be pressed: every piece of it (lip, face, shine, icon,
// text) turns grey and pale at once, on the same shape, so it reads as "not now" rather than
// as a darker button. On the button's object; follows the button's state every frame.
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class Button;
class Graphic;

class DisabledLook : public Component {
public:
    // The disabled shade of a colour: its grey, lifted towards a pale grey; alpha kept.
    static Color Shade(const Color& c);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool disabled);

    struct Piece {
        Ref<Graphic> graphic;
        Color normal;
    };
    std::vector<Piece> pieces_;
    bool disabled_ = false;
};

}  // namespace tl
