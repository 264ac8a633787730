#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Keeps every started routine and resumes them in start order. A frame touches only what is
// awake: sleeping routines wait in a timer queue ordered by deadline, frame and condition waits in
// a list polled each pass, and each owner's routines are listed under it, so stopping them costs
// what it owns.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    Coroutine Start(Component& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopOwnedBy(const Component* owner);
    // The routine pass of a frame: time, frame and condition waits.
    void RunFramePass(double now, long long frame);
    // After each fixed step: fixed-step waits.
    void RunFixedPass(double now, long long fixedStep);
    // Routines not yet ended.
    std::size_t Count() const { return live_; }
    void StopAll();
    // Files a routine that has just begun a wait (called by the awaitables).
    void Suspended(const std::shared_ptr<RoutineState>& state);
    // The time the running routine stands at (the deadline it woke for), or `now` outside routines.
    // Tweens and animation states started from a routine count from it, so chains keep in step.
    double LocalTime(double now) const {
        return running_ && running_->timeBase < now ? running_->timeBase : now;
    }

private:
    // One wait of one routine; stale once the routine has ended or begun another wait.
    struct Entry {
        std::weak_ptr<RoutineState> state;
        unsigned long long id = 0;
        unsigned seq = 0;
        double deadline = 0;
        bool keep = false;  // a poll entry taken from the list at the start of a pass goes back if not woken
        // Where the routine's state and frame lie, for the pass to ask for them ahead: only ever
        // prefetched, never read through (they may have gone).
        const void* stateAt = nullptr;
        const void* frameAt = nullptr;
        std::shared_ptr<RoutineState> Current() const;
    };
    struct LaterDeadline {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.deadline != b.deadline ? a.deadline > b.deadline : a.id > b.id;
        }
    };
    struct LaterStart {
        bool operator()(const Entry& a, const Entry& b) const { return a.id > b.id; }
    };
    static Entry EntryOf(const std::shared_ptr<RoutineState>& s);
    // Moves the timer entries due at `now` to the end of pass_ (stale ones too: the pass skips them).
    void TakeDueTimers(double now);
    // The due timers in the heap under index i, counted up to `cap`: those under one not due are
    // not due either, so this costs what it counts.
    std::size_t CountDueTimers(std::size_t i, double now, std::size_t cap) const;
    // The next entry of the pass in start order, from pass_ or from those that joined it.
    bool NextInPass(Entry& e);

    void Resume(const std::shared_ptr<RoutineState>& s, double now);
    void Finish(const std::shared_ptr<RoutineState>& s, double now);
    void Forget(const RoutineState& s);

    struct Owned {
        std::vector<std::shared_ptr<RoutineState>> routines;  // in start order; may hold ended ones
        std::size_t live = 0;
    };
    std::unordered_map<const Component*, Owned> byOwner_;
    std::vector<Entry> timers_;  // a heap by deadline, then start order
    std::vector<Entry> polled_;  // frame and condition waits
    std::vector<Entry> fixed_;   // fixed-step waits
    // The frame pass under way: the routines it may still wake, sorted by start order and walked
    // from passNext_ on. Those woken out of turn during the pass join it through joined_, a heap in
    // start order: only those started before it began and after the one being resumed.
    std::vector<Entry> pass_;
    std::size_t passNext_ = 0;
    std::vector<Entry> joined_;
    bool inPass_ = false;
    unsigned long long passCursor_ = 0;
    unsigned long long passLimit_ = 0;
    double passNow_ = 0;

    std::size_t live_ = 0;
    unsigned long long nextId_ = 1;
    RoutineState* running_ = nullptr;
};

}  // namespace engine
