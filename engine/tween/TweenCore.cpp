/*
 * Moves a tween node along its own time line and turns each position into written values,
 * callbacks or steps of nested nodes. Advance is the forward path: it waits out the delay,
 * captures start values once, finds the loop and the position in it, then writes a value or steps
 * the items of a sequence. Seek puts values at a position without firing callbacks, and serves
 * rewinds and backward passes. User code can run inside a step, so a busy flag blocks re-entry and
 * liveness is tested again after such calls.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {

namespace {
// The clock's tolerance, as for routine waits: a tween ends in the frame a wait of its length ends.
constexpr double kEps = 1e-6;
// Loop boundaries a sequence plays through in one step; the rest of a very short loop is skipped.
constexpr int kMaxLoopPasses = 64;

// Where a position falls among the loops; `finished` means the last loop has reached its end.
struct LoopPoint {
    int loop = 0;
    double u = 0;  // position within that loop
    bool finished = false;
};

// Maps time after the delay to a loop. With d = 2 and count = 3, q = 4.5 gives loop 2 at u = 0.5,
// and q = 6 gives loop 2 at u = 2, finished, not the start of a fourth loop. A negative count
// never finishes unless the loop has no length.
LoopPoint Locate(double q, double d, int count) {
    LoopPoint lp;
    if (d <= kEps) {
        lp.loop = count < 0 ? 0 : count - 1;
        lp.u = d;
        lp.finished = true;
        return lp;
    }
    if (count > 0 && q + kEps >= d * count) {
        lp.loop = count - 1;
        lp.u = d;
        lp.finished = true;
        return lp;
    }
    double k = std::floor(q / d);
    // Keeps the cast to int in range after a very long run.
    if (k > std::numeric_limits<int>::max() / 2) k = std::numeric_limits<int>::max() / 2;
    lp.loop = static_cast<int>(k);
    lp.u = std::clamp(q - k * d, 0.0, d);
    return lp;
}
}  // namespace

double TweenCore::FullDuration() const {
    if (kind == TweenKind::Callback) return 0;
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * LoopCount();
}

void TweenCore::Advance(double p) {
    // A callback that advances its own node again is ignored here.
    if (busy_ || !Alive()) return;
    busy_ = true;
    AdvanceInner(p);
    busy_ = false;
    // A completing kill asked for during the step runs now, once the step has unwound; it does
    // nothing if the step already ended the node.
    if (completeRequested_) {
        completeRequested_ = false;
        Kill(true);
    }
}

void TweenCore::Begin() {
    started = true;
    if (kind == TweenKind::Value) {
        if (read) from = read();
        // Channels outside the mask end where they start, so interpolation leaves them constant.
        for (int i = 0; i < 4; ++i)
            if (!(mask & (1u << i))) to[i] = from[i];
        if (prepare) prepare(*this);
    } else if (kind == TweenKind::Sequence) {
        order_.resize(items.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        // Stable, so items placed at the same time play in the order they were added.
        std::stable_sort(order_.begin(), order_.end(),
                         [this](std::size_t a, std::size_t b) { return items[a].at < items[b].at; });
    }
}

void TweenCore::AdvanceInner(double p) {
    if (TargetLost()) {
        killed = true;
        return;
    }
    double q = p - delay;
    if (q < -kEps) return;
    q = std::max(q, 0.0);
    if (!started) {
        Begin();
        if (onStart) onStart();
        if (!Alive()) return;
    }
    if (kind == TweenKind::Callback) {
        // Marked complete before the call, so a kill from inside the callback finds the node
        // already ended.
        complete = true;
        if (callback) callback();
        return;
    }
    LoopPoint lp = Locate(q, duration, LoopCount());
    if (loop < lp.loop) {
        if (kind == TweenKind::Sequence) {
            // A very short loop skips passes beyond the cap (an even number, keeping the direction).
            int skip = lp.loop - loop - kMaxLoopPasses;
            // Going from loop 0 to 100 gives skip = 36, so the count jumps to 36 and 64 passes are
            // played.
            if (skip > 0) loop += skip - skip % 2;
            while (loop < lp.loop) {
                // Finish the loop being left: its remaining callbacks fire, its items end.
                SequenceTo(Backward() ? 0.0 : duration);
                if (!Alive()) return;
                BeginLoop(loop + 1);
            }
        } else {
            // A value depends only on the loop number and fraction, so passed loops need no
            // replay.
            loop = lp.loop;
        }
    }
    if (kind == TweenKind::Sequence) {
        double u = duration > 0 ? lp.u : 0;
        // The ease bends the playhead of the whole sequence, on top of the items' own eases. The
        // clamp keeps an overshooting ease inside the timeline.
        if (ease != Ease::Linear && duration > 0)
            u = std::clamp(static_cast<double>(EvaluateEase(ease, static_cast<float>(u / duration))), 0.0,
                           1.0) *
                duration;
        SequenceTo(Backward() ? duration - u : u);
    } else {
        Apply(duration > 0 ? lp.u / duration : 1.0);
    }
    if (!Alive()) return;
    if (hasOnUpdate && onUpdate) {
        onUpdate();
        if (!Alive()) return;
    }
    if (lp.finished) {
        complete = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Apply(double fraction) {
    if (!write) return;
    float f = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd loop
    // evaluates the ease at 0.75.
    if (Backward()) f = 1 - f;
    float e = EvaluateEase(ease, f);
    TweenValue v;
    for (int i = 0; i < 4; ++i) {
        if (loopType == LoopType::Incremental && loop > 0) {
            // Each loop adds the full distance again: from 10 to 15, in loop 2 at e = 0.5, gives
            // 10 + 5 * 2.5 = 22.5.
            v[i] = from[i] + (to[i] - from[i]) * (static_cast<float>(loop) + e);
        } else if (e == 1.0f) {
            v[i] = to[i];  // exactly the end, whatever the rounding of from + (to - from)
        } else if (e == 0.0f) {
            v[i] = from[i];
        } else {
            v[i] = from[i] + (to[i] - from[i]) * e;
        }
    }
    write(*this, v);
}

void TweenCore::SequenceTo(double pos) {
    if (!Backward()) {
        for (std::size_t idx : order_) {
            Item& it = items[idx];
            // The order is sorted by time, so no later item can be due either.
            if (pos + kEps < it.at) break;
            auto node = it.node;  // an item's callback may drop the sequence's last other reference
            node->Advance(pos - it.at);
            if (!Alive()) return;
        }
        return;
    }
    for (auto r = order_.rbegin(); r != order_.rend(); ++r) {
        Item& it = items[*r];
        auto node = it.node;
        if (node->killed) continue;
        if (node->kind == TweenKind::Callback) {
            // Going back, a callback fires once the playhead drops below its time; BeginLoop
            // cleared its `complete` flag for this pass.
            if (!node->complete && pos + kEps < it.at) {
                node->complete = true;
                if (node->callback) node->callback();
            }
        } else if (node->started) {
            // Seek works on completed items too, which Advance would refuse. Items that never
            // started have no start value to go back to.
            node->Seek(pos - it.at);
        }
        if (!Alive()) return;
    }
}

void TweenCore::Seek(double p) {
    if (killed || TargetLost()) return;
    double q = std::clamp(p - delay, 0.0, FullDuration() - delay);
    LoopPoint lp = Locate(q, duration, LoopCount());
    if (kind == TweenKind::Value) {
        loop = lp.loop;
        Apply(duration > 0 ? lp.u / duration : 1.0);
    } else if (kind == TweenKind::Sequence) {
        loop = lp.loop;
        double pos = Backward() ? duration - lp.u : lp.u;
        for (auto r = order_.rbegin(); r != order_.rend(); ++r) {
            Item& it = items[*r];
            if (it.node->started) it.node->Seek(pos - it.at);
        }
    }
}

void TweenCore::ResetItems() {
    for (auto& it : items) {
        // Killed items stay out of later loops. `started` is kept, so a replay uses the start
        // values first read.
        if (it.node->killed) continue;
        it.node->complete = false;
        it.node->loop = 0;
        it.node->ResetItems();
    }
}

void TweenCore::BeginLoop(int newLoop) {
    loop = newLoop;
    if (loopType == LoopType::Yoyo) {
        if (Backward()) {
            // The way back: callbacks fire again as it passes them; value items are played backwards.
            for (auto& it : items)
                if (it.node->kind == TweenKind::Callback && !it.node->killed) it.node->complete = false;
        } else {
            ResetItems();
        }
        return;
    }
    // Restart: every item back to its start, the later ones first, then played again.
    for (auto r = order_.rbegin(); r != order_.rend(); ++r) {
        Item& it = items[*r];
        // If one item moves x from 0 to 100 and a later one from 100 to 50, rewinding the later
        // first leaves x at 0, as the earlier writes last.
        if (it.node->started && it.node->kind != TweenKind::Callback) it.node->Seek(0);
    }
    ResetItems();
}

void TweenCore::Kill(bool completeIt) {
    if (!Alive()) return;
    ++endsOutsideStep;
    if (completeIt) {
        if (busy_) {
            completeRequested_ = true;
            return;
        }
        if (Infinite()) loops = loop + 1;  // forever ends at the end of the loop it is in
        // One second past the end, so the step surely finishes. A node not yet started still reads
        // its start value and runs onStart on the way.
        Advance(FullDuration() + 1);
        if (!Alive()) return;
    }
    killed = true;
}

int TweenCore::KillMatching(const Object* object, bool completeIt) {
    if (!Alive()) return 0;
    if (hasTarget && (target.Get() == object || targetObject.Get() == object)) {
        // A match ends the whole node, so its items are not searched or counted separately.
        Kill(completeIt);
        return 1;
    }
    int n = 0;
    if (kind == TweenKind::Sequence) {
        // Completing an item may run callbacks that change the list; the copy also keeps the nodes
        // alive.
        auto snapshot = items;
        for (auto& it : snapshot) n += it.node->KillMatching(object, completeIt);
    }
    return n;
}

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    callback = nullptr;
    read = nullptr;
    write = nullptr;
    setter = nullptr;
    prepare = nullptr;
    // The list is emptied before the children are released, while `held` keeps them alive.
    auto held = std::move(items);
    items.clear();
    order_.clear();
    for (auto& it : held) it.node->Release();
}

bool TweenCore::ContainsNode(const TweenCore* node) const {
    if (node == this) return true;
    for (auto& it : items)
        if (it.node->ContainsNode(node)) return true;
    return false;
}

}  // namespace engine
