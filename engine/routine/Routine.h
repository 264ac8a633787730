#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Component;
struct RoutineState;

// A timed sequence: a C++20 coroutine started with Component::StartCoroutine.
// It runs synchronously to its first wait and resumes between frames.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

enum class WaitKind { None, Time, Frame, FixedStep, Until, Child };

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    unsigned long long id = 0;
    WaitKind kind = WaitKind::None;
    double deadline = 0;
    long long frame = 0;
    long long fixedStep = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    double timeBase = 0;  // where the next wait counts from: the last deadline reached, else now
    bool done = false;
    bool cancelled = false;
    bool running = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    unsigned waitSeq = 0;  // counts the waits; a queue entry of an earlier wait is stale
};

// A started routine. Awaiting it waits until it has ended.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Done() const { return !state_ || state_->done; }
    bool Valid() const { return static_cast<bool>(state_); }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits: co_await Wait(1.5f); co_await NextFrame(); co_await NextFixedStep(); co_await Until(pred).
struct Wait {
    explicit Wait(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Until {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
