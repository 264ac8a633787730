#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
constexpr std::size_t PrefetchAhead = 8;
}  // namespace

TweenManager::TweenManager() {
    Engine::Current().AddFrameHook(FramePhase::Animate, [this] { Update(); });
}

TweenManager& TweenManager::Get() {
    return Engine::Current().Global<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) roots_.push_back(std::move(tween));
}

void TweenManager::Update() {
    double now = Engine::Current().Time();
    // Tweens made by callbacks during this pass wait for the next frame. Nothing leaves roots_
    // before the sweep below, so the list keeps every tween of the pass alive (a callback may add to
    // it, moving it: hence the index).
    std::size_t n = roots_.size();
    bool ended = false;
    for (std::size_t i = 0; i < n; ++i) {
        // The tweens and what they write lie apart in memory; asking for them a few steps ahead
        // overlaps the waits.
        if (i + PrefetchAhead < n) {
            const char* ahead = reinterpret_cast<const char*>(roots_[i + PrefetchAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 127);
        }
        // Half as far ahead, that tween's lines have come: ask for what its write touches.
        if (i + PrefetchAhead / 2 < n) {
            const TweenCore& near = *roots_[i + PrefetchAhead / 2];
            __builtin_prefetch(near.written.LifeAddress());
            __builtin_prefetch(static_cast<const char*>(near.written.UncheckedAddress()) +
                               near.writtenOffset);
        }
        TweenCore* t = roots_[i].get();
        if (t->nested || !t->Alive()) {
            ended = true;
            continue;
        }
        t->Advance(now - t->startTime);
        if (t->nested || !t->Alive()) ended = true;
    }
    // A tween ends in its own step (seen above), by a kill or by going into a sequence (both
    // counted): the sweep runs only in frames that may have something to drop.
    if (!ended && TweenCore::endsOutsideStep == sweptEnds_) return;
    sweptEnds_ = TweenCore::endsOutsideStep;
    std::erase_if(roots_, [](const std::shared_ptr<TweenCore>& t) {
        if (t->nested) return true;
        if (t->Alive()) return false;
        t->Release();
        return true;
    });
}

TweenManager::~TweenManager() {
    for (auto& t : roots_) t->Release();
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        std::shared_ptr<TweenCore> t = roots_[i];
        if (!t->nested) n += t->KillMatching(target, complete);
    }
    return n;
}

void TweenManager::KillGroup(const Object* object, int group, const TweenCore* keep, bool startedOnly) {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        std::shared_ptr<TweenCore> t = roots_[i];
        if (t.get() != keep && !t->nested && t->Alive() && (t->started || !startedOnly) &&
            t->group == group && t->targetObject.Get() == object)
            t->Kill(false);
    }
}

std::size_t TweenManager::Count() const {
    return static_cast<std::size_t>(
        std::count_if(roots_.begin(), roots_.end(), [](const auto& t) { return !t->nested && t->Alive(); }));
}

}  // namespace engine
