#include "game/screens/DisabledLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace tl {

namespace {
constexpr Color kPale{0.86f, 0.86f, 0.9f, 1};
constexpr float kLift = 0.45f;
}  // namespace

Color DisabledLook::Shade(const Color& c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {grey + (kPale.r - grey) * kLift, grey + (kPale.g - grey) * kLift, grey + (kPale.b - grey) * kLift, c.a};
}

void DisabledLook::Start() {
    // The pieces' own colours carry the look; the button's tint of its face would shade the
    // face alone and leave the lip in colour.
    if (Button* b = GetComponent<Button>()) b->disabledColor = Color::White();
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) pieces_.push_back({g, g->color});
    LateUpdate();
}

void DisabledLook::LateUpdate() {
    const Button* b = GetComponent<Button>();
    const bool disabled = b && !b->IsInteractable();
    if (disabled != disabled_) Apply(disabled);
}

void DisabledLook::Apply(bool disabled) {
    disabled_ = disabled;
    for (Piece& p : pieces_)
        if (Graphic* g = p.graphic.get()) g->color = disabled ? Shade(p.normal) : p.normal;
}

}  // namespace tl
