/*
 * Keeps preferences in a map and converts on reading, not on writing: a setter stores the value in
 * the type it was given, replacing any earlier one, and a getter finds the key and lets the
 * PrefValue functions turn it into the type asked for. An absent key and a value with no reading
 * in that type both give the caller's default.
 */
#include "engine/prefs/MemoryPrefsStore.h"

#include <cmath>

namespace tl {

// The pointer leads into the map: adding other keys leaves it valid, DeleteAll() does not.
const PrefValue* MemoryPrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int32_t MemoryPrefsStore::GetInt(std::string_view key, int32_t defaultValue) {
    const PrefValue* v = Find(key);
    return v ? PrefValueAsInt(*v, defaultValue) : defaultValue;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) {
    const PrefValue* v = Find(key);
    return v ? PrefValueAsFloat(*v, defaultValue) : defaultValue;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const PrefValue* v = Find(key);
    return v ? PrefValueAsString(*v, defaultValue) : std::string(defaultValue);
}

bool MemoryPrefsStore::SetInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), PrefValue(int64_t{value}));
    return true;
}

bool MemoryPrefsStore::SetFloat(std::string_view key, float value) {
    // As in the database, a NaN is kept as "no value".
    values_.insert_or_assign(std::string(key),
                             std::isnan(value) ? PrefValue() : PrefValue(double{value}));
    return true;
}

bool MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), PrefValue(std::string(value)));
    return true;
}

// A key set to NaN counts as present, although its getters give the default.
bool MemoryPrefsStore::HasKey(std::string_view key) { return Find(key) != nullptr; }

}  // namespace tl
