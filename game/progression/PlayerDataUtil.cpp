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

void PlayerDataUtil::WarnUnreadable(std::string_view key, std::string_view reason) {
    Log::Warning("Could not read saved value " + Key(key) + " (" + std::string(reason) + "); using the default");
}

}  // namespace tl
