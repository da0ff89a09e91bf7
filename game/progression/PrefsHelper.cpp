/*
 * Wipes the store and flushes it before touching the worlds folder, so a folder that can't be
 * removed costs an error line but not the wipe.
 */
#include "game/progression/PrefsHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace tl {

void PrefsHelper::DeleteAllPrefs() {
    Prefs::Store().DeleteAll();
    Prefs::Store().Flush();
    if (const auto& dataDir = Prefs::DataDir(); !dataDir.empty()) {
        const auto worlds = dataDir / "Worlds";
        std::error_code ec;
        // A missing folder simply reads as no directory.
        if (std::filesystem::is_directory(worlds, ec)) {
            std::filesystem::remove_all(worlds, ec);
            if (ec) Log::Error("Could not delete " + worlds.string() + ": " + ec.message());
        }
    }
    Log::Warning("Deleted all player prefs!");
}

}  // namespace tl
