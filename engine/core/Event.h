#pragma once
// A multicast callback. Subscribers may unsubscribe themselves or others, or subscribe new
// callbacks, while the event is being raised: removed ones are skipped at once, added ones are
// first called by the next raise. A subscription bound to an owner lapses once the owner is gone.
// A ScopedSubscription unsubscribes when it goes out of scope, and is safe to keep after its
// event has gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tl {

using SubscriptionId = uint64_t;

namespace detail {
// What a scoped subscription needs of its event, whatever the event's arguments.
class EventSubscriptions {
public:
    virtual void Unsubscribe(SubscriptionId id) = 0;
    virtual bool IsSubscribed(SubscriptionId id) const = 0;
protected:
    ~EventSubscriptions() = default;
};
}  // namespace detail

// Owns one subscription: unsubscribes when destroyed, reset or assigned over. It holds only a
// weak reference to its event, so it may outlive the event (it then reads as not connected).
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<detail::EventSubscriptions* const> event, SubscriptionId id)
        : event_(std::move(event)), id_(id) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : event_(std::move(other.event_)), id_(other.id_) {
        other.id_ = 0;
    }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    // Unsubscribes now (nothing when the event is gone).
    void Reset() {
        if (auto event = event_.lock()) (*event)->Unsubscribe(id_);
        event_.reset();
        id_ = 0;
    }
    // The event still exists and still calls this subscription (not unsubscribed, cleared or
    // lapsed with its owner).
    bool Connected() const {
        auto event = event_.lock();
        return event && (*event)->IsSubscribed(id_);
    }
    explicit operator bool() const { return Connected(); }

private:
    std::weak_ptr<detail::EventSubscriptions* const> event_;
    SubscriptionId id_ = 0;
};

template <typename... Args>
class Event final : private detail::EventSubscriptions {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // A copy has the same subscribers; scoped subscriptions stay with the original.
    Event(const Event& other) : entries_(other.entries_), nextId_(other.nextId_) {}
    Event& operator=(const Event& other) {
        entries_ = other.entries_;
        nextId_ = other.nextId_;
        return *this;
    }
    ~Event() = default;

    SubscriptionId Subscribe(Callback cb) { return Add(std::move(cb), {}, false); }
    // `owner` is any object handle whose expiry ends the subscription (a scene object or component).
    SubscriptionId Subscribe(std::weak_ptr<const void> owner, Callback cb) {
        return Add(std::move(cb), std::move(owner), true);
    }
    // The subscription ends when the returned object goes out of scope.
    [[nodiscard]] ScopedSubscription SubscribeScoped(Callback cb) {
        return ScopedSubscription(Self(), Subscribe(std::move(cb)));
    }
    [[nodiscard]] ScopedSubscription SubscribeScoped(std::weak_ptr<const void> owner, Callback cb) {
        return ScopedSubscription(Self(), Subscribe(std::move(owner), std::move(cb)));
    }
    void Unsubscribe(SubscriptionId id) override {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
    }
    bool IsSubscribed(SubscriptionId id) const override {
        for (auto& e : entries_)
            if (e.id == id) return Live(e);
        return false;
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }
    bool HasSubscribers() const {
        for (auto& e : entries_)
            if (Live(e)) return true;
        return false;
    }
    int SubscriberCount() const {
        int n = 0;
        for (auto& e : entries_) n += Live(e) ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();  // callbacks added during the raise wait for the next
        for (size_t i = 0; i < count; ++i) {
            if (!Live(entries_[i])) {
                entries_[i].removed = true;
                continue;
            }
            Callback cb = entries_[i].cb;  // copy: the vector may grow under us
            cb(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        SubscriptionId id;
        Callback cb;
        std::weak_ptr<const void> owner;
        bool bound;
        bool removed;
    };
    static bool Live(const Entry& e) { return !e.removed && (!e.bound || !e.owner.expired()); }
    SubscriptionId Add(Callback cb, std::weak_ptr<const void> owner, bool bound) {
        const SubscriptionId id = ++nextId_;
        entries_.push_back(Entry{id, std::move(cb), std::move(owner), bound, false});
        return id;
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    }

    // Made on the first scoped subscription; its expiry tells them the event is gone.
    std::weak_ptr<detail::EventSubscriptions* const> Self() {
        if (!self_) self_ = std::make_shared<detail::EventSubscriptions* const>(static_cast<detail::EventSubscriptions*>(this));
        return self_;
    }

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 0;
    int depth_ = 0;
    std::shared_ptr<detail::EventSubscriptions* const> self_;
};

}  // namespace tl
