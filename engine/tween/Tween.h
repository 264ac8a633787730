#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class GameObject;
class Graphic;
class Object;

// A handle to a value tween or a sequence, with a fluent set-up:
//   Tween::LocalMoveX(arrow, 120, 1.3f).SetLoops(-1).SetEase(Ease::InOutSine);
//   Tween::Sequence().Append(Tween::Scale(panel, 1.1f, 0.2f)).Append(...).OnComplete(done);
// A tween reads its start value when it starts (after its delay, in the engine's animation phase),
// runs on the engine clock and lands exactly on its end value in the first frame at or after its
// end. Started from a routine, it counts from the routine's own time, so a wait as long as the
// move ends with it. It ends quietly when its target is destroyed, and goes on while the target is
// hidden. An empty handle (a tween on no object) ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Local position, all axes or one; world position.
    static Tween LocalMove(GameObject* target, Vector3 to, float duration);
    static Tween LocalMoveX(GameObject* target, float x, float duration);
    static Tween LocalMoveY(GameObject* target, float y, float duration);
    static Tween Move(GameObject* target, Vector3 worldTo, float duration);
    static Tween Scale(GameObject* target, Vector3 to, float duration);
    static Tween Scale(GameObject* target, float to, float duration);
    // Local rotation about z, in degrees, the short way round.
    static Tween LocalRotate(GameObject* target, float zDegrees, float duration);
    // Alpha of this graphic only; children keep theirs.
    static Tween Fade(Graphic* target, float alpha, float duration);
    // Any float: read once at the start, written every frame. Give it a target with SetTarget
    // when the setter reaches into an object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween Sequence();

    // Kills the tweens acting on an object (and its components) or on a component.
    static int KillTweensOf(const Object* target, bool complete = false);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: -1 for ever. Incremental loops go on from each loop's end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetTarget(Object* target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // Sequences: Append at the end, Join alongside the last added tween, Insert at a time.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& Insert(float at, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(std::function<void()> fn);
    Tween& InsertCallback(float at, std::function<void()> fn);

    // Ends the tween: at its end values with its completion when `complete`, else where it stands.
    void Kill(bool complete = false);
    // Neither complete nor killed.
    bool IsActive() const { return core_ && core_->Alive(); }
    bool IsComplete() const { return core_ && core_->complete; }
    // Length of one loop (a sequence: its timeline).
    float Duration() const { return core_ ? core_->duration : 0; }
    explicit operator bool() const { return static_cast<bool>(core_); }
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

private:
    bool Editable(const char* op) const;
    bool CanNest(const Tween& child, const char* op) const;
    void Place(double at, Tween tween, bool updatesLast);
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
