/*
 * Turns a layout into a screen's objects: backdrop, card with title ribbon, body text, then
 * buttons and toggles from the top down. Small helpers make rectangles, rounded shapes and labels;
 * the button makers stack those into lip, face, rim and caption; BuildContents places the results
 * on the card, ties clicks to named actions and returns the pieces. Child names matter, because
 * later steps find pieces by them. Objects that must not wake half built are kept inactive while
 * they are put together.
 */
#include "game/screens/ScreenBuilder.h"

#include "game/screens/DisabledLook.h"

#include <algorithm>
#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/screens/DisabledLook.h"
#include "game/screens/FadeImage.h"
#include "game/screens/RVButton.h"
#include "game/screens/UI_ElementBase.h"

namespace tl {

namespace {

constexpr Color kRow{0.96f, 0.91f, 0.82f, 1};
constexpr Color kShadow{0.05f, 0.03f, 0.12f, 0.3f};
constexpr float kSidePad = 70;
constexpr float kTopPadWithTitle = 125;
constexpr float kTopPad = 70;
constexpr float kBottomPad = 64;
constexpr float kLip = 14;  // how far a button's darker lip shows under its face

const std::shared_ptr<SpriteSheet>& Icons() {
    static const std::shared_ptr<SpriteSheet> sheet = SpriteFactory::IconSheet();
    return sheet;
}

UiImage* IconImage(GameObject& go, IconShape icon, const Color& color) {
    auto* img = go.AddComponent<UiImage>();
    img->SetSprite(SpriteFactory::Icon(icon, 128)).SetColor(color);
    img->preserveAspect = true;
    // The icon must not catch the tap meant for the button beneath it.
    img->raycastTarget = false;
    return img;
}

TextLabel* PlainLabel(GameObject& go, const std::string& text, float size, const Color& color) {
    auto* label = go.AddComponent<TextLabel>();
    label->SetText(ExpandIconNames(text)).SetFontSize(size).SetColor(color);
    label->bold = true;
    label->spriteSheet = Icons();
    label->tintSprites = true;  // the icons are white: they take the text's colour
    return label;
}

}  // namespace

// Takes the given part off each channel: 0.5 darkened by 0.3 becomes 0.35. Alpha is kept.
Color ScreenBuilder::Darker(const Color& c, float by) {
    return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a};
}

// Moves each channel the given part of the way to 1: 0.2 lightened by 0.45 becomes 0.56. Alpha is
// kept.
Color ScreenBuilder::Lighter(const Color& c, float by) {
    return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}

// Names must match exactly, capitals included. On an unknown name `out` is left as it was, so the
// result has to be checked before using it.
bool ScreenBuilder::SettingByName(const std::string& name, SettingToggle::Setting& out) {
    if (name == "Sound") out = SettingToggle::Setting::Sound;
    else if (name == "Music") out = SettingToggle::Setting::Music;
    else if (name == "Vibrate") out = SettingToggle::Setting::Vibrate;
    else return false;
    return true;
}

// Null on failure, after logging the loader's reason; the caller has to bring its own fallback.
std::shared_ptr<const ScreenLayout> ScreenBuilder::LoadLayout(const std::string& name) {
    auto layout = Resources::Load<ScreenLayout>("screens/" + name);
    if (!layout) Log::Error("No screen layout for " + name + ": " + Resources::LastError());
    return layout;
}

// The pivot equals the anchor, so the position is the offset between matching points of child and
// parent. With anchor {0.5, 1} and y = -125, the child's top edge lies 125 below the parent's top.
GameObject* ScreenBuilder::Rect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::CreateChild(parent, name);
    go->AddComponent<RectNode>()->SetAnchor(anchor).SetPivot(anchor).SetPosition(position).SetSize(size);
    return go;
}

GameObject* ScreenBuilder::CentredRect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                       Vec2 size) {
    GameObject* go = Rect(parent, name, anchor, position, size);
    // Only the pivot moves: the position now places the rectangle's centre instead of the point
    // matching the anchor.
    go->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    return go;
}

GameObject* ScreenBuilder::Fill(SceneNode& parent, const std::string& name, Vec4 insets) {
    GameObject* go = GameObject::CreateChild(parent, name);
    go->AddComponent<RectNode>()->Stretch(insets);
    return go;
}

// With a border, the fill and border colours go into the sprite itself and no tint is set, because
// a tint would colour the border too. Without one, a white shape is tinted.
UiImage* ScreenBuilder::Rounded(GameObject& go, const Color& color, int radius, int border, const Color& borderColor) {
    auto* img = go.AddComponent<UiImage>();
    // The sprite is drawn white (or white and border colour) and tinted, so one texture serves
    // every colour of a shape.
    if (border > 0) img->SetSprite(SpriteFactory::RoundedRect(radius, color, border, borderColor));
    else img->SetSprite(SpriteFactory::RoundedRect(radius)).SetColor(color);
    // Sliced, so the corners keep their radius whatever size the rectangle is stretched to.
    img->type = UiImage::Type::Sliced;
    return img;
}

// Returns the main text, not its shadow. With a shadow the text is a child named "Text", and
// BuildContents relies on that name to find the title; without one the label sits on `go` itself.
TextLabel* ScreenBuilder::Label(GameObject& go, const std::string& text, float size, const Color& color, bool shadow) {
    if (!shadow) return PlainLabel(go, text, size, color);
    // At least 3 units, so small text still shows a shadow: size 40 would give 2.4 and gets 3,
    // size 100 gets 6.
    const float drop = std::max(3.f, size * 0.06f);
    // Insets run left, bottom, right, top: a negative bottom with an equal positive top moves the
    // copy down without resizing it. It is made before the main text so that it lies behind.
    PlainLabel(*Fill(go.node(), "Shadow", {0, -drop, 0, drop}), text, size, {0.1f, 0.05f, 0.2f, 0.35f});
    return PlainLabel(*Fill(go.node(), "Text"), text, size, color);
}

GameObject* ScreenBuilder::Backdrop(SceneNode& parent, const Color& color) {
    // Reaches well beyond the screen: the popup's slide moves it with the card.
    GameObject* go = Fill(parent, "Backdrop", {-60, -1500, -60, -1500});
    go->AddComponent<UiImage>()->SetColor(color);  // a hit target: taps stop here
    return go;
}

GameObject* ScreenBuilder::Card(SceneNode& parent, Vec2 size, const ScreenLayout& look) {
    // A sibling made before the card, of the same size but 22 lower, so only its bottom edge
    // shows.
    GameObject* shadow = Rect(parent, "CardShadow", {0.5f, 0.5f}, {0, -22}, size);
    Rounded(*shadow, kShadow, look.panelRadius)->raycastTarget = false;
    GameObject* card = Rect(parent, "Card", {0.5f, 0.5f}, {0, 0}, size);
    Rounded(*card, look.panelColor, look.panelRadius, look.panelBorder, look.panelBorderColor);
    if (!look.title.empty()) {
        // 76% of the card's width, capped at 700: a 900 wide card gets 684, a 1000 wide one gets
        // 700.
        GameObject* ribbon = Rect(card->node(), "Ribbon", {0.5f, 1}, {0, 0}, {std::min(size.x * 0.76f, 700.f), 150});
        // Centres the ribbon on the card's top edge, so 75 of its 150 reach down into the card.
        // The titled top padding of 125 therefore leaves 50 between ribbon and content.
        ribbon->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
        // A darker lip under the face gives the ribbon some thickness.
        Rounded(*Fill(ribbon->node(), "Lip", {0, -kLip, 0, kLip}), Darker(look.ribbonColor, 0.3f), 56)->raycastTarget =
            false;
        GameObject* face = Fill(ribbon->node(), "Face");
        Rounded(*face, look.ribbonColor, 56, 8, Color::White())->raycastTarget = false;
        GameObject* title = Fill(face->node(), "Title", {24, 8, 24, 0});
        Label(*title, look.title, look.titleSize, look.titleColor, true);
    }
    return card;
}

Button* ScreenBuilder::PillButton(SceneNode& parent, const std::string& name, const std::string& text, IconShape icon,
                                  const Color& color, Vec2 anchor, Vec2 position, Vec2 size) {
    // Slightly less than half the height, within 12 to 64: a height of 130 gives 55, a height of
    // 160 would give 70 and gets 64.
    const int radius = static_cast<int>(std::clamp(size.y * 0.5f - 10.f, 12.f, 64.f));
    GameObject* go = Rect(parent, name, anchor, position, size);
    Rounded(*go, Darker(color, 0.3f), radius);  // the lip; the whole button is the hit target
    // Raising the face's bottom edge by kLip is what uncovers the darker shape behind it.
    GameObject* face = Fill(go->node(), "Face", {0, kLip, 0, 0});
    // Face and rim are white shapes tinted apart, so the disabled look can grey each of them.
    UiImage* faceImg = Rounded(*face, color, radius);
    faceImg->raycastTarget = false;
    auto* rim = Fill(face->node(), "Rim")->AddComponent<UiImage>();
    // The fill is transparent, so the tint reaches only the white border.
    rim->SetSprite(SpriteFactory::RoundedRect(radius, {1, 1, 1, 0}, 6, Color::White())).SetColor(Lighter(color, 0.45f));
    rim->type = UiImage::Type::Sliced;
    rim->raycastTarget = false;
    // The highlight covers the upper part of the face: with a face 100 high it starts 52 from the
    // bottom and ends 12 below the top, so it is 36 high.
    GameObject* shine = Fill(face->node(), "Shine", {22, (size.y - kLip) * 0.52f, 22, 12});
    Rounded(*shine, {1, 1, 1, 0.22f}, std::max(radius / 2, 8))->raycastTarget = false;

    // With a face 100 high the icon is 50 wide and spans 45 to 95 from the left; the text column
    // starts at 103 and stops 50 short of the right edge.
    const float iconSize = (size.y - kLip) * 0.5f;
    float textLeft = 24;
    if (icon != IconShape::Count) {
        // Icon and text centred together: the icon sits left of a text column that leaves
        // room for it on both sides.
        GameObject* iconGo = Rect(face->node(), "Icon", {0, 0.5f}, {iconSize * 0.9f, 0}, {iconSize, iconSize});
        IconImage(*iconGo, icon, Color::White());
        textLeft = iconSize * 1.9f + 8;
    }
    if (!text.empty()) {
        GameObject* label = Fill(face->node(), "Label", {textLeft, 0, icon != IconShape::Count ? iconSize : 24, 0});
        Label(*label, text, (size.y - kLip) * 0.46f, Color::White(), true);
    } else if (icon != IconShape::Count) {
        // With no text the icon was placed for a caption that is not there, so anchor, pivot and
        // position are all reset to put it in the middle of the face.
        face->node().Find("Icon")->gameObject()->GetComponent<RectNode>()->SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetPosition({0, 0});
    }
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = faceImg;
    // It records the colours of the graphics under the button when it starts, and writes those
    // back when the button is enabled again. A piece recoloured in between loses its new colour.
    go->AddComponent<DisabledLook>();
    return button;
}

RVButton* ScreenBuilder::AdvertButton(SceneNode& parent, const std::string& name, const std::string& placement,
                                      const std::string& text, const Color& color, Vec2 anchor, Vec2 position,
                                      Vec2 size) {
    // Empty text and IconShape::Count leave the face without caption or icon; the three looks
    // below supply their own.
    Button* button = PillButton(parent, name, "", IconShape::Count, color, anchor, position, size);
    SceneNode& face = *button->node().Find("Face");
    // A narrower icon column than a pill's: these buttons sit three to a row.
    const float iconSize = (size.y - kLip) * 0.42f;
    // Each look is a layer filling the same face. RVButton::SetBtnState turns one on and the other
    // two off, so they can overlap freely.
    auto look = [&](const char* lookName, IconShape icon, const std::string& caption) {
        GameObject* go = Fill(face, lookName);
        IconImage(*Rect(go->node(), "Icon", {0, 0.5f}, {26, 0}, {iconSize, iconSize}), icon, Color::White());
        Label(*Fill(go->node(), "Label", {iconSize + 38, 0, 20, 0}), caption, (size.y - kLip) * 0.42f, Color::White(),
              true);
        return go;
    };
    // Enabled only once wired: its enable hook reports the placement and sets the looks.
    GameObject* go = button->gameObject();
    // Remembered so that the object ends up as it was found rather than forced active.
    const bool active = go->activeSelf();
    go->SetActive(false);
    // A small "AD" tag on the top edge tells this button plays an advert.
    GameObject* tag = Rect(go->node(), "AdTag", {0, 1}, {18, 18}, {84, 48});
    Rounded(*tag, {1.f, 0.84f, 0.25f, 1}, 16, 4, Color::White())->raycastTarget = false;
    PlainLabel(*Fill(tag->node(), "Text"), "AD", 30, kInk);
    auto* rv = go->AddComponent<RVButton>();
    rv->rvPlacementName = placement;
    rv->btn = button;
    rv->btnReady = look("Ready", IconShape::Play, text);
    rv->btnLoading = look("Loading", IconShape::Die, "WAIT");
    rv->btnComplete = look("Complete", IconShape::Check, "DONE");
    button->onClick.Subscribe([rv] { rv->ClickedRV(); });
    go->SetActive(active);
    return rv;
}

Button* ScreenBuilder::RoundButton(SceneNode& parent, const std::string& name, IconShape icon, const Color& color,
                                   Vec2 anchor, Vec2 position, float diameter) {
    GameObject* go = Rect(parent, name, anchor, position, {diameter, diameter});
    go->AddComponent<UiImage>()->SetSprite(SpriteFactory::Circle(128)).SetColor(Darker(color, 0.3f));
    // The lip is 8% of the diameter here, not kLip, so it keeps its proportion on buttons of
    // different size.
    GameObject* face = Fill(go->node(), "Face", {0, diameter * 0.08f, 0, 0});
    auto* faceImg = face->AddComponent<UiImage>();
    faceImg->SetSprite(SpriteFactory::Circle(128)).SetColor(color);
    faceImg->raycastTarget = false;
    auto* rim = Fill(face->node(), "Rim")->AddComponent<UiImage>();
    rim->SetSprite(SpriteFactory::Circle(128, {1, 1, 1, 0}, 9, Color::White()));
    rim->raycastTarget = false;
    // 26% on each side: a diameter of 128 leaves about 61 across for the icon. The face is shorter
    // than it is wide by the lip, so the height, about 51, is the tighter limit.
    const float inset = diameter * 0.26f;
    IconImage(*Fill(face->node(), "Icon", {inset, inset, inset, inset}), icon, Color::White());
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = faceImg;
    go->AddComponent<DisabledLook>();
    return button;
}

SettingToggle* ScreenBuilder::ToggleRow(SceneNode& parent, const std::string& name, const std::string& text,
                                        IconShape icon, const Color& iconColor, SettingToggle::Setting setting,
                                        Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* row = Rect(parent, name, anchor, position, size);
    const bool wasActive = row->activeSelf();
    row->SetActive(false);  // the toggle first shows once everything below exists
    UiImage* bg = Rounded(*row, kRow, 40);

    const float bubble = size.y * 0.72f;
    GameObject* iconGo = Rect(row->node(), "Icon", {0, 0.5f}, {22, 0}, {bubble, bubble});
    auto* bubbleImg = iconGo->AddComponent<UiImage>();
    bubbleImg->SetSprite(SpriteFactory::Circle(128, iconColor, 6, Color::White()));
    bubbleImg->raycastTarget = false;
    if (icon != IconShape::Count) {
        const float inset = bubble * 0.25f;
        IconImage(*Fill(iconGo->node(), "Glyph", {inset, inset, inset, inset}), icon, Color::White());
    }

    const Vec2 switchSize{size.y * 1.6f, size.y * 0.76f};
    // The left inset is the bubble's margin of 22, its width and a gap of 24; the right one is the
    // switch's margin of 24, its width and a gap of 10. In a row 100 high that makes 118 and 194.
    GameObject* labelGo = Fill(row->node(), "Label", {bubble + 46, 0, switchSize.x + 34, 0});
    TextLabel* label = Label(*labelGo, text, size.y * 0.38f, kInk);
    label->hAlign = HorizontalAlign::Left;
    label->wordWrap = false;

    GameObject* sw = Rect(row->node(), "Switch", {1, 0.5f}, {-24, 0}, switchSize);
    const int trackRadius = static_cast<int>(switchSize.y * 0.5f);
    UiImage* track = Rounded(*sw, kSwitchOff, trackRadius);
    Rounded(*Fill(sw->node(), "Rim"), Color::Clear(), trackRadius, 6, Color::White())->raycastTarget = false;
    GameObject* stateGo = Fill(sw->node(), "State");
    TextLabel* state = PlainLabel(*stateGo, "", switchSize.y * 0.38f, Color::White());
    // Leaves 8 above and below the knob. A switch of 160 by 76 has a knob of 60.
    const float knobSize = switchSize.y - 16;
    // How far the knob's centre moves from the middle to either side, stopping 8 short of the end:
    // (160 - 60) / 2 - 8 = 42.
    const float knobTravel = (switchSize.x - knobSize) * 0.5f - 8;
    GameObject* knob = Rect(sw->node(), "Knob", {0.5f, 0.5f}, {-knobTravel, 0}, {knobSize, knobSize});
    knob->GetComponent<RectNode>()->SetPivot({0.5f, 0.5f});
    auto* knobImg = knob->AddComponent<UiImage>();
    knobImg->SetSprite(SpriteFactory::Circle(128, Color::White(), 5, {0.86f, 0.85f, 0.9f, 1}));
    knobImg->raycastTarget = false;

    auto* button = row->AddComponent<Button>();
    button->targetGraphic = bg;
    auto* toggle = row->AddComponent<SettingToggle>();
    toggle->setting = setting;
    RectNode* knobRect = knob->GetComponent<RectNode>();
    RectNode* stateRect = stateGo->GetComponent<RectNode>();
    // Called after this function has returned, so the sizes are captured by value and the pieces
    // as pointers; these pieces have to live as long as the toggle uses the callback.
    toggle->onShow = [track, knobRect, state, stateRect, knobTravel, knobSize](bool on) {
        track->color = on ? kGreen : kSwitchOff;
        knobRect->anchoredPosition = {on ? knobTravel : -knobTravel, 0};
        state->text = on ? "ON" : "OFF";
        // The word sits on the side the knob left free.
        const float freeSide = knobSize + 18;
        // freeSide is the knob, its margin of 8 and a gap of 10. With a switch 160 wide and a knob
        // of 60, "ON" gets the span from 10 to 82 and the knob starts at 92.
        stateRect->Stretch(on ? Vec4{10, 0, freeSide, 0} : Vec4{freeSide, 0, 10, 0});
    };
    button->onClick.Subscribe([toggle] { toggle->Toggle(); });
    row->SetActive(wasActive);
    return toggle;
}

GameObject* ScreenBuilder::InteractionBlocker(SceneNode& canvasRoot) {
    GameObject* go = Fill(canvasRoot, "InteractionBlocker");
    go->AddComponent<UiImage>()->SetColor(Color::Clear());  // unseen, but it catches every tap
    // Starts switched off: while active it would swallow taps meant for the screens.
    go->SetActive(false);
    return go;
}

FadeImage* ScreenBuilder::FadeToBlack(SceneNode& canvasRoot, const Color& color) {
    GameObject* go = Fill(canvasRoot, "FadeToBlack");
    auto* img = go->AddComponent<UiImage>();
    // The given alpha is dropped: the image starts clear, matching FadeImage's own starting alpha
    // of 0.
    img->SetColor({color.r, color.g, color.b, 0});
    auto* fade = go->AddComponent<FadeImage>();
    fade->image = img;
    go->SetActive(false);
    return fade;
}

GameObject* ScreenBuilder::NewScreen(SceneNode& parent, const std::string& name, const ScreenLayout& layout) {
    GameObject* go = Fill(parent, name);
    // Switched off before components and contents are added, so nothing on the screen is enabled
    // before it is complete.
    go->SetActive(false);
    go->AddComponent<CanvasGroup>();
    if (!layout.animController.empty()) go->AddComponent<AnimationController>(layout.animController);
    return go;
}

void ScreenBuilder::SetAnimNames(UI_ElementBase& screen, const ScreenLayout& layout) {
    screen.animOpenName = layout.animOpen;
    screen.animCloseName = layout.animClose;
}

// Goes over the items twice: first to add up the card's height, then to place them. Both passes
// use heightOf, the same paddings and the same gap, so a change to the spacing in one has to be
// made in the other.
ScreenBuilder::Built ScreenBuilder::BuildContents(GameObject& screen, const ScreenLayout& layout,
                                                  const Actions& actions) {
    Built built;
    SceneNode& n = screen.node();
    if (layout.hasBackdrop) built.backdrop = Backdrop(n, layout.backdropColor);

    auto heightOf = [](const ScreenItem& item) {
        // A height of zero or less means the default for the item's kind.
        if (item.height > 0) return item.height;
        return item.kind == ScreenItem::Kind::Toggle ? kToggleHeight : kButtonHeight;
    };
    float contentHeight = layout.title.empty() ? kTopPad : kTopPadWithTitle;
    if (!layout.body.empty()) contentHeight += layout.bodyHeight + kItemGap;
    for (const ScreenItem& item : layout.items) contentHeight += heightOf(item) + kItemGap;
    // Every entry added a gap after itself, so the last one is taken back. A title and two items
    // of height h give 125 + 2h + one gap + 64. With no entries there is no gap to remove.
    contentHeight += kBottomPad - (layout.items.empty() && layout.body.empty() ? 0 : kItemGap);
    // A height set in the layout wins over the sum. The items are still stacked from the top, so
    // spare height collects at the bottom.
    const Vec2 size{layout.panelWidth, layout.panelHeight > 0 ? layout.panelHeight : contentHeight};

    built.card = Card(n, size, layout);
    SceneNode& card = built.card->node();
    // The path follows the names given in Card, plus the "Text" child of a shadowed label. Without
    // a title there is no ribbon and nothing is found.
    if (SceneNode* title = card.Find("Ribbon/Face/Title/Text")) built.title = title->gameObject()->GetComponent<TextLabel>();

    // A missing or empty action is logged and the button stays on the card without a click
    // handler.
    auto bind = [&actions](Button* button, const std::string& action) {
        auto it = actions.find(action);
        if (it == actions.end() || !it->second) {
            Log::Error("No action for the button: " + action);
            return;
        }
        // The function is copied into the subscription, because the action map belongs to the
        // caller and may be gone by the time of a click.
        button->onClick.Subscribe([run = it->second] { run(); });
    };

    float y = layout.title.empty() ? kTopPad : kTopPadWithTitle;
    const float width = size.x - 2 * kSidePad;
    if (!layout.body.empty()) {
        // `y` counts downwards from the card's top edge, hence the minus sign.
        GameObject* body = Rect(card, "Body", {0.5f, 1}, {0, -y}, {width, layout.bodyHeight});
        built.body = Label(*body, layout.body, layout.bodySize, layout.bodyColor);
        y += layout.bodyHeight + kItemGap;
    }
    for (const ScreenItem& item : layout.items) {
        const float h = heightOf(item);
        if (item.kind == ScreenItem::Kind::Button) {
            Button* b = PillButton(card, item.id + "Button", item.text, item.icon, item.color, {0.5f, 1}, {0, -y}, {width, h});
            bind(b, item.id);
            built.buttons.emplace(item.id, b);
        } else {
            SettingToggle::Setting setting{};
            if (!SettingByName(item.id, setting)) {
                Log::Error("No setting named: " + item.id);
                // Skipped before `y` moves on, so the next item takes this place, while the card's
                // height already includes the skipped row.
                continue;
            }
            built.toggles[item.id] = ToggleRow(card, item.id + "Toggle", item.text, item.icon, item.color, setting,
                                               {0.5f, 1}, {0, -y}, {width, h});
        }
        y += h + kItemGap;
    }
    if (!layout.closeAction.empty()) {
        // The pivot is the top right corner too, so the button sticks out 36 beyond the card's
        // corner, both up and to the right.
        built.close = RoundButton(card, "CloseButton", IconShape::Cross, kRed, {1, 1}, {36, 36}, 128);
        bind(built.close, layout.closeAction);
    }
    return built;
}

}  // namespace tl
