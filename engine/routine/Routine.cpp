#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;

double Now() {
    auto* e = Engine::CurrentOrNull();
    return e ? e->Time() : 0.0;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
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
}

void Wait::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::Time;
    s->deadline = s->timeBase + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::Frame;
    auto* e = Engine::CurrentOrNull();
    s->frame = e ? e->FrameCount() : 0;
}

void NextFixedStep::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::FixedStep;
    auto* e = Engine::CurrentOrNull();
    s->fixedStep = e ? e->FixedStepCount() : 0;
}

void Until::await_suspend(Routine::Handle h) const {
    auto& s = h.promise().state;
    s->kind = WaitKind::Until;
    s->predicate = predicate;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Routine not started: the object \"" + owner.gameObject().name + "\" is inactive");
        h.destroy();
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    h.promise().state = s;
    s->owner = &owner;
    s->ownerKey = &owner;
    s->id = nextId_++;
    s->timeBase = LocalTime(Now());  // started from a routine: in step with it
    routines_.push_back(s);
    Resume(s, Now());
    return Coroutine(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s, double now) {
    if (s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
    bool completed = !s->cancelled;
    s->done = true;
    s->predicate = nullptr;
    s->child.reset();
    if (!completed) return;  // a stopped routine never wakes its waiters
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters) {
        auto ws = w.lock();
        if (ws && !ws->done && ws->kind == WaitKind::Child && ws->child == s) {
            ws->timeBase = now;
            Resume(ws, now);
        }
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s, double now) {
    if (s->done || s->running) return;
    Component* owner = s->owner.Get();
    if (s->cancelled || !owner || !owner->gameObject().activeInHierarchy()) {
        s->cancelled = true;
        Finish(s, now);
        return;
    }
    s->running = true;
    s->kind = WaitKind::None;
    s->predicate = nullptr;
    s->child.reset();
    RoutineState* outer = running_;
    running_ = s.get();
    s->handle.resume();
    running_ = outer;
    s->running = false;
    if (s->cancelled || s->handle.done()) Finish(s, now);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->cancelled = true;
    if (!s->running) Finish(s, Now());  // a running one ends at its next wait
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    // Called for every component hidden or destroyed, most of which own no routine: find the few
    // first rather than copy the whole list each time. Stopping may wake or start others.
    std::vector<std::shared_ptr<RoutineState>> owned;
    for (auto& s : routines_)
        if (s->ownerKey == owner && !s->done) owned.push_back(s);
    for (auto& s : owned) Stop(s);
}

void RoutineScheduler::StopAll() {
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        s->cancelled = true;
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = nullptr;
            s->done = true;
        }
    }
    routines_.clear();
}

void RoutineScheduler::RunFramePass(double now, long long frame) {
    // Only the routines there when the pass begins; those started during it have already run to
    // their first wait. The list only grows until Compact, so indexes stay valid without a copy.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.done || state.running) continue;
        bool wake = false;
        switch (state.kind) {
            case WaitKind::Time:
                wake = now + kTimeEpsilon >= state.deadline;
                if (wake) state.timeBase = state.deadline;
                break;
            case WaitKind::Frame:
                wake = frame > state.frame;
                if (wake) state.timeBase = now;
                break;
            case WaitKind::Until:
                wake = state.predicate && state.predicate();
                if (wake) state.timeBase = now;
                break;
            default:
                break;
        }
        if (!wake) continue;
        std::shared_ptr<RoutineState> s = routines_[i];
        Resume(s, now);
    }
    Compact();
}

void RoutineScheduler::RunFixedPass(double now, long long fixedStep) {
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.done || state.running || state.kind != WaitKind::FixedStep || fixedStep <= state.fixedStep)
            continue;
        std::shared_ptr<RoutineState> s = routines_[i];
        s->timeBase = now;
        Resume(s, now);
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace engine
