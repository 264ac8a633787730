#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace veru {

// Ends the process when the main thread stops making progress: a frame (or whatever runs between
// two beats) that takes longer than the limit in wall time is a hang, and waiting longer would
// only hide it. Prints the limit and the activity last named, then aborts.
class Watchdog {
public:
    explicit Watchdog(double limitSeconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The main thread is alive; called at the start of every frame.
    void Beat();
    // What the main thread is doing, for the message (an action of the soak).
    void SetActivity(std::string activity);

private:
    void Watch();
    static long long NowNs();

    const long long limitNs_;
    std::atomic<long long> lastBeat_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::string activity_;
    std::thread thread_;
};

}  // namespace veru
