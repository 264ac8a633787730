/*
 * Parks a coroutine at a co_await. Each await_suspend records in the routine's shared state what
 * it waits for, then passes that state to the scheduler through File. File comes last because
 * Suspended reads the kind and deadline to choose a queue.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
void File(const std::shared_ptr<RoutineState>& s) {
    if (auto* e = Engine::CurrentOrNull()) e->routines().Suspended(s);
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. Swallowing it lets the coroutine reach its final
        // suspend, so the scheduler finishes it like any other.
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("A routine ended on an exception: ") + ex.what());
    } catch (...) {
        Log::Error("A routine ended on an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Coroutine::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::Child;
    s->child = state_;
    state_->waiters.push_back(s);
    File(s);
}

void Wait::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::Time;
    // Counts from timeBase, so chained waits don't drift: woken at 1.02 for deadline 1.0,
    // Wait(0.5) ends at 1.5.
    s->deadline = s->timeBase + seconds;
    File(s);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::Frame;
    auto* e = Engine::CurrentOrNull();
    s->frame = e ? e->FrameCount() : 0;
    File(s);
}

void NextFixedStep::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::FixedStep;
    auto* e = Engine::CurrentOrNull();
    s->fixedStep = e ? e->FixedStepCount() : 0;
    File(s);
}

void Until::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::Until;
    s->predicate = predicate;
    File(s);
}

}  // namespace engine
