/*
 * Create builds the ring and knob, and from then on Joystick's events drive them: a press places
 * and sizes the ring, an update moves the ring and knob, a release hides the ring. Positions
 * arrive in screen pixels and are divided by the canvas scale before they reach a rect.
 */
#include "game/joystick/JoystickUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiImage.h"
#include "game/joystick/Joystick.h"

namespace tl {

namespace {

RectNode* Disc(SceneNode& parent, const char* name, const SpritePtr& sprite, const Color& tint) {
    GameObject* go = GameObject::CreateChild(parent, name);
    auto* rect = go->AddComponent<RectNode>();
    auto* img = go->AddComponent<UiImage>();
    img->SetSprite(sprite);
    img->color = tint;
    img->raycastTarget = false;
    return rect;
}

}  // namespace

JoystickUI* JoystickUI::Create(const char* name) {
    GameObject* root = GameObject::Create(name);
    // The object stays inactive until areaRT and knob are linked, because OnEnable hides the ring
    // through areaRT.
    root->SetActive(false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = -1;
    root->AddComponent<RectNode>()->Stretch();
    RectNode* area = Disc(root->node(), "Area", SpriteFactory::Circle(256, {0.08f, 0.06f, 0.18f, 0.16f}, 10, {1, 1, 1, 0.8f}),
                          Color::White());
    // The knob is a child of the ring, so it is hidden and moved with it, and its own position is
    // just the stick's offset.
    RectNode* knob = Disc(area->node(), "Knob", SpriteFactory::Circle(128, {1, 1, 1, 0.8f}, 8, {0.55f, 0.5f, 0.75f, 0.9f}),
                          Color::White());
    knob->SetSize({kKnobSize, kKnobSize});
    auto* ui = root->AddComponent<JoystickUI>();
    ui->areaRT = area;
    ui->knob = knob;
    root->SetActive(true);
    return ui;
}

void JoystickUI::Awake() {
    rt = GetComponent<RectNode>();
    canvas = Canvas::Of(gameObject());
}

void JoystickUI::OnEnable() {
    press_ = Joystick::OnJoystickPress.SubscribeScoped(LifetimeToken(), [this](Vec2 p, float s) { OnPress(p, s); });
    update_ = Joystick::OnJoystickUpdate.SubscribeScoped(LifetimeToken(),
                                                         [this](Vec2 p, float s, Vec2 d) { OnUpdate(p, s, d); });
    release_ = Joystick::OnJoystickRelease.SubscribeScoped(LifetimeToken(), [this] { OnRelease(); });
    // The view starts hidden on being enabled, whatever the stick was doing before.
    ShowArea(false);
}

// Dropping the subscriptions here pairs with OnEnable, so a view that is switched off and on again
// does not handle an event twice.
void JoystickUI::OnDisable() {
    press_.Reset();
    update_.Reset();
    release_.Reset();
}

void JoystickUI::ShowArea(bool shown) {
    if (RectNode* area = areaRT.get()) area->gameObject()->SetActive(shown);
}

float JoystickUI::CanvasScale() const {
    const Canvas* c = canvas.get();
    // Falling back to 1 keeps the divisions by this scale valid when there is no canvas or its
    // factor is not yet positive.
    return c && c->scaleFactor() > 0 ? c->scaleFactor() : 1.f;
}

Vec2 JoystickUI::GetLocalPos(Vec2 screenPos, const RectNode& parent) const {
    // With a scale of 0.5, a point 100 pixels right of the centre becomes 200 canvas units.
    return (screenPos - parent.ScreenCenter()) / CanvasScale();
}

void JoystickUI::OnPress(Vec2 position, float size) {
    RectNode* area = areaRT.get();
    RectNode* own = rt.get();
    if (!area || !own) return;
    ShowArea(true);
    area->SetAnchor({0.5f, 0.5f}).SetPosition(GetLocalPos(position, *own));
    // The ring spans the stick's travel (screen pixels) plus half a knob on each side.
    const float scale = CanvasScale();
    const Vec2 knobSize = knob ? knob->sizeDelta : Vec2{kKnobSize, kKnobSize};
    area->SetSize({2 * size / scale + knobSize.x * 0.5f, 2 * size / scale + knobSize.y * 0.5f});
    if (RectNode* k = knob.get()) k->SetAnchor({0.5f, 0.5f}).SetPosition({0, 0});
}

void JoystickUI::OnUpdate(Vec2 position, float /*size*/, Vec2 direction) {
    RectNode* area = areaRT.get();
    RectNode* own = rt.get();
    if (!area || !own) return;
    // Shown again here because a view enabled in the middle of a drag has missed the press.
    ShowArea(true);
    area->SetPosition(GetLocalPos(position, *own));
    // The knob sits at the base plus the stick's offset: the offset in canvas units.
    if (RectNode* k = knob.get()) k->SetPosition(direction / CanvasScale());
}

void JoystickUI::OnRelease() { ShowArea(false); }

}  // namespace tl
