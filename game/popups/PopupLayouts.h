#pragma once
// The look of a tile popup: content/screens/<name>.json, or a built-in one (the given title and
// ribbon colour, the card popup's animation) when the file is missing.
#include <string>
#include "engine/core/Math.h"
#include "game/screens/ScreenLayout.h"

namespace tl {

ScreenLayout PopupLayout(const std::string& name, const std::string& title, const Color& ribbon, float height);

}  // namespace tl
