/*
 * A layout that loads is used whole: the title, ribbon colour and height passed in count only when
 * loading gives nothing.
 */
#include "game/popups/PopupLayouts.h"

#include "game/screens/ScreenBuilder.h"

namespace tl {

ScreenLayout PopupLayout(const std::string& name, const std::string& title, const Color& ribbon, float height) {
    if (auto layout = ScreenBuilder::LoadLayout(name)) return *layout;
    ScreenLayout l;
    l.animController = "CardPopup";
    l.title = title;
    l.ribbonColor = ribbon;
    l.panelWidth = 1000;
    l.panelHeight = height;
    return l;
}

}  // namespace tl
