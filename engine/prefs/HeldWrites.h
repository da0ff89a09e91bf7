#pragma once
// Changes a store has accepted but could not write to its file yet (another program holds the
// file) or ever (the file is read-only). Reads look here first, so the game sees its own
// changes either way; once the file is free they are written in the order they were made.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace tl {

class HeldWrites {
public:
    enum class Found { NotHeld, Held, Deleted };

    // A newer change of a key replaces the held one and moves to the end.
    void Set(std::string_view key, PrefValue value);
    // Everything held so far is moot, and every value in the file counts as deleted.
    void DeleteAll();
    // Held: `out` is the held value. Deleted: a held delete-all hides the file's value.
    Found Find(std::string_view key, PrefValue& out) const;

    bool empty() const { return !deletesAll_ && values_.empty(); }
    size_t changeCount() const { return values_.size() + (deletesAll_ ? 1 : 0); }
    // What to write, in order: the delete-all (when held) first, then each value.
    bool deletesAll() const { return deletesAll_; }
    const std::vector<std::pair<std::string, PrefValue>>& values() const { return values_; }
    void Clear();

private:
    std::vector<std::pair<std::string, PrefValue>> values_;  // one entry per key: a handful
    bool deletesAll_ = false;
};

}  // namespace tl
