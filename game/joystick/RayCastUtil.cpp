#include "game/joystick/RayCastUtil.h"

#include "engine/input/Input.h"
#include "game/feedback/PointerOverUI.h"

namespace tl {

bool RayCastUtil::IsOverUI() { return PointerOverUI::Test(); }

// The button first: the UI hit test runs only on the frame of a press, not every frame.
bool RayCastUtil::IsMouseDown() { return Input::GetMouseButtonDown(0) && !IsOverUI(); }

bool RayCastUtil::IsMouseHold() { return Input::GetMouseButton(0); }

}  // namespace tl
