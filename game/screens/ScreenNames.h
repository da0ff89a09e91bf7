#pragma once
// Screens are found by their object's name, which spells an enum value's name in any case.
#include <string_view>

namespace tl {

bool SameScreenName(std::string_view a, std::string_view b);

}  // namespace tl
