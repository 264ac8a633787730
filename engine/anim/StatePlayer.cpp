/*
 * Plays one animation state against the engine clock. Start resets the bookkeeping. Each Evaluate
 * turns the clock time into seconds within the state, sends the events due since the previous
 * call, and then writes sprite frame and track values for that moment. Events run before the pose
 * and may change the player themselves, so FireEvents reports whether the evaluation may go on.
 * The time in fired_ links one evaluation to the next, and starts_ reveals a restart or stop made
 * from inside an event.
 */
#include "engine/anim/StatePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// The clock's tolerance, as for routine waits: an event at 0.5 s fires with a 0.5 s wait.
constexpr double kEps = 1e-6;
// Loop passes played through in one evaluation; the rest of a very short loop is skipped.
constexpr long long kMaxPasses = 16;

// Needs at least one key, in time order. Times outside the keys hold the first or last value. With
// keys (0, 0) and (0.5, 30), t = 0.25 gives f = 0.5 and the result 15; with step it stays 0 until
// 0.5.
float Sample(const std::vector<std::pair<float, float>>& keys, float t, bool step) {
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // The two returns above leave t strictly between the first and last key, so next is a real key
    // and has one before it.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    auto prev = next - 1;
    if (step || next->first <= prev->first) return prev->second;
    float f = (t - prev->first) / (next->first - prev->first);
    return prev->second + (next->second - prev->second) * f;
}
}  // namespace

// Clearing the targets matters because they are matched to the old state's tracks by index. fired_
// = -1 lies before time 0, so events at 0 still fire.
void StatePlayer::Start(const AnimationState* state, double startTime) {
    ++starts_;
    state_ = state;
    startTime_ = startTime;
    fired_ = -1;
    frameShown_ = -1;
    trackTargets_.clear();
    targetsResolved_ = false;
}

// Without a state this is false. The tolerance lets a 1 s state started at 10 count as ended when
// the clock reads a hair under 11.
bool StatePlayer::Ended(double now) const {
    return state_ && !state_->loop && Elapsed(now) + kEps >= state_->length;
}

bool StatePlayer::FireEvents(GameObject& owner, double from, double to,
                             const std::function<bool()>& keepGoing) {
    // Events in (from, to], seconds into one pass; from = -1 takes those at 0 too.
    unsigned run = starts_;
    for (const AnimationEvent& ev : state_->events) {
        // The tolerance is added at both ends, so an event that fired at the end of one span is
        // skipped at the start of the next.
        if (ev.time <= from + kEps) continue;
        // Stopping here relies on the events being sorted by time.
        if (ev.time > to + kEps) break;
        if (!owner.SendMessage(ev.method, ev.arg))
            Log::Error("Animation event \"" + ev.method + "\" of state \"" + state_->name +
                       "\": no component of \"" + owner.Path() + "\" has that method");
        // The event may have called Start or Stop; both change starts_, so even a restart of the
        // same state is noticed before the loop reads another event.
        if (!keepGoing() || starts_ != run || !state_) return false;
    }
    return true;
}

void StatePlayer::Evaluate(GameObject& owner, double now, const std::function<bool()>& keepGoing) {
    if (!state_) return;
    const AnimationState* state = state_;
    double t = std::max(Elapsed(now), 0.0);
    double length = state->length;
    double local = t;
    // A loop of almost no length is played like a single pass, which also keeps the division below
    // away from zero.
    if (!state->loop || length <= kEps) {
        local = std::min(t, length);
        if (local > fired_ && !FireEvents(owner, fired_, local, keepGoing)) return;
        // Taking the larger value keeps events from firing again if the clock reads earlier than
        // before.
        fired_ = std::max(fired_, local);
    } else {
        // Each pass of a loop fires its events again.
        long long passNow = static_cast<long long>(std::floor((t + kEps) / length));
        // With length 1, fired_ = 0.8 and t = 2.3, passes 0 to 2 are visited: (0.8, 1], then a
        // whole pass, then from its start up to 0.3.
        long long passDone = fired_ < 0 ? 0 : static_cast<long long>(std::floor((fired_ + kEps) / length));
        // After a long gap the older passes are dropped; fired_ - base is then negative, so the
        // first pass kept still includes its events at 0.
        if (passNow - passDone > kMaxPasses) passDone = passNow - kMaxPasses;
        for (long long pass = passDone; pass <= passNow; ++pass) {
            double base = static_cast<double>(pass) * length;
            double from = (pass == passDone && fired_ >= 0) ? fired_ - base : -1;  // -1: 0 included
            double to = pass == passNow ? t - base : length;
            if (to > from && !FireEvents(owner, from, to, keepGoing)) return;
            fired_ = base + to;
        }
        fired_ = t;
        // The tolerance can count a pass just before it begins, which would make this slightly
        // negative.
        local = std::max(t - static_cast<double>(passNow) * length, 0.0);
    }
    ApplyPose(owner, local);
}

void StatePlayer::ApplyPose(GameObject& owner, double local) {
    const AnimationState* state = state_;
    if (!state->frames.empty()) {
        int shown = -1;
        for (std::size_t i = 0; i < state->frames.size(); ++i)
            if (state->frames[i].time <= local + kEps) shown = static_cast<int>(i);
        // The sprite is written when the frame changes, not on every call. Before the first
        // frame's time the image keeps what it has.
        if (shown >= 0 && shown != frameShown_) {
            frameShown_ = shown;
            if (auto* image = owner.GetComponent<Image>()) {
                image->sprite = state->frames[shown].sprite;
            }
        }
    }
    if (state->tracks.empty()) return;
    if (!targetsResolved_) {
        targetsResolved_ = true;
        for (const AnimationTrack& tr : state->tracks) {
            GameObject* g = tr.path.empty() ? &owner : owner.Find(tr.path);
            if (!g)
                Log::Warning("Animation state \"" + state->name + "\" of \"" + owner.Path() +
                             "\": no object at \"" + tr.path + "\"");
            // A missing object is stored too, so that trackTargets_[i] keeps belonging to
            // tracks[i]. The lookup and its warning come once per Start.
            trackTargets_.emplace_back(g);
        }
    }
    float t = static_cast<float>(local);
    for (std::size_t i = 0; i < state->tracks.size(); ++i) {
        GameObject* g = trackTargets_[i].Get();
        if (!g) continue;
        const AnimationTrack& tr = state->tracks[i];
        bool step = tr.property == TrackProperty::Active;
        float v = Sample(tr.keys, t, step);
        Transform& x = g->transform;
        switch (tr.property) {
            case TrackProperty::PositionX:
                x.localPosition.x = v;
                break;
            case TrackProperty::PositionY:
                x.localPosition.y = v;
                break;
            case TrackProperty::PositionZ:
                x.localPosition.z = v;
                break;
            case TrackProperty::ScaleX:
                x.localScale.x = v;
                break;
            case TrackProperty::ScaleY:
                x.localScale.y = v;
                break;
            case TrackProperty::ScaleZ:
                x.localScale.z = v;
                break;
            case TrackProperty::RotationZ:
                x.localEulerAngles.z = v;
                break;
            case TrackProperty::Alpha:
                if (auto* graphic = g->GetComponent<Graphic>()) graphic->color.a = v;
                break;
            case TrackProperty::Active:
                // Switching the animated object itself off ends this evaluation.
                g->SetActive(v != 0);
                if (state_ != state) return;
                break;
        }
    }
}

}  // namespace engine
