/*
 * Holds pending changes as a list ordered by latest change plus a delete-all flag. Find searches
 * the list first, so a key set after DeleteAll is Held while others are Deleted.
 */
#include "engine/prefs/HeldWrites.h"

#include <algorithm>

namespace tl {

void HeldWrites::Set(std::string_view key, PrefValue value) {
    auto same = [&](const auto& entry) { return entry.first == key; };
    // Setting a, b, then a again leaves b, a.
    values_.erase(std::remove_if(values_.begin(), values_.end(), same), values_.end());
    values_.emplace_back(std::string(key), std::move(value));
}

void HeldWrites::DeleteAll() {
    values_.clear();
    deletesAll_ = true;
}

HeldWrites::Found HeldWrites::Find(std::string_view key, PrefValue& out) const {
    for (const auto& [k, v] : values_)
        if (k == key) {
            out = v;
            return Found::Held;
        }
    return deletesAll_ ? Found::Deleted : Found::NotHeld;
}

void HeldWrites::Clear() {
    values_.clear();
    deletesAll_ = false;
}

}  // namespace tl
