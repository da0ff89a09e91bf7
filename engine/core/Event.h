#pragma once
// A multicast callback. Subscribers may unsubscribe themselves or others, or subscribe new
// callbacks, while the event is being raised: removed ones are skipped at once, added ones are
// first called by the next raise. A subscription bound to an owner lapses once the owner is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tl {

using SubscriptionId = uint64_t;

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Subscribe(Callback cb) { return Add(std::move(cb), {}, false); }
    // `owner` is any object handle whose expiry ends the subscription (a scene object or component).
    SubscriptionId Subscribe(std::weak_ptr<const void> owner, Callback cb) {
        return Add(std::move(cb), std::move(owner), true);
    }
    void Unsubscribe(SubscriptionId id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        Compact();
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

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 0;
    int depth_ = 0;
};

}  // namespace tl
