/*
 * Holds the current engine's store and data folder together in its EngineContext, so both are
 * replaced as a pair by Install(). InstallPersistent() resolves the folder, then opens the
 * database in it; if either step yields nothing, control falls through to the logging and Reset().
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace tl {
namespace {

struct Installed {
    std::unique_ptr<PrefsStore> store;
    std::filesystem::path dataDir;
};

Installed& Current() { return EngineContext::Current().Get<Installed>(); }

}  // namespace

// The reference lasts only until the next Install() or Reset(), which destroys the store it refers
// to.
PrefsStore& Prefs::Store() {
    Installed& c = Current();
    if (!c.store) c.store = std::make_unique<MemoryPrefsStore>();
    return *c.store;
}

void Prefs::Install(std::unique_ptr<PrefsStore> store, std::filesystem::path dataDir) {
    Installed& c = Current();
    c.store = std::move(store);
    // Tests c.store because the parameter has been moved from. A null store also clears the
    // folder, and the next Store() call then creates an in-memory one.
    c.dataDir = c.store ? std::move(dataDir) : std::filesystem::path();
}

void Prefs::Reset() { Install(std::make_unique<MemoryPrefsStore>()); }

const std::filesystem::path& Prefs::DataDir() { return Current().dataDir; }

bool Prefs::InstallPersistent(const std::optional<std::filesystem::path>& dataDirOverride) {
    std::string error;
    if (auto dir = ResolveDataDir(dataDirOverride, &error)) {
        if (auto store = SqlitePrefsStore::Open(*dir / kPrefsFileName, &error)) {
            Install(std::move(store), *dir);
            return true;
        }
    }
    Log::Error("Could not open the preferences store: " + error);
    Log::Warning("Preferences are kept in memory only; nothing will be saved this session");
    Reset();
    return false;
}

}  // namespace tl
