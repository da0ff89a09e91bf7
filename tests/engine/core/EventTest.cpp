/*
 * Exercises an event's subscriber list under plain raises, under changes made from inside a raise,
 * and when an owner or the event itself goes away. Callbacks append letters to a log or add
 * distinct amounts to a counter, so one final value shows who ran, how often and in what order.
 * The ScopedSubscription tests follow a handle through moving, reassigning, resetting and
 * outliving its event.
 */
#include "engine/core/Event.h"

#include <string>

#include <gtest/gtest.h>

namespace tl {
namespace {

TEST(Event, CallsSubscribersInOrderWithArguments) {
    Event<int, const std::string&> e;
    std::string log;
    e.Subscribe([&](int n, const std::string& s) { log += "a" + std::to_string(n) + s; });
    const auto b = e.Subscribe([&](int n, const std::string&) { log += "b" + std::to_string(n); });
    e.Invoke(1, "x");
    e.Unsubscribe(b);
    e(2, "y");
    EXPECT_EQ(log, "a1xb1a2y");
    EXPECT_EQ(e.SubscriberCount(), 1);
}

TEST(Event, UnsubscribingDuringARaise) {
    Event<> e;
    std::string log;
    SubscriptionId self = 0, later = 0;
    // The ids are captured by reference because neither is known yet when this lambda is created;
    // both are filled in before the first raise.
    self = e.Subscribe([&] { log += "s"; e.Unsubscribe(self); e.Unsubscribe(later); });
    e.Subscribe([&] { log += "m"; });
    later = e.Subscribe([&] { log += "L"; });
    e.Invoke();
    e.Invoke();
    // The first raise logs "s", which removes itself and `later`, then "m"; the second finds just
    // "m" left.
    EXPECT_EQ(log, "smm");  // `later` was removed before its turn came
    EXPECT_EQ(e.SubscriberCount(), 1);

    Event<> c;
    int calls = 0;
    // Clearing in mid-raise must also stop the second callback, which has not had its turn yet, so
    // the count stays at 1.
    c.Subscribe([&] { ++calls; c.Clear(); });
    c.Subscribe([&] { ++calls; });
    c.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c.HasSubscribers());
}

TEST(Event, SubscribingDuringARaiseWaitsForTheNext) {
    Event<> e;
    std::string log;
    bool added = false;
    e.Subscribe([&] {
        log += "a";
        // Without the flag the second raise would subscribe yet another callback. With it, that
        // raise runs "a" and then the one "n", turning "a" into "aan".
        if (!added) {
            added = true;
            e.Subscribe([&] { log += "n"; });
        }
    });
    e.Invoke();
    EXPECT_EQ(log, "a");
    e.Invoke();
    EXPECT_EQ(log, "aan");

    // A raise from inside a raise reaches the same subscribers.
    Event<int> r;
    int depthSum = 0;
    r.Subscribe([&](int depth) {
        depthSum += depth;
        // Ends the recursion: the raises carry depths 0, 1 and 2, and a skipped nested raise would
        // leave the sum below 3.
        if (depth < 2) r.Invoke(depth + 1);
    });
    r.Invoke(0);
    EXPECT_EQ(depthSum, 0 + 1 + 2);
}

TEST(Event, OwnerBoundSubscriptionLapsesWithTheOwner) {
    Event<> e;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    e.Subscribe(owner, [&] { ++calls; });
    e.Subscribe(std::weak_ptr<const void>(), [&] { calls += 100; });  // no owner: never live
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.SubscriberCount(), 1);
    // Drops the last shared_ptr, so the subscription lapses without an Unsubscribe and without
    // another raise to notice it.
    owner.reset();
    EXPECT_FALSE(e.HasSubscribers());
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(ScopedSubscription, EndsWithItsScopeAndMovesWithItsOwner) {
    Event<int> e;
    int sum = 0;
    {
        ScopedSubscription a = e.SubscribeScoped([&](int v) { sum += v; });
        EXPECT_TRUE(a.Connected());
        e.Invoke(1);
        ScopedSubscription b = std::move(a);  // the moved-from one no longer owns it
        EXPECT_FALSE(a.Connected());
        EXPECT_TRUE(b.Connected());
        e.Invoke(10);
        // Had the first callback survived, the next raise would add 1 as well as 100 and the sum
        // would be 112 instead of 111.
        b = e.SubscribeScoped([&](int v) { sum += 100 * v; });  // assigning over ends the first
        EXPECT_EQ(e.SubscriberCount(), 1);
        e.Invoke(1);
    }
    EXPECT_EQ(sum, 1 + 10 + 100);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(ScopedSubscription, ResetDuringItsOwnCallIsSafe) {
    Event<> e;
    int calls = 0;
    ScopedSubscription s;
    // The callback captures the handle by reference and resets it while that same callback is
    // still running, so its captures must stay usable until it returns.
    s = e.SubscribeScoped([&] {
        ++calls;
        s.Reset();
    });
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.Connected());
}

// The case the raw event pointer got wrong: the event dies first.
TEST(ScopedSubscription, KnowsWhenItsEventIsGone) {
    ScopedSubscription s;
    {
        Event<> e;
        s = e.SubscribeScoped([] {});
        EXPECT_TRUE(s.Connected());
    }
    EXPECT_FALSE(s.Connected());
    s.Reset();  // nothing left to touch
}

TEST(ScopedSubscription, ReadsAsNotConnectedOnceClearedOrLapsed) {
    Event<> e;
    auto owner = std::make_shared<int>(0);
    ScopedSubscription bound = e.SubscribeScoped(owner, [] {});
    ScopedSubscription plain = e.SubscribeScoped([] {});
    owner.reset();
    EXPECT_FALSE(bound.Connected());
    EXPECT_TRUE(plain.Connected());
    e.Clear();
    EXPECT_FALSE(plain.Connected());
}

// A copy has the original's subscribers, but scoped ones end only with the original's.
TEST(ScopedSubscription, StaysWithTheEventItCameFrom) {
    auto original = std::make_unique<Event<>>();
    int calls = 0;
    ScopedSubscription s = original->SubscribeScoped([&] { ++calls; });
    Event<> copy = *original;
    copy.Invoke();
    EXPECT_EQ(calls, 1);
    original.reset();
    EXPECT_FALSE(s.Connected());
    s.Reset();
    // The handle is tied to the original event, so resetting it leaves the copied subscriber in
    // place.
    EXPECT_EQ(copy.SubscriberCount(), 1);
}

}  // namespace
}  // namespace tl
