#pragma once
// Start-up of the executable: log, seed, saved data, platform (window or headless), engine
// modules and scenes; then the loop until the run's limit. Returns the process exit code.
#include "app/Options.h"

namespace tl {

// 0 on a normal end; 2 for a bad flag value found while starting (an unwritable log file) or
// when another copy of the game is using the data folder.
int RunGame(const Options& options);

}  // namespace tl
