#pragma once
// A preferences store that lives in memory only: the fallback when no file can be used, and
// the store of tests. Conversions between types are those of every store (PrefsStore.h).
#include <map>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsStore.h"

namespace tl {

class MemoryPrefsStore : public PrefsStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    void Flush() override {}

private:
    const PrefValue* Find(std::string_view key) const;
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace tl
