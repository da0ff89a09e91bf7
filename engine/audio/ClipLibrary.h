#pragma once
// Clips by name, so content and sound lists can refer to a sound by its name.
#include <string>
#include <string_view>
#include <vector>
#include "engine/audio/AudioClip.h"

namespace tl {

class ClipLibrary {
public:
    // Adds or replaces the clip under its own name; a null clip is ignored.
    void Add(ClipPtr clip);
    // Exact match first, then the first match ignoring ASCII case; null when none.
    ClipPtr Find(std::string_view name) const;
    size_t Size() const { return clips_.size(); }
    const std::vector<ClipPtr>& Clips() const { return clips_; }

    // A library holding the built-in sounds (see DefaultClips.h).
    static ClipLibrary Defaults();

private:
    std::vector<ClipPtr> clips_;  // a handful: a scan beats a map
};

}  // namespace tl
