/*
 * Assembles the read-out objects node by node and wires the child components into the fields of
 * the controlling component. BuildHealthBar serves heroes and enemies alike, with HealthBarLook
 * deciding which optional parts exist; a part left out leaves its reference unset.
 * RegisterReadoutTemplates hands three of the builders to Resources as templates, while the range
 * ring and the hero's bars are built by direct calls.
 */
#include "game/readout/ReadoutBuilders.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/readout/FloatingText.h"
#include "game/readout/HealthbarCanvas.h"
#include "game/readout/LightningChain.h"
#include "game/readout/RangeCircle.h"

namespace tl {

namespace {

GameObject* Child(GameObject& parent, const char* name) { return GameObject::CreateChild(parent.node(), name); }

// The inset leaves a border of the back image showing on all four sides. The bar starts full.
UiImage* FilledBar(GameObject& parent, const char* name, const Color& color, float inset) {
    GameObject* go = Child(parent, name);
    go->AddComponent<RectNode>()->Stretch({inset, inset, inset, inset});
    auto* img = go->AddComponent<UiImage>();
    img->SetColor(color).SetFill(UiImage::FillMethod::Horizontal, UiImage::FillOrigin::Left, 1);
    img->raycastTarget = false;
    return img;
}

TextLabel* NumberLabel(GameObject& go, float fontSize) {
    auto* label = go.AddComponent<TextLabel>();
    label->fontSize = fontSize;
    label->bold = true;
    label->wordWrap = false;
    // The outline grows with the font: 2.7 for a size of 30.
    label->outlineWidth = fontSize * 0.09f;
    label->outlineColor = {0.08f, 0.05f, 0.1f, 1};
    return label;
}

}  // namespace

GameObject* BuildHealthBar(const HealthBarLook& look) {
    GameObject* go = GameObject::Create("HealthBar");
    // Kept inactive until the references and curves below are set, so that HealthbarCanvas finds
    // them in place when it is switched on at the end.
    go->SetActive(false);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingLayerName = "Overhead";
    canvas->receivesInput = false;  // a bar over an enemy never takes the press meant for the fight
    go->AddComponent<RectNode>()->SetSize(look.size);
    auto* bar = go->AddComponent<HealthbarCanvas>();
    bar->c = canvas;
    bar->canvasScale = look.canvasScale;

    GameObject* scaled = Child(*go, "Scale");
    scaled->AddComponent<RectNode>()->Stretch();
    // Only the body hangs under "Scale"; the number and the damage numbers are children of the
    // root, so a sideways stretch does not distort them.
    if (look.stretchWithHealth) bar->healtBarScale = scaled;
    GameObject* body = Child(*scaled, "Body");
    body->AddComponent<RectNode>()->Stretch();
    auto* back = body->AddComponent<UiImage>();
    back->SetSprite(SpriteFactory::RoundedRect(6, Color::White())).SetColor(look.backColor);
    back->type = UiImage::Type::Sliced;
    back->raycastTarget = false;
    bar->normalHealthBar = body;
    // Red is added before the fill, which has to cover it: only the stretch of health just lost
    // should stay visible.
    bar->fillRed = FilledBar(*body, "Red", look.redColor, 2.5f);
    bar->fill = FilledBar(*body, "Fill", look.fillColor, 2.5f);

    if (look.number) {
        GameObject* number = Child(*go, "Number");
        // The label's right edge sits 4 units left of the bar, so longer numbers grow away from
        // it. A bar 15 high gets a label box of 60 x 30 and a font of 19.5.
        number->AddComponent<RectNode>()->SetAnchor({0, 0.5f}).SetPivot({1, 0.5f}).SetSize({60, look.size.y * 2}).SetPosition({-4, 0});
        TextLabel* label = NumberLabel(*number, look.size.y * 1.3f);
        label->hAlign = HorizontalAlign::Right;
        label->text = "0";
        bar->healtBarNumber = label;
    }
    if (look.damageNumbers) {
        // The numbers rise from just over the bar.
        GameObject* rings = Child(*go, "DamageNumbers");
        rings->AddComponent<RectNode>()->SetAnchor({0.5f, 1}).SetSize({0, 0}).SetPosition({0, look.size.y});
        // Each name is paired with the address of the field it fills, so one loop makes both
        // templates.
        for (auto [name, ref] : {std::pair{"DamageText", &bar->damageTextTemplate}, std::pair{"DamageTextDOT", &bar->damageTextTemplateDOT}}) {
            GameObject* tmpl = Child(*rings, name);
            tmpl->AddComponent<RectNode>()->SetSize({look.damageFontSize * 4, look.damageFontSize * 1.4f});
            NumberLabel(*tmpl, look.damageFontSize);
            *ref = tmpl;
        }
        // With scale 1 + 0.5 x curve a number starts at 1.3, is at 1.175 at u = 0.15 and back to 1
        // from u = 0.4. The fade curve is 0 up to u = 0.6 and reaches 1, fully transparent, at the
        // end.
        bar->dmgTextScaleCurve = Curve({{0, 0.6f}, {0.15f, 0.35f}, {0.4f, 0}, {1, 0}});
        bar->dmgTextColorCurve = Curve({{0, 0}, {0.6f, 0}, {1, 1}});
    }
    go->SetActive(true);
    return go;
}

GameObject* BuildFloatingText() {
    GameObject* go = GameObject::Create("FloatingText");
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->sortingLayerName = "Overhead";
    canvas->receivesInput = false;
    go->AddComponent<RectNode>()->SetSize({300, 80});
    // At this scale the 300 x 80 canvas measures 3.6 x 0.96 world units.
    go->node().SetLocalScale(Vec3(0.012f));
    GameObject* label = Child(*go, "Text");
    label->AddComponent<RectNode>()->Stretch();
    auto* ft = go->AddComponent<FloatingText>();
    ft->canvas = canvas;
    ft->text = NumberLabel(*label, 48);
    ft->animCurve = Curve({{0, 0}, {0.3f, 1}, {1, 0}});
    return go;
}

GameObject* BuildLightningChain() {
    GameObject* go = GameObject::Create("LightningChain");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetWidth(0.18f);
    line->SetColor({0.65f, 0.85f, 1, 0.95f});
    line->useWorldSpace = true;
    go->AddComponent<LightningChain>()->lineRenderer = line;
    return go;
}

GameObject* BuildRangeCircle(GameObject& parent, const Color& color) {
    GameObject* go = Child(parent, "RangeCircle");
    // Lying flat: the ring's local XY plane on the ground, a little above it.
    go->node().SetLocalPosition({0, 0.03f, 0});
    // A quarter turn about X lays the XY plane flat; the TransformZ alignment below then makes the
    // line's width lie on the ground too, rather than turn to the camera.
    go->node().SetLocalRotation(math::Euler(90, 0, 0));
    auto* line = go->AddComponent<LineRenderer>();
    line->SetWidth(0.08f);
    line->SetColor(color);
    line->alignment = LineRenderer::Alignment::TransformZ;
    go->AddComponent<RangeCircle>()->lr = line;
    return go;
}

void RegisterReadoutTemplates() {
    // The default look is the enemy's: 120 x 15, orange, with damage numbers but no health number.
    Resources::RegisterTemplate(kEnemyHealthBarTemplate, [](Scene&) { return BuildHealthBar({}); });
    Resources::RegisterTemplate(kFloatingTextTemplate, [](Scene&) { return BuildFloatingText(); });
    Resources::RegisterTemplate(kLightningChainTemplate, [](Scene&) { return BuildLightningChain(); });
}

}  // namespace tl
