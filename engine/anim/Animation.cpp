/*
 * Plays one clip at a time, taking its clips from a controller's states. Playing goes through
 * EnsureController, which loads the controller again when the field's name has changed. While the
 * object is hidden, Play only checks the name and keeps it in pendingPlay_. OnEnable joins the
 * animation system and starts that clip or, if none waits, the automatic one; Tick then moves the
 * player each frame until the clip ends.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

namespace engine {

namespace {
double ClockNow() {
    Engine& e = Engine::Current();
    return e.routines().LocalTime(e.Time());
}
}  // namespace

void Animation::Describe(ClassBuilder<Animation>& c) {
    c.Field("controller", &Animation::controller)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically);
    c.Method("Play", static_cast<void (Animation::*)(const std::string&)>(&Animation::Play));
    c.Method("Stop", &Animation::Stop);
}
ENGINE_REGISTER(Animation, void, "Animation")

bool Animation::EnsureController() {
    // A failed load counts as well: the name is noted before Load, so a bad one is not tried again
    // until the field changes. The player is stopped on a change because its state belongs to the
    // old controller.
    if (controller == loadedName_) return ctrl_ != nullptr;
    loadedName_ = controller;
    ctrl_ = controller.empty() ? nullptr : AnimatorController::Load(controller);
    player_.Stop();
    return ctrl_ != nullptr;
}

const std::string* Animation::FirstClip() const {
    if (!clips.empty()) return &clips.front();
    if (ctrl_ && !ctrl_->states().empty()) return &ctrl_->states()[ctrl_->defaultState()].name;
    return nullptr;
}

void Animation::Play() {
    if (!EnsureController()) {
        Log::Warning("Animation of \"" + gameObject().Path() + "\" has no controller; nothing played");
        return;
    }
    if (const std::string* first = FirstClip()) Play(std::string(*first));
}

void Animation::Play(const std::string& clip) {
    if (!EnsureController()) {
        Log::Warning("Animation of \"" + gameObject().Path() + "\" has no controller; \"" + clip +
                     "\" not played");
        return;
    }
    int index = ctrl_->FindState(clip);
    bool listed = clips.empty() || std::find(clips.begin(), clips.end(), clip) != clips.end();
    if (index < 0 || !listed) {
        Log::Error("Animation of \"" + gameObject().Path() + "\": no clip \"" + clip + "\"");
        return;
    }
    // Tested after the name, so a wrong clip is reported at the call and not at the next show.
    if (!shown_) {
        pendingPlay_ = clip;
        return;
    }
    player_.Start(&ctrl_->states()[index], ClockNow());
}

void Animation::Stop() {
    pendingPlay_.reset();
    player_.Stop();
}

bool Animation::IsPlaying() const {
    return player_.state() != nullptr || pendingPlay_.has_value();
}

bool Animation::IsPlaying(const std::string& clip) const {
    if (player_.state()) return player_.state()->name == clip;
    return pendingPlay_ && *pendingPlay_ == clip;
}

void Animation::OnEnable() {
    shown_ = true;
    AnimationSystem::Get().Add(this);
    registered_ = true;
    if (pendingPlay_) {
        // Copied out first, since reset destroys the string that Play would read by reference.
        std::string clip = *pendingPlay_;
        pendingPlay_.reset();
        Play(clip);
    } else if (playAutomatically && EnsureController()) {
        Play();
    }
}

void Animation::OnDisable() {
    shown_ = false;
    player_.Stop();
    if (registered_) AnimationSystem::Get().Remove(this);
    registered_ = false;
}

void Animation::OnDestroy() {
    shown_ = false;
    if (registered_) AnimationSystem::Get().Remove(this);
    registered_ = false;
}

void Animation::Tick(double now) {
    if (!shown_ || !player_.state()) return;
    const AnimationState* state = player_.state();
    Ref<Animation> self = this;
    // Evaluating may end with this component destroyed, hidden or playing another clip. So self is
    // tested before any member is read, and a clip started meanwhile is not stopped in place of
    // the old one.
    player_.Evaluate(gameObject(), now, [&] { return self && shown_ && player_.state() == state; });
    if (self && player_.state() == state && player_.Ended(now)) player_.Stop();
}

}  // namespace engine
