/*
 * Creates tweens and edits them through a chainable handle. A factory makes a core, registers it
 * with TweenManager, and fills in the target value, a reader for the current value and a writer
 * for the new one. Handles share their core, so a setter on one copy acts on them all. A factory
 * given no object logs an error and returns an empty handle, on which the setters do nothing.
 * Sequences are filled by placing cores at times on a list, which is allowed only until the
 * sequence starts.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// One bit per component of a TweenValue, so that a tween can write some axes and leave the others
// to other code.
constexpr unsigned kX = 1, kY = 2, kZ = 4, kXYZ = 7;

// The start time comes from the routines' local time, not directly from the engine's time. Only
// tweens made here are registered with the manager; callback nodes in a sequence are not.
std::shared_ptr<TweenCore> NewRoot(TweenKind kind) {
    auto core = std::make_shared<TweenCore>();
    core->kind = kind;
    Engine& e = Engine::Current();
    core->startTime = e.routines().LocalTime(e.Time());
    TweenManager::Get().Add(core);
    return core;
}

// The target may be a part of the object, as the graphic is in Fade, so both are recorded. A
// negative duration becomes 0.
std::shared_ptr<TweenCore> NewValue(GameObject* object, Object* target, float duration) {
    auto core = NewRoot(TweenKind::Value);
    core->duration = std::max(duration, 0.0f);
    core->hasTarget = true;
    core->target = target;
    core->targetObject = object;
    return core;
}

// Records which object is written and where its fields lie in it, as a byte offset. The fields
// must therefore belong to the object; an offset that does not fit 16 bits is stored as 0. The
// writer captures nothing and finds its object through "written".
void SetWritten(TweenCore& core, Object* object, const void* fields, TweenWriter write) {
    core.written = object;
    auto offset = reinterpret_cast<const char*>(fields) - reinterpret_cast<const char*>(object);
    core.writtenOffset = offset >= 0 && offset <= 0xFFFF ? static_cast<std::uint16_t>(offset) : 0;
    core.write = write;
}

TweenValue Of(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}

// Leaves masked-out axes as they are, so a LocalMoveX and a LocalMoveY can run on one object
// together.
void Into(Vector3& dst, const TweenValue& v, unsigned char mask) {
    if (mask & kX) dst.x = v[0];
    if (mask & kY) dst.y = v[1];
    if (mask & kZ) dst.z = v[2];
}

Tween LocalPosition(GameObject* target, TweenValue to, unsigned mask, float duration) {
    if (!target) {
        Log::Error("A move tween was asked for on no object");
        return {};
    }
    auto core = NewValue(target, target, duration);
    Ref<GameObject> ref = target;
    core->mask = mask;
    core->to = to;
    // The reader holds a Ref because the object may go while the tween exists; it then reads
    // zeros, and the writer does nothing.
    core->read = [ref] { return ref ? Of(ref->transform.localPosition) : TweenValue{}; };
    SetWritten(*core, target, &target->transform, [](TweenCore& c, const TweenValue& v) {
        if (auto* g = static_cast<GameObject*>(c.written.Get())) Into(g->transform.localPosition, v, c.mask);
    });
    return Tween(core);
}

}  // namespace

Tween Tween::LocalMove(GameObject* target, Vector3 to, float duration) {
    return LocalPosition(target, Of(to), kXYZ, duration);
}

Tween Tween::LocalMoveX(GameObject* target, float x, float duration) {
    return LocalPosition(target, {x, 0, 0, 0}, kX, duration);
}

Tween Tween::LocalMoveY(GameObject* target, float y, float duration) {
    return LocalPosition(target, {0, y, 0, 0}, kY, duration);
}

Tween Tween::Move(GameObject* target, Vector3 worldTo, float duration) {
    if (!target) {
        Log::Error("A move tween was asked for on no object");
        return {};
    }
    auto core = NewValue(target, target, duration);
    Ref<GameObject> ref = target;
    core->mask = kXYZ;
    core->to = Of(worldTo);
    core->read = [ref] { return ref ? Of(ref->WorldPosition()) : TweenValue{}; };
    SetWritten(*core, target, &target->transform, [](TweenCore& c, const TweenValue& v) {
        auto* g = static_cast<GameObject*>(c.written.Get());
        if (!g) return;
        // The world position is read again at each write, so axes outside the mask keep their
        // present world value even when a parent moves.
        Vector3 w = g->WorldPosition();
        Into(w, v, c.mask);
        g->SetWorldPosition(w);
    });
    return Tween(core);
}

Tween Tween::Scale(GameObject* target, Vector3 to, float duration) {
    if (!target) {
        Log::Error("A scale tween was asked for on no object");
        return {};
    }
    auto core = NewValue(target, target, duration);
    Ref<GameObject> ref = target;
    core->mask = kXYZ;
    core->to = Of(to);
    core->read = [ref] { return ref ? Of(ref->transform.localScale) : TweenValue{}; };
    SetWritten(*core, target, &target->transform, [](TweenCore& c, const TweenValue& v) {
        if (auto* g = static_cast<GameObject*>(c.written.Get())) Into(g->transform.localScale, v, c.mask);
    });
    return Tween(core);
}

Tween Tween::Scale(GameObject* target, float to, float duration) {
    return Scale(target, Vector3{to, to, to}, duration);
}

Tween Tween::LocalRotate(GameObject* target, float zDegrees, float duration) {
    if (!target) {
        Log::Error("A rotation tween was asked for on no object");
        return {};
    }
    auto core = NewValue(target, target, duration);
    Ref<GameObject> ref = target;
    core->mask = kZ;
    core->to = {0, 0, zDegrees, 0};
    core->read = [ref] { return ref ? Of(ref->transform.localEulerAngles) : TweenValue{}; };
    SetWritten(*core, target, &target->transform, [](TweenCore& c, const TweenValue& v) {
        if (auto* g = static_cast<GameObject*>(c.written.Get()))
            Into(g->transform.localEulerAngles, v, c.mask);
    });
    core->prepare = [](TweenCore& c) {
        // Takes the short way round: from 170 to -170 the remainder of -340 is 20, so the target
        // becomes 190. A target a whole turn away gives no motion.
        float turn = std::remainder(c.to[2] - c.from[2], 360.0f);
        c.to[2] = c.from[2] + turn;
    };
    return Tween(core);
}

Tween Tween::Fade(Graphic* target, float alpha, float duration) {
    if (!target) {
        Log::Error("A fade tween was asked for on no graphic");
        return {};
    }
    auto core = NewValue(&target->gameObject(), target, duration);
    Ref<Graphic> ref = target;
    // The alpha travels in the first component; the writer leaves red, green and blue alone.
    core->mask = 1;
    core->to = {alpha, 0, 0, 0};
    core->read = [ref] { return ref ? TweenValue{ref->color.a, 0, 0, 0} : TweenValue{}; };
    SetWritten(*core, target, &target->color, [](TweenCore& c, const TweenValue& v) {
        if (auto* g = static_cast<Graphic*>(c.written.Get())) g->color.a = v[0];
    });
    return Tween(core);
}

// No target is recorded, so SetTarget is what ties such a tween to an object. Without a getter it
// starts from 0, and without a setter nothing is written.
Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    auto core = NewRoot(TweenKind::Value);
    core->duration = std::max(duration, 0.0f);
    core->mask = 1;
    core->to = {end, 0, 0, 0};
    core->read = [getter = std::move(getter)] { return TweenValue{getter ? getter() : 0.0f, 0, 0, 0}; };
    core->setter = std::move(setter);
    core->write = [](TweenCore& c, const TweenValue& v) {
        if (c.setter) c.setter(v[0]);
    };
    return Tween(core);
}

Tween Tween::Sequence() {
    return Tween(NewRoot(TweenKind::Sequence));
}

int Tween::KillTweensOf(const Object* target, bool complete) {
    return TweenManager::Get().KillTweensOf(target, complete);
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_) return *this;
    if (type == LoopType::Incremental && core_->kind == TweenKind::Sequence) {
        Log::Warning("Incremental loops do not apply to a sequence; it restarts instead");
        type = LoopType::Restart;
    }
    // A negative count is stored as -1 and 0 as 1.
    core_->loops = loops < 0 ? -1 : std::max(loops, 1);
    core_->loopType = type;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (!core_) return *this;
    // Kept beside the reference because a reference to an object that has gone also reads as
    // empty. The link changes here, but not what the tween writes.
    core_->hasTarget = target != nullptr;
    core_->target = target;
    if (auto* g = dynamic_cast<GameObject*>(target)) {
        core_->targetObject = g;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        core_->targetObject = &c->gameObject();
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    // There is room for one callback, so a later call replaces the earlier one. OnUpdate and
    // OnComplete work the same way.
    if (core_) core_->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (!core_) return *this;
    core_->onUpdate = std::move(fn);
    // The flag follows the function, so passing an empty one clears it.
    core_->hasOnUpdate = static_cast<bool>(core_->onUpdate);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

// An empty handle is refused silently, since the factory that returned it has already logged why.
bool Tween::Editable(const char* op) const {
    if (!core_) return false;
    if (core_->kind != TweenKind::Sequence) {
        Log::Error(std::string("Sequence ") + op + ": the tween is not a sequence");
        return false;
    }
    if (core_->started) {
        Log::Error(std::string("Sequence ") + op + ": the sequence has already started");
        return false;
    }
    return true;
}

// Decides whether Place may run. It can also change the child, by cutting endless loops down to
// one.
bool Tween::CanNest(const Tween& child, const char* op) const {
    if (!Editable(op)) return false;
    std::string what = std::string("Sequence ") + op + ": ";
    if (!child.core_) return false;  // a tween on no object: already reported
    // A core can be in one sequence only, and its own start would clash with the place the
    // sequence gives it.
    if (child.core_->started || child.core_->nested || !child.core_->Alive()) {
        Log::Error(what + "the tween has started or belongs to another sequence");
        return false;
    }
    // Looks through the child's whole tree, so a loop through several sequences is refused too.
    // Such a loop would have cores owning each other and never being freed.
    if (child.core_->ContainsNode(core_.get())) {
        Log::Error(what + "a sequence cannot hold itself");
        return false;
    }
    // Place needs a finite length to work out where the sequence ends.
    if (child.core_->Infinite()) {
        Log::Warning(what + "a tween looping for ever plays one loop inside a sequence");
        child.core_->loops = 1;
    }
    return true;
}

// Call only after CanNest has agreed, because both cores are used unchecked. Items stay in the
// order of the calls, which need not be the order of their times.
void Tween::Place(double at, Tween tween, bool updatesLast) {
    auto& seq = *core_;
    tween.core_->nested = true;
    ++TweenCore::endsOutsideStep;
    seq.items.push_back({at, tween.core_});
    if (updatesLast) seq.lastInsert = at;
    // Grows the sequence only when the child ends later: in one of 2 s, a child of 1.5 s placed at
    // 1 gives 2.5, while one of 0.5 s leaves 2.
    seq.duration = static_cast<float>(std::max<double>(seq.duration, at + tween.core_->FullDuration()));
}

Tween& Tween::Append(Tween tween) {
    if (CanNest(tween, "Append")) Place(core_->duration, std::move(tween), true);
    return *this;
}

Tween& Tween::Join(Tween tween) {
    // Starts together with the tween placed last. After appending 1 s and then 2 s, a joined tween
    // of 3 s starts at 1 and stretches the sequence to 4, where the next Append begins.
    if (CanNest(tween, "Join")) Place(core_->lastInsert, std::move(tween), true);
    return *this;
}

Tween& Tween::Insert(float at, Tween tween) {
    // Also moves the mark for Join, so a following Join starts at this time.
    if (CanNest(tween, "Insert")) Place(std::max(at, 0.0f), std::move(tween), true);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // Leaves lastInsert alone, so a Join after the gap still pairs with the tween before it.
    if (Editable("AppendInterval")) core_->duration += std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    if (!Editable("PrependInterval")) return *this;
    float s = std::max(seconds, 0.0f);
    // Everything placed so far moves together, or Join would lose its partner: items at 0 and 1 in
    // a sequence of 3 s become 0.5 and 1.5 in 3.5 s after 0.5. Later Insert times count from the
    // new beginning.
    for (auto& it : core_->items) it.at += s;
    core_->lastInsert += s;
    core_->duration += s;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> fn) {
    // The check for an empty handle is needed here because the argument is worked out before
    // InsertCallback can refuse.
    return InsertCallback(core_ ? core_->duration : 0, std::move(fn));
}

Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
    if (!Editable("InsertCallback")) return *this;
    // Made directly, not through NewRoot, so only the sequence can run it. It has no length and
    // does not move lastInsert, so Join passes over callbacks.
    auto node = std::make_shared<TweenCore>();
    node->kind = TweenKind::Callback;
    node->nested = true;
    node->callback = std::move(fn);
    core_->items.push_back({std::max(at, 0.0f), node});
    // A callback placed past the end lengthens the sequence up to its time.
    core_->duration = std::max(core_->duration, std::max(at, 0.0f));
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

}  // namespace engine
