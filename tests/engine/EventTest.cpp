/*
 * Checks Event's delivery rules: subscription order, removal during a raise, and subscriptions
 * that outlive their event. Handlers append to a vector, so one comparison covers both order and
 * count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::Subscription;

TEST(EventTest, SubscribersRunInOrderAndTwiceWhenSubscribedTwice) {
    Event<int> e;
    std::vector<int> seen;
    auto a = e.Subscribe([&](int v) { seen.push_back(v); });
    // b and c stand for one handler subscribed twice; after c is reset, b's 10 must still appear.
    auto b = e.Subscribe([&](int v) { seen.push_back(v * 10); });
    auto c = e.Subscribe([&](int v) { seen.push_back(v * 10); });
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20, 20}));
    c.Reset();  // one unsubscribe removes one
    seen.clear();
    e.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
}

TEST(EventTest, UnsubscribingDuringARaiseDoesNotBreakIt) {
    Event<> e;
    std::vector<int> seen;
    std::optional<Subscription> second;
    auto first = e.Subscribe([&] {
        seen.push_back(1);
        second.reset();  // removes a later subscriber: it is skipped
    });
    second = e.Subscribe([&] { seen.push_back(2); });
    // Declared empty first so that its handler can capture it by reference and reset it from
    // inside.
    Subscription third;
    third = e.Subscribe([&] {
        seen.push_back(3);
        third.Reset();  // removes itself while running
    });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    seen.clear();
    // Both removals must last beyond the raise in which they were made, which leaves only the
    // first handler.
    e.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(EventTest, RaisingWithoutSubscribersDoesNothingAndSubscriptionsOutliveTheEvent) {
    Subscription keep;
    {
        Event<int> e;
        e.Raise(3);
        EXPECT_FALSE(e.HasSubscribers());
        keep = e.Subscribe([](int) {});
        EXPECT_TRUE(e.HasSubscribers());
    }
    keep.Reset();  // the event is gone: harmless
}
