#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType : unsigned char { Restart, Yoyo, Incremental };
enum class TweenKind : unsigned char { Value, Sequence, Callback };

// Up to four channels of a tweened value (x, y, z of a vector; one float).
using TweenValue = std::array<float, 4>;

class TweenCore;
// Writes the channels of a value tween in its `mask` to what it acts on.
using TweenWriter = void (*)(TweenCore& tween, const TweenValue& value);

// One node of a tween timeline: a value tween, a sequence of nodes, or a callback in a sequence.
// A node moves along positions in seconds from its start, delay and loops included; TweenManager
// moves the roots by the engine clock, a sequence moves its items. Callbacks may kill or create
// tweens: every step checks that the node is still alive after calling out.
class TweenCore {
    bool busy_ = false;
    bool completeRequested_ = false;

public:
    // What a frame's step of a value tween reads comes first, up to `written`: 128 bytes, so that a
    // frame walking thousands of tweens fetches two or three cache lines of each.
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;  // an item of a sequence, no longer a root
    bool hasTarget = false;
    bool hasOnUpdate = false;  // set with onUpdate (Tween::OnUpdate), so a step need not look at it
    TweenKind kind = TweenKind::Value;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    // Value tweens: the channels in `mask` go from the value read at the start to `to`.
    unsigned char mask = 0;
    // Where in `written` a write lands, for the manager to prefetch.
    std::uint16_t writtenOffset = 0;
    int loop = 0;
    int loops = 1;  // -1: forever
    float delay = 0;
    float duration = 0;    // one loop; a sequence's is the length of its timeline
    double startTime = 0;  // roots: the clock time of position 0
    TweenWriter write = nullptr;
    TweenValue from{}, to{};
    // Tweens that act on an object end quietly once it is destroyed.
    Ref<Object> target;
    // What `write` writes to, apart from `target` (which SetTarget may change later).
    Ref<Object> written;

    std::function<void()> onUpdate, onStart, onComplete;
    std::function<void(float)> setter;  // what the writer of Tween::To calls

    Ref<GameObject> targetObject;  // the object itself, or the one that carries the target component
    int group = 0;                 // kind of a hashtable tween (move, rotate): the newer replaces the older
    std::function<TweenValue()> read;
    std::function<void(TweenCore&)> prepare;  // adjusts `to` once `from` is known

    // Sequences.
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> node;
    };
    std::vector<Item> items;
    double lastInsert = 0;

    std::function<void()> callback;  // callback nodes

    // Kills and placings into a sequence so far: the ways a root ends other than in its own step.
    static inline unsigned long long endsOutsideStep = 0;

    bool Alive() const { return !killed && !complete; }
    bool Infinite() const { return loops < 0; }
    // Delay and every loop; forever for infinite loops.
    double FullDuration() const;
    // Moves forward to position p (seconds from the node's start, its delay included).
    void Advance(double p);
    // Ends the node: with its end values and completion when `completeIt`, else quietly.
    void Kill(bool completeIt);
    // Kills this node, or the items inside it, that act on `object` (an object or a component; an
    // object also matches tweens of its components). Returns how many were killed.
    int KillMatching(const Object* object, bool completeIt);
    bool ContainsNode(const TweenCore* node) const;
    // Drops the callbacks and items of a node that has ended, so that a callback holding a handle
    // to its own tween leaves no cycle behind.
    void Release();

private:
    void AdvanceInner(double p);
    void Begin();
    void Apply(double fraction);
    void SequenceTo(double pos);
    void BeginLoop(int newLoop);
    void ResetItems();
    // Puts values where position p has them, without callbacks (rewinds and backward passes).
    void Seek(double p);
    bool Backward() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    bool TargetLost() const { return hasTarget && !target; }
    int LoopCount() const { return loops < 0 ? -1 : (loops == 0 ? 1 : loops); }
    std::vector<std::size_t> order_;  // items by position
};

}  // namespace engine
