#pragma once
// Builds popups and panels in code, in the game's bright casual look: a dimmed backdrop that
// stops taps, a rounded bordered card with a title ribbon, big pill buttons with a darker lip,
// round icon buttons and on/off switch rows. Sizes are canvas units of the 1080x1920 portrait
// reference; texts are rich text (<sprite=N> icons, <color>, <b>).
//
// From content (the usual way; see ScreenLayout.h for the file format):
//
//   auto layout = ScreenBuilder::LoadLayout("Pause");          // content/screens/Pause.json
//   PausePopup* pause = ScreenBuilder::Build<PausePopup>(canvasRoot, "Pause", *layout,
//       [](PausePopup& p) -> ScreenBuilder::Actions {
//           return {{"Resume", [&p] { p.Resume(); }}, {"GoHome", [&p] { p.GoHome(); }}};
//       });
//   controller->popups.push_back(pause->gameObject());
//
// Build makes the screen object inactive, filling its parent, with a RectNode and CanvasGroup
// (what the "Popup" animation slides and fades) and the layout's animation controller, adds the
// screen component, sets its opening and closing state names and builds the contents. The
// backdrop reaches beyond the screen so the slide never uncovers the board.
//
// By hand (a panel with its own layout): the pieces below each make one named object under
// `parent`, anchored at `anchor` of the parent with their pivot there too, at `position` from it.
//
//   Button* play = ScreenBuilder::PillButton(panel->node(), "PlayButton", "PLAY", IconShape::Play,
//                                            ScreenBuilder::kGreen, {0.5f, 0}, {0, 300}, {700, 220});
//   play->onClick.Subscribe([] { ... });
//
// Canvas-wide pieces: InteractionBlocker (last child of the canvas root: a clear full-screen hit
// target, inactive until the controller raises it) and FadeToBlack (the controller's fade image).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFactory.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/SettingToggle.h"

namespace tl {

class Button;
class FadeImage;
class RVButton;
class SceneNode;
class TextLabel;
class UiImage;
class UI_ElementBase;

class ScreenBuilder {
public:
    using Action = std::function<void()>;
    using Actions = std::map<std::string, Action>;

    // The palette the defaults use.
    static constexpr Color kInk{0.2f, 0.17f, 0.31f, 1};
    static constexpr Color kCream{1.f, 0.97f, 0.91f, 1};
    static constexpr Color kGreen{0.31f, 0.79f, 0.36f, 1};
    static constexpr Color kOrange{1.f, 0.6f, 0.18f, 1};
    static constexpr Color kRed{0.95f, 0.33f, 0.36f, 1};
    static constexpr Color kBlue{0.26f, 0.6f, 0.98f, 1};
    static constexpr Color kPurple{0.54f, 0.39f, 0.94f, 1};
    static constexpr Color kSwitchOff{0.66f, 0.65f, 0.72f, 1};

    static constexpr float kButtonHeight = 170;
    static constexpr float kToggleHeight = 150;
    static constexpr float kItemGap = 30;

    // What BuildContents made, by name: buttons by action, toggles by setting name.
    struct Built {
        GameObject* backdrop = nullptr;
        GameObject* card = nullptr;
        TextLabel* title = nullptr;
        TextLabel* body = nullptr;
        Button* close = nullptr;
        std::map<std::string, Button*> buttons;
        std::map<std::string, SettingToggle*> toggles;
    };

    // content/screens/<name>.json, cached; null and an error line when missing or unreadable.
    static std::shared_ptr<const ScreenLayout> LoadLayout(const std::string& name);

    template <typename T, typename ActionsFn>
    static T* Build(SceneNode& parent, const std::string& name, const ScreenLayout& layout, ActionsFn&& actions,
                    Built* built = nullptr) {
        GameObject* go = NewScreen(parent, name, layout);
        T* screen = go->AddComponent<T>();
        SetAnimNames(*screen, layout);
        Built b = BuildContents(*go, layout, actions(*screen));
        if (built) *built = b;
        return screen;
    }

    // The steps of Build.
    static GameObject* NewScreen(SceneNode& parent, const std::string& name, const ScreenLayout& layout);
    static void SetAnimNames(UI_ElementBase& screen, const ScreenLayout& layout);
    // An action the map lacks is logged; its button then does nothing.
    static Built BuildContents(GameObject& screen, const ScreenLayout& layout, const Actions& actions);

    // Pieces.
    static GameObject* Rect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
    // As Rect, but placed by its centre wherever it is anchored (badges, icons, things that turn).
    static GameObject* CentredRect(SceneNode& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent, inset by left, bottom, right, top (negative reaches beyond it).
    static GameObject* Fill(SceneNode& parent, const std::string& name, Vec4 insets = {0, 0, 0, 0});
    // A 9-sliced rounded image on `go`.
    static UiImage* Rounded(GameObject& go, const Color& color, int radius, int border = 0,
                            const Color& borderColor = Color::White());
    // A bold label filling `go`, with inline icons; `shadow` adds a darker copy under it.
    static TextLabel* Label(GameObject& go, const std::string& text, float size, const Color& color,
                            bool shadow = false);
    static GameObject* Backdrop(SceneNode& parent, const Color& color);
    // The card with its drop shadow and, when `title` is not empty, its ribbon.
    static GameObject* Card(SceneNode& parent, Vec2 size, const ScreenLayout& look);
    static Button* PillButton(SceneNode& parent, const std::string& name, const std::string& text, IconShape icon,
                              const Color& color, Vec2 anchor, Vec2 position, Vec2 size);
    // A pill that shows a rewarded advert for `placement` (its RVButton fires the reward): a
    // play icon and `text` while ready, "WAIT" while the advert loads or plays, "DONE" after.
    static RVButton* AdvertButton(SceneNode& parent, const std::string& name, const std::string& placement,
                                  const std::string& text, const Color& color, Vec2 anchor, Vec2 position, Vec2 size);
    static Button* RoundButton(SceneNode& parent, const std::string& name, IconShape icon, const Color& color,
                               Vec2 anchor, Vec2 position, float diameter);
    // A row with an icon, a label and an on/off switch bound to `setting`; tapping anywhere on
    // the row flips it. The switch is the row's child "Switch" (its "Knob" moves).
    static SettingToggle* ToggleRow(SceneNode& parent, const std::string& name, const std::string& text,
                                    IconShape icon, const Color& iconColor, SettingToggle::Setting setting,
                                    Vec2 anchor, Vec2 position, Vec2 size);
    static GameObject* InteractionBlocker(SceneNode& canvasRoot);
    static FadeImage* FadeToBlack(SceneNode& canvasRoot, const Color& color = Color::Black());

    // "Sound", "Music", "Vibrate"; false when the name is none of them.
    static bool SettingByName(const std::string& name, SettingToggle::Setting& out);
    static Color Darker(const Color& c, float by = 0.25f);
    static Color Lighter(const Color& c, float by = 0.35f);
};

}  // namespace tl
