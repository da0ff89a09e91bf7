#include "game/screens/ScreenLabel.h"

#include "engine/scene/GameObject.h"

namespace tl {

ScreenLabel::Writer& ScreenLabel::Current() {
    static Writer writer;
    return writer;
}

void ScreenLabel::SetWriter(Writer writer) { Current() = std::move(writer); }

void ScreenLabel::Write(const Component& owner, Handle& handle, const std::string& text) {
    handle.shown = text;
    if (Writer& w = Current(); w && owner.gameObject()) w(*owner.gameObject(), text);
}

}  // namespace tl
