#pragma once
// Animation events call named handlers on the controller's own object. A component registers
// its handlers, usually in Awake:
//   RegisterAnimationEvent(*this, "OpenAnimationComplete", [this] { OpenAnimationComplete(); });
//   RegisterAnimationEvent(*this, "EnableCard", [this](const AnimationEventArgs& e) { EnableCard(e.intParameter); });
// A handler lapses when the component that registered it is destroyed.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tl {

struct AnimationEventArgs {
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// The handler table of one object; added by RegisterAnimationEvent.
class AnimationEventReceiver : public Component {
public:
    using Handler = std::function<void(const AnimationEventArgs&)>;
    void Add(const std::string& function, std::weak_ptr<const void> owner, Handler handler);
    bool HasHandler(std::string_view function) const;
    // Runs every live handler of the function; false when there is none.
    bool Dispatch(const AnimationEventArgs& args);

private:
    std::map<std::string, Event<const AnimationEventArgs&>, std::less<>> handlers_;
};

void RegisterAnimationEvent(Component& owner, const std::string& function, std::function<void()> handler);
void RegisterAnimationEvent(Component& owner, const std::string& function, AnimationEventReceiver::Handler handler);

}  // namespace tl
