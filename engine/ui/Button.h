#pragma once
// A clickable UI object. A click is a press and a release of the pointer on the same button
// (the top-most hit under the pointer, or one of its children). The target graphic (by default
// the first graphic on the button's object) is tinted while pressed or disabled, and the
// button shrinks a little while held.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;
    Ref<Graphic> targetGraphic;  // null: the first graphic on this object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    float pressedScale = 0.95f;

    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // The tint for the target graphic now.
    Color CurrentTint() const;
    Graphic* TargetGraphic() const;
    // Runs onClick when interactable (what a click does); false when not.
    bool Press();

protected:
    void OnDisable() override { pressed_ = false; }

private:
    friend class UiModule;
    bool pressed_ = false;
};

}  // namespace tl
