#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include "engine/audio/DefaultClips.h"

namespace tl {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}
}  // namespace

void ClipLibrary::Add(ClipPtr clip) {
    if (!clip) return;
    for (ClipPtr& c : clips_) {
        if (c->Name() == clip->Name()) {
            c = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
    for (const ClipPtr& c : clips_)
        if (c->Name() == name) return c;
    for (const ClipPtr& c : clips_)
        if (EqualsIgnoreCase(c->Name(), name)) return c;
    return nullptr;
}

ClipLibrary ClipLibrary::Defaults() {
    ClipLibrary lib;
    for (ClipPtr& c : MakeDefaultClips()) lib.Add(std::move(c));
    return lib;
}

}  // namespace tl
