#pragma once
// The run at a glance on the main panel: "Loop 1/3" and the boss bar's "12 / 120" (tiles
// travelled of those before the boss), refreshed when they change.
#include <string>
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tl {

class MainUI;
class TextLabel;

class RunCounters : public Component {
public:
    Ref<TextLabel> loopText;
    Ref<TextLabel> progressText;
    Ref<MainUI> panel;

    // "Loop 2/3": the loop under way, never past the last.
    static std::string LoopText(int loopsDone, int totalLoops);
    // "12 / 120", the travelled part capped at the whole.
    static std::string ProgressText(int travelled, int total);

protected:
    void LateUpdate() override;
};

}  // namespace tl
