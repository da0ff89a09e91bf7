#pragma once
// Where the game keeps its saved data: the override folder when given (the app's
// --data-dir DIR), else $XDG_DATA_HOME/tileloop, else ~/.local/share/tileloop.
#include <filesystem>
#include <optional>
#include <string>

namespace tl {

// The data folder, created if missing; nullopt (and the reason in `error`) when it can't be had.
std::optional<std::filesystem::path> ResolveDataDir(const std::optional<std::filesystem::path>& overrideDir,
                                                    std::string* error);

inline constexpr const char* kPrefsFileName = "prefs.sqlite3";

}  // namespace tl
