#pragma once
// A component with a change hook for designers' tools; in the running game it is never a
// stored template.
#include "engine/scene/Component.h"

namespace tl {

class CustomComponent : public Component {
public:
    virtual void OnValueChanged() = 0;
    bool IsTemplateAsset() const { return false; }
};

}  // namespace tl
