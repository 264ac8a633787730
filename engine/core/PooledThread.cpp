#include "engine/core/PooledThread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// One function handed to a thread, and whether it has returned.
struct PooledRun {
    std::function<void()> function;
    std::thread::id thread;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

namespace {

using Run = std::shared_ptr<PooledRun>;

// A thread of the stock, and the function it is to run next.
struct Worker {
    std::thread::id id;
    std::mutex mutex;
    std::condition_variable wake;
    Run next;
};

struct Stock {
    std::mutex mutex;
    std::vector<Worker*> idle;
};

// Never destroyed, nor are its workers: idle threads wait on them until the process ends.
Stock& TheStock() {
    static Stock* stock = new Stock;
    return *stock;
}

void Serve(Worker* worker) {
    for (;;) {
        Run run;
        {
            std::unique_lock lock(worker->mutex);
            worker->wake.wait(lock, [worker] { return worker->next != nullptr; });
            run = std::move(worker->next);
        }
        run->function();
        run->function = nullptr;  // what it holds is let go before the join returns, as with std::thread
        {
            // Back in stock before the joiner hears of it, so a start right after the join finds it.
            std::lock_guard lock(TheStock().mutex);
            TheStock().idle.push_back(worker);
        }
        {
            std::lock_guard lock(run->mutex);
            run->done = true;
        }
        run->ended.notify_all();
    }
}

}  // namespace

PooledThread::PooledThread(std::function<void()> function) : run_(std::make_shared<PooledRun>()) {
    run_->function = std::move(function);
    Worker* worker = nullptr;
    {
        std::lock_guard lock(TheStock().mutex);
        if (!TheStock().idle.empty()) {
            worker = TheStock().idle.back();
            TheStock().idle.pop_back();
        }
    }
    if (!worker) {
        worker = new Worker;
        std::thread thread(Serve, worker);
        worker->id = thread.get_id();
        thread.detach();
    }
    run_->thread = worker->id;
    std::lock_guard lock(worker->mutex);
    worker->next = run_;
    worker->wake.notify_one();
}

PooledThread::~PooledThread() {
    if (joinable()) join();
}

PooledThread& PooledThread::operator=(PooledThread&& other) noexcept {
    if (this != &other) {
        if (joinable()) join();
        run_ = std::move(other.run_);
    }
    return *this;
}

void PooledThread::join() {
    if (!run_) return;
    {
        std::unique_lock lock(run_->mutex);
        run_->ended.wait(lock, [this] { return run_->done; });
    }
    run_ = nullptr;
}

std::thread::id PooledThread::get_id() const {
    return run_ ? run_->thread : std::thread::id();
}

}  // namespace engine
