#pragma once
// Who drives the frames. On the desktop the game loops itself until `frame` says stop. In the
// browser the page calls `frame` once per shown frame (the tab's animation frames, no threads):
// RunFrameLoop then never returns; the stop's `finish` ends the program with its exit code.
// Whatever the two callbacks use must live on the heap (or in them): in the browser the caller's
// stack is gone once the first frame runs.
#include <functional>

namespace tl {

// Calls `frame` until it returns false, then returns `finish()`.
int RunFrameLoop(std::function<bool()> frame, std::function<int()> finish);

}  // namespace tl
