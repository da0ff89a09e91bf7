#pragma once
// The preferences store of the current engine (installed after the engine starts; it closes
// when the engine ends). Until a store is installed, an in-memory store serves (tests use it),
// so Store() never fails.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/prefs/PrefsStore.h"

namespace tl {

class Prefs {
public:
    static PrefsStore& Store();
    // `dataDir`: the folder the store's file lives in, empty for a store kept in memory.
    static void Install(std::unique_ptr<PrefsStore> store, std::filesystem::path dataDir = {});
    // Back to a fresh in-memory store with no data folder.
    static void Reset();
    static const std::filesystem::path& DataDir();

    // Resolves the data folder (DataDir.h), opens prefs.sqlite3 in it and installs it. When
    // either fails the error is logged, a warning says the preferences live in memory only, an
    // in-memory store is installed and false is returned: the game still runs.
    static bool InstallPersistent(const std::optional<std::filesystem::path>& dataDirOverride);
};

}  // namespace tl
