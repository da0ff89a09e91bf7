#pragma once
// A full screen (home, main, in-game, talent cards).
#include "game/screens/UI_ElementBase.h"

namespace tl {

class UI_Panel : public UI_ElementBase {
public:
    void CloseOtherElements() override;
};

}  // namespace tl
