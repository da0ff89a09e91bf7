/*
 * Routes named animation events to handlers kept on the same object as the component that
 * registers them. Registration creates the receiver on first use, and Dispatch looks the name up
 * and reports whether anyone was listening.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/scene/GameObject.h"

namespace tl {

void AnimationEventReceiver::Add(const std::string& function, std::weak_ptr<const void> owner, Handler handler) {
    handlers_[function].Subscribe(std::move(owner), std::move(handler));
}

bool AnimationEventReceiver::HasHandler(std::string_view function) const {
    auto it = handlers_.find(function);
    return it != handlers_.end() && it->second.HasSubscribers();
}

bool AnimationEventReceiver::Dispatch(const AnimationEventArgs& args) {
    auto it = handlers_.find(args.function);
    // A name stays in the map once registered, so finding the entry is not enough; it may have no
    // subscribers left.
    if (it == handlers_.end() || !it->second.HasSubscribers()) return false;
    it->second.Invoke(args);
    return true;
}

void RegisterAnimationEvent(Component& owner, const std::string& function, AnimationEventReceiver::Handler handler) {
    GameObject* go = owner.gameObject();
    if (!go) return;
    auto* receiver = go->GetComponent<AnimationEventReceiver>();
    if (!receiver) receiver = go->AddComponent<AnimationEventReceiver>();
    // The lifetime token ties the handler to the registering component, not to the receiver.
    receiver->Add(function, owner.LifetimeToken(), std::move(handler));
}

void RegisterAnimationEvent(Component& owner, const std::string& function, std::function<void()> handler) {
    // The explicit Handler type selects the other overload; the wrapper drops the arguments.
    RegisterAnimationEvent(owner, function, AnimationEventReceiver::Handler([h = std::move(handler)](const AnimationEventArgs&) { h(); }));
}

}  // namespace tl
