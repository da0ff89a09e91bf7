#include "game/progression/PlayerDataUtil.h"

#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/Prefs.h"

namespace tl {

namespace {

// A number read back as its default may instead be text that is no number at all, which the
// next write would replace: such text is kept like any unreadable value. (A stored NULL or
// empty text holds nothing to keep.)
void KeepIfNotANumber(std::string_view key) {
    PrefsStore& store = Prefs::Store();
    const std::string fullKey = PlayerDataUtil::Key(key);
    if (!store.HasKey(fullKey)) return;
    const std::string text = store.GetString(fullKey, "");
    if (text.empty() || IsNumberText(text)) return;
    PlayerDataUtil::KeepUnreadable(key, text, "not a number: \"" + Excerpt(text) + "\"");
}

}  // namespace

bool PlayerDataUtil::GetBool(std::string_view key, bool defaultValue) {
    const int stored = Prefs::Store().GetInt(Key(key), defaultValue ? 1 : 0);
    if (stored == (defaultValue ? 1 : 0)) KeepIfNotANumber(key);
    return stored == 1;
}
void PlayerDataUtil::SetBool(std::string_view key, bool value) { Prefs::Store().SetInt(Key(key), value ? 1 : 0); }

int PlayerDataUtil::GetInt(std::string_view key, int defaultValue) {
    const int stored = Prefs::Store().GetInt(Key(key), defaultValue);
    if (stored == defaultValue) KeepIfNotANumber(key);
    return stored;
}
void PlayerDataUtil::SetInt(std::string_view key, int value) { Prefs::Store().SetInt(Key(key), value); }

float PlayerDataUtil::GetFloat(std::string_view key, float defaultValue) {
    const float stored = Prefs::Store().GetFloat(Key(key), defaultValue);
    if (stored == defaultValue) KeepIfNotANumber(key);
    return stored;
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
