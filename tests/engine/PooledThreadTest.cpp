/*
 * Checks that a PooledThread joins like a std::thread while the thread beneath it is reused. One
 * test runs two functions in turn and expects equal thread ids; the other makes them overlap and
 * expects different ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/PooledThread.h"

using engine::PooledThread;

TEST(PooledThreadTest, JoinWaitsForTheFunctionAndTheNextStartReusesTheThread) {
    auto held = std::make_shared<int>(0);
    bool ran = false;
    std::thread::id ranOn;
    PooledThread first([&ran, &ranOn, held] {
        // Without the delay, a join that returned early could go unnoticed, since ran might
        // already be true.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ranOn = std::this_thread::get_id();
        ran = true;
    });
    std::thread::id firstId = first.get_id();
    EXPECT_TRUE(first.joinable());
    first.join();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(first.joinable());
    EXPECT_EQ(ranOn, firstId);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(held.use_count(), 1);  // the function and what it held are gone by then

    std::thread::id secondRanOn;
    PooledThread second([&secondRanOn] { secondRanOn = std::this_thread::get_id(); });
    second.join();
    EXPECT_EQ(secondRanOn, firstId);
}

TEST(PooledThreadTest, FunctionsRunningAtOnceHaveThreadsOfTheirOwn) {
    std::promise<void> secondStarted;
    auto started = secondStarted.get_future();
    std::future_status waited = std::future_status::timeout;
    // If second had to wait for first's thread, this would time out after ten seconds and fail the
    // check below instead of hanging.
    PooledThread first([&] { waited = started.wait_for(std::chrono::seconds(10)); });
    PooledThread second([&] { secondStarted.set_value(); });
    EXPECT_NE(first.get_id(), second.get_id());
    first.join();
    EXPECT_EQ(waited, std::future_status::ready);
    // Destroyed while it may still run: the destructor joins.
}
