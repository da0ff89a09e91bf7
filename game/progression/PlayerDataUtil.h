#pragma once
// The only road into the preferences store for saved game data: every key is prefixed with
// "PlayerData:" (id "selectedLevelIdx" is stored under "PlayerData:selectedLevelIdx").
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/JsonText.h"

namespace tl {

class PlayerDataUtil {
public:
    static constexpr std::string_view kKeyPrefix = "PlayerData:";
    static std::string Key(std::string_view id) { return std::string(kKeyPrefix) + std::string(id); }

    // Numbers read as the store converts (PrefsStore.h); text under the key that is no number at
    // all reads as the default and is kept (KeepUnreadable).
    // Stored as an integer: true is 1, false 0; reads are true exactly when the integer is 1.
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);

    // Reads the JSON text under the key (the text of `defaultValue` when the key is absent) into
    // a new T, so a missing key gives a fresh copy of the default. Text that can't be read
    // (JsonText.h says what reads) gives a copy of the default, and is kept (KeepUnreadable).
    template <typename T>
    static T GetObject(std::string_view key, const T& defaultValue) {
        const std::string text = GetString(key, json::ToJsonText(defaultValue));
        T result{};
        std::string error;
        if (json::FromJsonText(text, result, &error)) return result;
        KeepUnreadable(key, text, error);
        return defaultValue;
    }
    template <typename T>
    static void SetObject(std::string_view key, const T& value) {
        SetString(key, json::ToJsonText(value));
    }

    // For a stored value that can't be read back, whose default will serve instead: the next
    // change would write over its text, so the text is first copied to a key of its own,
    // "PlayerData:<key>.unreadable" ("-2", "-3", ... appended while that key holds other text),
    // and a warning names both keys: "Could not read saved value PlayerData:<key> (<reason>);
    // kept its text under PlayerData:<key>.unreadable and using the default".
    static void KeepUnreadable(std::string_view key, std::string_view text, std::string_view reason);

    struct IntList {
        std::vector<int> list;
        static constexpr auto JsonFields() { return std::tuple{json::Field{"list", &IntList::list}}; }
    };
    struct StringList {
        std::vector<std::string> list;
        static constexpr auto JsonFields() { return std::tuple{json::Field{"list", &StringList::list}}; }
    };
};

}  // namespace tl
