#pragma once
// A developer action: wipes every saved value. No game flow calls it.
namespace tl {

class PrefsHelper {
public:
    // Deletes every key of the store (not only the "PlayerData:" ones) and flushes it, removes
    // the folder "Worlds" under the data folder when it exists, and logs the warning
    // "Deleted all player prefs!". Values already cached in PersistentData objects are kept.
    static void DeleteAllPrefs();
};

}  // namespace tl
