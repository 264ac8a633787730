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
    auto snapshot = routines_;
    for (auto& s : snapshot)
        if (s->ownerKey == owner) Stop(s);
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
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (s->done || s->running) continue;
        switch (s->kind) {
            case WaitKind::Time:
                if (now + kTimeEpsilon >= s->deadline) {
                    s->timeBase = s->deadline;
                    Resume(s, now);
                }
                break;
            case WaitKind::Frame:
                if (frame > s->frame) {
                    s->timeBase = now;
                    Resume(s, now);
                }
                break;
            case WaitKind::Until:
                if (s->predicate && s->predicate()) {
                    s->timeBase = now;
                    Resume(s, now);
                }
                break;
            default:
                break;
        }
    }
    Compact();
}

void RoutineScheduler::RunFixedPass(double now, long long fixedStep) {
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (!s->done && !s->running && s->kind == WaitKind::FixedStep && fixedStep > s->fixedStep) {
            s->timeBase = now;
            Resume(s, now);
        }
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace engine
