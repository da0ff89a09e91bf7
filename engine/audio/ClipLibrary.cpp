/*
 * Keeps clips in a plain list with one entry per exact name, in the order they were first added.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/DefaultClips.h"
#include "engine/core/TextCompare.h"

namespace tl {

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
    // A second pass, so an exact match late in the list beats a case-insensitive one before it.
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
