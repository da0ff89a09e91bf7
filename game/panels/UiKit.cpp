/*
 * Builds the labels, bars, buttons and pills that panels are made of, as small trees of objects
 * under a given parent. Plain rects and round buttons are passed on to ScreenBuilder; the composed
 * pieces are put together here from Rect, RoundedImage and Label. Later children are drawn over
 * earlier ones, so shadows, outlines and lips are created before what lies on them. Each builder
 * returns the part a caller goes on to use, which is not always the root of the tree.
 */
#include "game/panels/UiKit.h"

#include <algorithm>
#include <cmath>
#include "engine/scene/GameObject.h"
#include "game/panels/PillFill.h"
#include "game/screens/DisabledLook.h"
#include "game/screens/ScreenBuilder.h"

namespace tl::ui_kit {

// The shared pieces come from the screens' builder, so panels and popups are made alike.
Color Darker(const Color& c, float by) { return ScreenBuilder::Darker(c, by); }

GameObject* Rect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    return ScreenBuilder::Rect(parent, name, anchor, position, size);
}

GameObject* CentredRect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    return ScreenBuilder::CentredRect(parent, name, anchor, position, size);
}

GameObject* Fill(SceneNode& parent, const std::string& name) { return ScreenBuilder::Fill(parent, name); }

// The sprite's body is white, so the image's colour alone decides how it looks, and slicing keeps
// the corners round at any size of the rect.
UiImage* RoundedImage(GameObject& go, const Color& color, int radius, int border, const Color& borderColor) {
    auto* img = go.AddComponent<UiImage>();
    img->SetSprite(SpriteFactory::RoundedRect(radius, Palette::kWhite, border, borderColor));
    img->type = UiImage::Type::Sliced;
    img->color = color;
    return img;
}

TextLabel* Label(GameObject& go, const std::string& text, float size, const Color& color, bool bold) {
    auto* label = go.AddComponent<TextLabel>();
    label->SetText(text).SetFontSize(size).SetColor(color);
    label->bold = bold;
    return label;
}

// The shadow sits 7% of the text size lower, 2.8 units for size 40. Only the front label is
// returned, so a text set through it later does not reach the shadow; this suits fixed texts.
TextLabel* ShadowLabel(SceneNode& parent, const std::string& name, const std::string& text, float size, Vec2 anchor,
                       Vec2 position, Vec2 rectSize, const Color& color) {
    GameObject* shadow = Rect(parent, name + "Shadow", anchor, position + Vec2(0, -size * 0.07f), rectSize);
    Label(*shadow, text, size, {0, 0, 0, 0.28f});
    GameObject* go = Rect(parent, name, anchor, position, rectSize);
    TextLabel* label = Label(*go, text, size, color);
    return label;
}

TextLabel* OutlinedLabel(SceneNode& parent, const std::string& name, const std::string& text, float size, Vec2 anchor,
                         Vec2 position, Vec2 rectSize, const Color& color, const Color& outline) {
    // Eight dark copies around the text: it reads on white tiles as well as on the sky.
    const float r = std::max(2.f, size * 0.07f);
    // One copy every 45 degrees, at 7% of the text size but no less than 2 units: size 170 gives
    // 11.9, size 20 gives 2.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * math::kPi * 0.25f;
        GameObject* o = Rect(parent, name + "Outline", anchor, position + Vec2(std::cos(a), std::sin(a)) * r, rectSize);
        Label(*o, text, size, outline)->wordWrap = false;
    }
    // Made last to lie over the copies. Wrapping is off here as it is for them, so the text and
    // its outline keep to the same single line. The copies hold their own text, which a later
    // change to the returned label leaves as it was.
    GameObject* go = Rect(parent, name, anchor, position, rectSize);
    TextLabel* label = Label(*go, text, size, color);
    label->wordWrap = false;
    return label;
}

// Returns the fill, not the track: callers move the bar by setting `fillAmount`, which PillFill
// turns into a width.
UiImage* PillBar(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                 const Color& trackColor, const Color& fillColor, float inset, int border, const Color& borderColor) {
    GameObject* track = Rect(parent, name, anchor, position, size);
    // Half the height makes the ends half circles. A track 60 high gets radius 30, and with an
    // inset of 10 its fill, 40 high, gets 20; the fill's radius never drops below 1.
    const int round = static_cast<int>(size.y * 0.5f);
    RoundedImage(*track, trackColor, round, border, borderColor)->raycastTarget = false;
    GameObject* fillGo = GameObject::CreateChild(track->node(), name + "Fill");
    fillGo->AddComponent<RectNode>();
    UiImage* fill = RoundedImage(*fillGo, fillColor, std::max(1, round - static_cast<int>(inset)));
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    // Added last, since PillFill does nothing unless it finds the image, the fill's rect and the
    // track's rect. The inset set here is picked up by its next LateUpdate at the latest.
    fillGo->AddComponent<PillFill>()->inset = inset;
    return fill;
}

// The button's own object carries a clear image that takes the taps, while the lip, face, shine
// and icon images are not raycast targets. The visible parts can therefore be changed without
// moving the area that reacts.
Button* BigButton(SceneNode& parent, const std::string& name, const std::string& text, const Color& color,
                  Vec2 anchor, Vec2 position, Vec2 size, IconShape icon, float textSize) {
    // 9% of the height but at least 10 units: a button 200 high gets 18, one 100 high gets 10.
    const float lip = std::max(10.f, size.y * 0.09f);
    GameObject* go = Rect(parent, name, anchor, position, size);
    // The lip: a darker copy just below the face, drawn first.
    GameObject* lipGo = GameObject::CreateChild(go->node(), "Lip");
    lipGo->AddComponent<RectNode>()->Stretch({0, -lip, 0, lip});
    RoundedImage(*lipGo, Darker(color), 40)->raycastTarget = false;
    GameObject* face = GameObject::CreateChild(go->node(), "Face");
    face->AddComponent<RectNode>()->Stretch();
    UiImage* faceImg = RoundedImage(*face, color, 40, 6, {1, 1, 1, 0.55f});
    faceImg->raycastTarget = false;
    // A soft highlight across the top half.
    GameObject* shine = GameObject::CreateChild(face->node(), "Shine");
    shine->AddComponent<RectNode>()->SetAnchors({0, 0.52f}, {1, 1}).SetSize({-28, -14}).SetPosition({0, -4});
    RoundedImage(*shine, {1, 1, 1, 0.18f}, 30)->raycastTarget = false;

    auto* hit = go->AddComponent<UiImage>();  // the clickable area, invisible
    hit->color = {1, 1, 1, 0};
    auto* button = go->AddComponent<Button>();
    // The button's state has to show on the face, because the hit image has zero alpha.
    button->targetGraphic = faceImg;
    go->AddComponent<DisabledLook>();

    // `IconShape::Count` means no icon.
    const bool hasIcon = icon != IconShape::Count;
    const bool hasText = !text.empty();
    const float iconSize = std::min(size.y * 0.62f, 150.f);
    if (hasIcon) {
        // Beside a text the icon moves to the left end, alone it is centred. On a button of 600 by
        // 200 with text, x is -300 + 110 = -190 and the icon is 124 wide.
        const float x = hasText ? -size.x * 0.5f + size.y * 0.55f : 0;
        GameObject* iconGo = Rect(face->node(), "Icon", {0.5f, 0.5f}, {x, 4}, {iconSize, iconSize});
        auto* img = iconGo->AddComponent<UiImage>();
        img->SetSprite(SpriteFactory::Icon(icon, 128));
        img->preserveAspect = true;
        img->raycastTarget = false;
    }
    if (hasText) {
        // Half the button's height is kept free for the icon, 100 units on a button 200 high. The
        // shadow uses the same left offset, so it stays under the text.
        const float left = hasIcon ? size.y * 0.5f : 0;
        GameObject* shadow = GameObject::CreateChild(face->node(), "TextShadow");
        shadow->AddComponent<RectNode>()->Stretch({left, -6, 0, 6});
        Label(*shadow, text, textSize, {0, 0, 0, 0.25f});
        GameObject* textGo = GameObject::CreateChild(face->node(), "Text");
        textGo->AddComponent<RectNode>()->Stretch({left, 0, 0, 0});
        Label(*textGo, text, textSize);
    }
    return button;
}

Button* RoundButton(SceneNode& parent, const std::string& name, IconShape icon, const Color& color, Vec2 anchor,
                    Vec2 position, float diameter) {
    return ScreenBuilder::RoundButton(parent, name, icon, color, anchor, position, diameter);
}

GameObject* CurrencyPill(SceneNode& parent, const std::string& name, IconShape icon, const Color& iconColor, Vec2 anchor,
                         Vec2 position, TextDataDisplayer::Values value, Vec2 size) {
    GameObject* pill = Rect(parent, name, anchor, position, size);
    RoundedImage(*pill, Palette::kShade, static_cast<int>(size.y * 0.5f))->raycastTarget = false;
    // The icon and the text's offset both follow the height: a pill 76 high has an icon of 64, and
    // its text keeps 80 units clear for it.
    const float iconSize = size.y - 12;
    GameObject* iconGo = Rect(pill->node(), "Icon", {0, 0.5f}, {8, 0}, {iconSize, iconSize});
    auto* img = iconGo->AddComponent<UiImage>();
    img->SetSprite(SpriteFactory::Icon(icon, 128));
    img->color = iconColor;
    img->raycastTarget = false;
    GameObject* text = GameObject::CreateChild(pill->node(), "Amount");
    text->AddComponent<RectNode>()->Stretch({iconSize + 16, 0, 26, 0});
    TextLabel* amount = Label(*text, "0", size.y * 0.58f);
    amount->hAlign = HorizontalAlign::Right;
    amount->wordWrap = false;  // a long balance stays on one line
    // Switched off while the displayer is added, so that it wakes with `values` already set; on an
    // active object it could wake before knowing which value to show.
    text->SetActive(false);
    auto* shown = text->AddComponent<TextDataDisplayer>();
    shown->values = {value};
    text->SetActive(true);
    return pill;
}

}  // namespace tl::ui_kit
