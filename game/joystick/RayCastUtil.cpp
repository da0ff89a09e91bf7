#include "game/joystick/RayCastUtil.h"

#include "engine/input/Input.h"
#include "game/feedback/PointerOverUI.h"

namespace tl {

bool RayCastUtil::IsOverUI() { return PointerOverUI::Test(); }

bool RayCastUtil::IsMouseDown() { return !IsOverUI() && Input::GetMouseButtonDown(0); }

bool RayCastUtil::IsMouseHold() { return Input::GetMouseButton(0); }

}  // namespace tl
