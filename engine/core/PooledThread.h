#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace engine {

struct PooledRun;

// A thread for a service's worker loop, used as a std::thread is (start, join), taken from a
// process-wide stock of idle threads and given back when the function returns. Every engine of a
// scenario suite starts the same few workers (the SDK's thread, the web worker); making and
// ending a thread costs more than what most of them do in a scenario. A thread keeps nothing from
// one function to the next but its thread-local variables, which the engine's workers do not use.
class PooledThread {
public:
    PooledThread() = default;
    explicit PooledThread(std::function<void()> run);
    // Joins a function still running, rather than ending the process as std::thread would.
    ~PooledThread();
    PooledThread(PooledThread&& other) noexcept = default;
    // Joins the function this one was running, if any, first.
    PooledThread& operator=(PooledThread&& other) noexcept;

    bool joinable() const { return run_ != nullptr; }
    // Waits for the function to return.
    void join();
    // The thread running the function; the default id when none is.
    std::thread::id get_id() const;

private:
    std::shared_ptr<PooledRun> run_;
};

}  // namespace engine
