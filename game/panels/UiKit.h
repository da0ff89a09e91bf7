#pragma once
// Building blocks of the screens' look: a bright casual style of rounded panels, big chunky
// buttons with a darker lip, and bold labels with a soft shadow. Sizes are canvas units of the
// 1080x1920 portrait reference.
#include <string>
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/screens/ScreenBuilder.h"
#include "game/screens/TextDataDisplayer.h"

namespace tl {

class GameObject;
class SceneNode;

namespace ui_kit {

// The screens' palette, so panels and popups share their colours, plus the panels' extras.
struct Palette {
    static constexpr Color kInk = ScreenBuilder::kInk;
    static constexpr Color kWhite{1, 1, 1, 1};
    static constexpr Color kCream = ScreenBuilder::kCream;
    static constexpr Color kGreen = ScreenBuilder::kGreen;
    static constexpr Color kOrange = ScreenBuilder::kOrange;
    static constexpr Color kBlue = ScreenBuilder::kBlue;
    static constexpr Color kPurple = ScreenBuilder::kPurple;
    static constexpr Color kRed = ScreenBuilder::kRed;
    static constexpr Color kGold{1.f, 0.82f, 0.25f, 1};
    static constexpr Color kShade{0.10f, 0.09f, 0.2f, 0.55f};
};

// A darker shade of a colour (the lip under a button, outlines).
Color Darker(const Color& c, float by = 0.28f);

// An empty UI object under `parent`, anchored at `anchor` (0..1 of the parent), its pivot there too.
GameObject* Rect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
// The same, with its pivot at its centre wherever it is anchored.
GameObject* CentredRect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
// An object filling its parent.
GameObject* Fill(SceneNode& parent, const std::string& name);
// A rounded, 9-sliced panel image on `go`.
UiImage* RoundedImage(GameObject& go, const Color& color, int radius = 36, int border = 0,
                      const Color& borderColor = Palette::kWhite);
TextLabel* Label(GameObject& go, const std::string& text, float size, const Color& color = Palette::kWhite,
                 bool bold = true);
// A label object with a soft shadow under it.
TextLabel* ShadowLabel(SceneNode& parent, const std::string& name, const std::string& text, float size,
                       Vec2 anchor, Vec2 position, Vec2 rectSize, const Color& color = Palette::kWhite);

// A one-line label with a dark outline all round.
TextLabel* OutlinedLabel(SceneNode& parent, const std::string& name, const std::string& text, float size,
                         Vec2 anchor, Vec2 position, Vec2 rectSize, const Color& color = Palette::kWhite,
                         const Color& outline = {0.16f, 0.12f, 0.32f, 1});

// A rounded track with a rounded fill in it (`PillFill`, `inset` units inside the track) that
// starts empty; returns the fill's image: its fillAmount is the bar's value, its parent the track.
UiImage* PillBar(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                 const Color& trackColor, const Color& fillColor, float inset, int border = 0,
                 const Color& borderColor = Palette::kWhite);

// A chunky button: a coloured rounded face over a darker lip, with an optional icon left of
// the text (or alone when the text is empty). Returns the button; the face is its object.
Button* BigButton(SceneNode& parent, const std::string& name, const std::string& text, const Color& color,
                  Vec2 anchor, Vec2 position, Vec2 size, IconShape icon = IconShape::Count, float textSize = 72);
// A round icon button.
Button* RoundButton(SceneNode& parent, const std::string& name, IconShape icon, const Color& color, Vec2 anchor,
                    Vec2 position, float diameter);

// A pill with an icon and a number that follows the saved coins or gems.
GameObject* CurrencyPill(SceneNode& parent, const std::string& name, IconShape icon, const Color& iconColor, Vec2 anchor,
                         Vec2 position, TextDataDisplayer::Values value, Vec2 size = {280, 96});

}  // namespace ui_kit
}  // namespace tl
