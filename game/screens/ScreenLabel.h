#pragma once
// How a data displayer writes to the text label on its own object: the engine's TextLabel
// unless another writer is installed. The displayer also keeps what it last wrote.
#include <functional>
#include <string>
#include "engine/scene/Component.h"

namespace tl {

class GameObject;

class ScreenLabel {
public:
    struct Handle {
        std::string shown;
    };
    // Writes the text to the object's label; false when the object has none.
    using Writer = std::function<bool(GameObject& object, const std::string& text)>;

    static void SetWriter(Writer writer);
    static void Write(const Component& owner, Handle& handle, const std::string& text);
    static std::string Read(const Component&, const Handle& handle) { return handle.shown; }

private:
    static Writer& Current();
};

}  // namespace tl
