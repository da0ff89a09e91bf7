#pragma once
// Internal to engine/anim: fills the binding registry with the built-in UI properties.
#include <map>
#include <string>
#include "engine/anim/AnimationBindings.h"

namespace tl {

void AddUiBindings(std::map<std::string, BoundProperty, std::less<>>& out);

}  // namespace tl
