#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

inline long long MonotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The kernel gives a process's start time in 10 ms steps only. So the program notes the monotonic
// clock and executes itself again: the same process then starts afresh (loader, static
// registrations, engine, scene), and its start is known to the nanosecond.
inline long long ProcessStartNs(char** argv) {
    constexpr const char* StartEnv = "VERU_BENCH_START_NS";
    if (const char* noted = std::getenv(StartEnv)) {
        long long start = std::atoll(noted);
        unsetenv(StartEnv);
        return start;
    }
    std::string now = std::to_string(MonotonicNs());
    setenv(StartEnv, now.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "%s: cannot execute itself again; start-up counted from main\n", argv[0]);
    unsetenv(StartEnv);
    return MonotonicNs();
}

}  // namespace bench
