#pragma once
// A dialog over the panels (tile events, dice roll, game over, pause, settings).
#include "game/screens/UI_ElementBase.h"

namespace tl {

class UI_Popup : public UI_ElementBase {
public:
    void CloseOtherElements() override;
};

}  // namespace tl
