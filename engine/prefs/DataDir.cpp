/*
 * Picks the data folder from the override or the environment, makes it absolute and creates it,
 * reporting failure through an empty result and an optional message.
 */
#include "engine/prefs/DataDir.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace tl {
namespace {

std::optional<fs::path> DefaultDataDir(std::string* error) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data the result is /data/tileloop; unset, empty or relative values fall
    // through to HOME.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "tileloop";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "tileloop";
    if (error) *error = "neither XDG_DATA_HOME nor HOME is set";
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> ResolveDataDir(const std::optional<fs::path>& overrideDir, std::string* error) {
    std::optional<fs::path> dir = overrideDir ? overrideDir : DefaultDataDir(error);
    // DefaultDataDir has already filled in the reason.
    if (!dir) return std::nullopt;
    if (dir->empty()) {
        if (error) *error = "the data folder is an empty path";
        return std::nullopt;
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(*dir, ec);
    // If this fails the path stays as given, and create_directories below resets ec and decides
    // the outcome.
    if (!ec) dir = absolute;
    fs::create_directories(*dir, ec);
    if (ec || !fs::is_directory(*dir)) {
        if (error)
            *error = "could not create the data folder " + dir->string() + ": " +
                     (ec ? ec.message() : std::string("a file of that name is in the way"));
        return std::nullopt;
    }
    return dir;
}

}  // namespace tl
