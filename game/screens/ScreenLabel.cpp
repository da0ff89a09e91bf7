/*
 * Sends a displayer's text to one shared writer or, when none is set, to the TextLabel on the same
 * object, recording the text first so that Read returns it even without a label.
 */
#include "game/screens/ScreenLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace tl {

ScreenLabel::Writer& ScreenLabel::Current() {
    static Writer writer;
    return writer;
}

void ScreenLabel::SetWriter(Writer writer) { Current() = std::move(writer); }

void ScreenLabel::Write(const Component& owner, Handle& handle, const std::string& text) {
    handle.shown = text;
    GameObject* go = owner.gameObject();
    if (!go) return;
    if (Writer& w = Current()) w(*go, text);
    else if (TextLabel* label = go->GetComponent<TextLabel>()) label->SetText(text);
}

}  // namespace tl
