#include "game/feedback/PointerOverUI.h"

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/UiModule.h"

namespace tl {

bool PointerOverUI::Test() {
    Engine* engine = Engine::Current();
    if (!engine || !engine->GetModule<UiModule>()) return false;  // no UI in the loop
    if (!UiModule::IsPointerOverUI()) return false;
    // A finger must be over it too; a mouse (no touch at all) answers by the pointer alone.
    InputModule* in = Input::Find();
    const bool touching = in && in->state().FindTouch(0);
    return !touching || UiModule::IsPointerOverUI(0);
}

}  // namespace tl
