/*
 * Runs a thread that wakes periodically and aborts the process when the last beat is too old. A
 * beat only stores an atomic timestamp; the mutex guards the stop flag and the activity name.
 */
#include "app/runner/Watchdog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace veru {

// thread_ is the last member declared, so the fields Watch() reads exist before it starts.
Watchdog::Watchdog(double limitSeconds)
    : limitNs_(static_cast<long long>(limitSeconds * 1e9)),
      lastBeat_(NowNs()),
      thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        // Without the mutex the flag could change between Watch() testing it and going to sleep,
        // and the notification would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

long long Watchdog::NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Watchdog::Beat() {
    lastBeat_.store(NowNs(), std::memory_order_relaxed);
}

void Watchdog::SetActivity(std::string activity) {
    std::lock_guard lock(mutex_);
    activity_ = std::move(activity);
    lastBeat_.store(NowNs(), std::memory_order_relaxed);
}

void Watchdog::Watch() {
    // Checks a few times per limit, so a hang is caught soon after the limit has passed.
    auto period = std::chrono::nanoseconds(std::max(limitNs_ / 20, 1000000LL));
    std::unique_lock lock(mutex_);
    // The wait releases the mutex while it sleeps and holds it again in the loop body, so
    // activity_ can't change while it is printed. A 10 s limit gives a check every 0.5 s.
    while (!stop_.wait_for(lock, period, [this] { return stopping_; })) {
        long long stalled = NowNs() - lastBeat_.load(std::memory_order_relaxed);
        if (stalled <= limitNs_) continue;
        std::fflush(stdout);
        std::fprintf(stderr,
                     "watchdog: a frame has taken more than %.1f s of wall time (during %s); aborting\n",
                     limitNs_ / 1e9, activity_.empty() ? "start-up" : activity_.c_str());
        std::fflush(stderr);
        std::abort();
    }
}

}  // namespace veru
