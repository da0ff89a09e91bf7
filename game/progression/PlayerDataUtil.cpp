#include "game/progression/PlayerDataUtil.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace tl {

bool PlayerDataUtil::GetBool(std::string_view key, bool defaultValue) {
    return Prefs::Store().GetInt(Key(key), defaultValue ? 1 : 0) == 1;
}
void PlayerDataUtil::SetBool(std::string_view key, bool value) { Prefs::Store().SetInt(Key(key), value ? 1 : 0); }

int PlayerDataUtil::GetInt(std::string_view key, int defaultValue) { return Prefs::Store().GetInt(Key(key), defaultValue); }
void PlayerDataUtil::SetInt(std::string_view key, int value) { Prefs::Store().SetInt(Key(key), value); }

float PlayerDataUtil::GetFloat(std::string_view key, float defaultValue) {
    return Prefs::Store().GetFloat(Key(key), defaultValue);
}
void PlayerDataUtil::SetFloat(std::string_view key, float value) { Prefs::Store().SetFloat(Key(key), value); }

std::string PlayerDataUtil::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::Store().GetString(Key(key), defaultValue);
}
void PlayerDataUtil::SetString(std::string_view key, std::string_view value) {
    Prefs::Store().SetString(Key(key), value);
}

void PlayerDataUtil::KeepUnreadable(std::string_view key, std::string_view text, std::string_view reason) {
    PrefsStore& store = Prefs::Store();
    const std::string base = Key(key) + ".unreadable";
    std::string aside = base;
    // A text kept on an earlier start is not copied again; a different one gets a key of its own.
    for (int n = 2; store.HasKey(aside) && store.GetString(aside, "") != text; ++n)
        aside = base + "-" + std::to_string(n);
    const bool kept = store.HasKey(aside) || store.SetString(aside, text);
    Log::Warning("Could not read saved value " + Key(key) + " (" + std::string(reason) + "); " +
                 (kept ? "kept its text under " + aside : std::string("could not keep its text")) +
                 " and using the default");
}

}  // namespace tl
