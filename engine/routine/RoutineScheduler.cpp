#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
// Due timers are taken off the heap one by one, at the log of its size each, while they are no
// more than this many or a sixteenth of the heap; past that they are split off in one sweep.
constexpr std::size_t kTimersPoppedOneByOne = 32;

double Now() {
    auto* e = Engine::CurrentOrNull();
    return e ? e->Time() : 0.0;
}

bool Due(double deadline, double now) {
    return now + kTimeEpsilon >= deadline;
}
}  // namespace

std::shared_ptr<RoutineState> RoutineScheduler::Entry::Current() const {
    auto s = state.lock();
    if (!s || s->done || s->waitSeq != seq) return nullptr;
    return s;
}

RoutineScheduler::Entry RoutineScheduler::EntryOf(const std::shared_ptr<RoutineState>& s) {
    return Entry{s, s->id, s->waitSeq, s->deadline, false, s.get(), s->handle.address()};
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
    Owned& owned = byOwner_[&owner];
    owned.routines.push_back(s);
    ++owned.live;
    ++live_;
    Resume(s, Now());
    return Coroutine(s);
}

void RoutineScheduler::Suspended(const std::shared_ptr<RoutineState>& s) {
    ++s->waitSeq;
    Entry e = EntryOf(s);
    // A routine later in start order than the one resuming, woken out of turn during the frame
    // pass, is looked at again by that pass, as it would be walking the routines in order.
    bool joinsPass = inPass_ && s->id > passCursor_ && s->id < passLimit_;
    switch (s->kind) {
        case WaitKind::Time:
            timers_.push_back(e);
            std::push_heap(timers_.begin(), timers_.end(), LaterDeadline{});
            joinsPass = joinsPass && Due(s->deadline, passNow_);
            break;
        case WaitKind::Frame:
        case WaitKind::Until:
            polled_.push_back(e);
            break;
        case WaitKind::FixedStep:
            fixed_.push_back(e);
            joinsPass = false;
            break;
        default:
            joinsPass = false;  // a child wait is woken by the child's end
            break;
    }
    if (joinsPass) {
        joined_.push_back(e);
        std::push_heap(joined_.begin(), joined_.end(), LaterStart{});
    }
}

void RoutineScheduler::Forget(const RoutineState& s) {
    auto it = byOwner_.find(s.ownerKey);
    if (it == byOwner_.end()) return;
    // Ended routines leave the list in batches, so ending all of a busy owner's stays linear.
    Owned& owned = it->second;
    if (--owned.live == 0) {
        byOwner_.erase(it);
    } else if (owned.routines.size() > 2 * owned.live + 8) {
        std::erase_if(owned.routines, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state, double now) {
    std::shared_ptr<RoutineState> s = state;  // the owner's list may hold the last reference
    if (s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
    bool completed = !s->cancelled;
    if (!s->done) {
        s->done = true;
        --live_;
        Forget(*s);
    }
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
    // Called for every component hidden or destroyed, most of which own no routine.
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    auto owned = it->second.routines;  // stopping may wake or start others
    for (auto& s : owned) Stop(s);
}

void RoutineScheduler::StopAll() {
    std::vector<std::shared_ptr<RoutineState>> all;
    for (auto& [owner, owned] : byOwner_)
        for (auto& s : owned.routines)
            if (!s->done) all.push_back(s);
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->id < b->id; });
    timers_.clear();
    polled_.clear();
    fixed_.clear();
    pass_.clear();
    passNext_ = 0;
    joined_.clear();
    for (auto& s : all) {
        s->cancelled = true;
        if (s->handle && !s->running) {  // a running one ends when it returns
            s->handle.destroy();
            s->handle = nullptr;
            s->done = true;
            --live_;
            Forget(*s);
        }
    }
}

std::size_t RoutineScheduler::CountDueTimers(std::size_t i, double now, std::size_t cap) const {
    if (cap == 0 || i >= timers_.size() || !Due(timers_[i].deadline, now)) return 0;
    std::size_t n = 1 + CountDueTimers(2 * i + 1, now, cap - 1);
    return n + CountDueTimers(2 * i + 2, now, cap - n);
}

void RoutineScheduler::TakeDueTimers(double now) {
    // A few timers fall due in most frames. When a crowd started together falls due at once, one
    // sweep takes them out in the heap's order (for such a crowd, their start order) and the heap is
    // built again, in time linear in its size.
    std::size_t many = std::max(kTimersPoppedOneByOne, timers_.size() / 16);
    if (CountDueTimers(0, now, many + 1) > many) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            if (Due(timers_[i].deadline, now))
                pass_.push_back(std::move(timers_[i]));
            else if (kept++ != i)
                timers_[kept - 1] = std::move(timers_[i]);
        }
        timers_.resize(kept);
        std::make_heap(timers_.begin(), timers_.end(), LaterDeadline{});
        return;
    }
    while (!timers_.empty() && Due(timers_.front().deadline, now)) {
        std::pop_heap(timers_.begin(), timers_.end(), LaterDeadline{});
        pass_.push_back(std::move(timers_.back()));
        timers_.pop_back();
    }
}

bool RoutineScheduler::NextInPass(Entry& e) {
    bool fromJoined =
        !joined_.empty() && (passNext_ == pass_.size() || joined_.front().id < pass_[passNext_].id);
    if (fromJoined) {
        std::pop_heap(joined_.begin(), joined_.end(), LaterStart{});
        e = std::move(joined_.back());
        joined_.pop_back();
        return true;
    }
    if (passNext_ == pass_.size()) return false;
    e = std::move(pass_[passNext_++]);
    return true;
}

void RoutineScheduler::RunFramePass(double now, long long frame) {
    // Only the routines there when the pass begins; those started during it have already run to
    // their first wait.
    pass_.clear();
    passNext_ = 0;
    joined_.clear();
    TakeDueTimers(now);
    for (auto& e : polled_) {
        if (!e.Current()) continue;
        e.keep = true;
        pass_.push_back(e);
    }
    polled_.clear();
    auto earlierStart = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    if (!std::is_sorted(pass_.begin(), pass_.end(), earlierStart))
        std::sort(pass_.begin(), pass_.end(), earlierStart);
    inPass_ = true;
    passNow_ = now;
    passLimit_ = nextId_;
    Entry e;
    while (true) {
        // A crowd woken together lies all over memory: ask for the states and frames a few ahead.
        if (passNext_ + 8 < pass_.size()) __builtin_prefetch(pass_[passNext_ + 8].stateAt);
        if (passNext_ + 4 < pass_.size()) __builtin_prefetch(pass_[passNext_ + 4].frameAt);
        if (!NextInPass(e)) break;
        std::shared_ptr<RoutineState> s = e.Current();
        if (!s) continue;
        if (s->running) {
            if (e.keep) polled_.push_back(e);
            continue;
        }
        passCursor_ = s->id;
        bool wake = false;
        switch (s->kind) {
            case WaitKind::Time:
                wake = Due(s->deadline, now);
                if (wake) s->timeBase = s->deadline;
                break;
            case WaitKind::Frame:
                wake = frame > s->frame;
                if (wake) s->timeBase = now;
                break;
            case WaitKind::Until:
                wake = s->predicate && s->predicate();
                if (wake) s->timeBase = now;
                break;
            default:
                break;
        }
        if (wake) {
            Resume(s, now);
        } else if (e.keep) {
            polled_.push_back(e);
        }
    }
    inPass_ = false;
}

void RoutineScheduler::RunFixedPass(double now, long long fixedStep) {
    // A fixed-step wait begun during this pass counts from this step, so none joins it.
    std::vector<Entry> waiting = std::move(fixed_);
    fixed_.clear();
    std::sort(waiting.begin(), waiting.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    for (auto& e : waiting) {
        std::shared_ptr<RoutineState> s = e.Current();
        if (!s) continue;
        if (s->running || s->kind != WaitKind::FixedStep || fixedStep <= s->fixedStep) {
            fixed_.push_back(e);
            continue;
        }
        s->timeBase = now;
        Resume(s, now);
    }
}

}  // namespace engine
