#pragma once
// What a popup or panel looks like, as read from content/screens/<Name>.json: a dimmed
// backdrop, a rounded card with a title ribbon, a body text and a column of buttons and
// toggles. ScreenBuilder turns it into UI objects. Every field has a default, so a file only
// names what differs:
//
//   {
//     "anim":     { "controller": "Popup", "open": "PopupSlideOpen", "close": "PopupSlideClosed" },
//     "backdrop": "#140F2EA6",                       // "" or absent colour: none
//     "panel":    { "width": 860, "color": "#FFF7E8", "border": 12, "borderColor": "#6A4BD6", "radius": 64 },
//     "title":    { "text": "SETTINGS", "size": 92, "color": "#FFFFFF", "ribbon": "#8A63F0" },
//     "body":     { "text": "Tap a switch <sprite=6>", "size": 50, "height": 130 },
//     "close":    "CloseSettings",                   // a round cross on the card's corner
//     "items": [
//       { "toggle": "Sound", "text": "Sound", "icon": "Play", "color": "#FF9A2E" },
//       { "button": "CloseSettings", "text": "DONE", "icon": "Check", "color": "#4FC95B" }
//     ]
//   }
//
// "title" and "body" may also be a plain text ("title": "SHOP").
// Colours are "#RRGGBB" or "#RRGGBBAA". Icons are IconShape names. In texts, <sprite=N> shows
// icon N inline and <sprite=Name> is the same by name ("<sprite=Coin> 100").
// A button's or the close cross's string is an action name the screen's code binds; a toggle's
// is one of the player's settings: "Sound", "Music", "Vibrate".
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>
#include "engine/core/Math.h"
#include "engine/ui/SpriteFactory.h"

namespace tl {

class ContentNode;

struct ScreenItem {
    enum class Kind { Button, Toggle };
    Kind kind = Kind::Button;
    std::string id;  // the action (button) or the setting (toggle)
    std::string text;
    IconShape icon = IconShape::Count;  // Count: none
    Color color{0.31f, 0.79f, 0.36f, 1};
    float height = 0;  // 0: the kind's default height
};

struct ScreenLayout {
    // Animation controller (content/anim/<controller>.json) and the states the screen plays;
    // empty names open or close at once.
    std::string animController = "Popup";
    std::string animOpen = "PopupSlideOpen";
    std::string animClose = "PopupSlideClosed";

    bool hasBackdrop = true;
    Color backdropColor{0.08f, 0.06f, 0.18f, 0.65f};

    float panelWidth = 860;
    float panelHeight = 0;  // 0: as tall as its contents
    Color panelColor{1.f, 0.97f, 0.91f, 1};
    int panelBorder = 12;
    Color panelBorderColor{0.42f, 0.29f, 0.84f, 1};
    int panelRadius = 64;

    std::string title;
    float titleSize = 92;
    Color titleColor = Color::White();
    Color ribbonColor{0.54f, 0.39f, 0.94f, 1};

    std::string body;
    float bodySize = 50;
    float bodyHeight = 130;
    Color bodyColor{0.23f, 0.2f, 0.33f, 1};

    std::string closeAction;  // empty: no close cross
    std::vector<ScreenItem> items;
};

// Every field is checked (kinds, sizes within the reference canvas, colours, icon and setting
// names); each problem goes to the node's list naming its field.
void ReadScreenLayout(const ContentNode& j, ScreenLayout& out);
// Throws the first problem (Resources::Load logs it and the builder falls back to its own look).
void from_json(const nlohmann::json& j, ScreenLayout& out);

// IconShape by name ("Gear"); Count when unknown.
IconShape IconByName(const std::string& name);
// Replaces <sprite=Name> by <sprite=N>; numbers and unknown names stay as written.
std::string ExpandIconNames(const std::string& text);

}  // namespace tl
