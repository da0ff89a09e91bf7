/*
 * Matches screen names without regard to case, through EqualsIgnoreCase.
 */
#include "game/screens/ScreenNames.h"

#include "engine/core/TextCompare.h"

namespace tl {

bool SameScreenName(std::string_view a, std::string_view b) { return EqualsIgnoreCase(a, b); }

}  // namespace tl
