/*
 * Runs a state machine read from a controller file. Showing the object calls ShowReset, which
 * settles the parameters and starts a state; Tick then evaluates that state each frame and follows
 * what FindTransition picks. States are entered through StartState, so current_, generation_ and
 * the player change together. What is asked while hidden waits behind setWhileHidden_ and
 * pendingPlay_ for the next show.
 */
#include "engine/anim/Animator.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

namespace engine {

namespace {
// Transitions taken in one frame at most: a ring of instant states cannot hang the frame.
constexpr int kMaxHops = 8;
constexpr double kEps = 1e-6;

double ClockNow() {
    Engine& e = Engine::Current();
    return e.routines().LocalTime(e.Time());
}
}  // namespace

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.Field("controller", &Animator::controller);
    c.Method("Play", &Animator::Play);
}
ENGINE_REGISTER(Animator, void, "Animator")

bool Animator::EnsureController() {
    // The name is noted even if loading fails, so a bad one is tried once. On a change everything
    // below is reset, as indices, values and the playing state belong to the old controller.
    // values_ and setWhileHidden_ run parallel to parameters().
    if (controller == loadedName_) return ctrl_ != nullptr;
    loadedName_ = controller;
    ctrl_ = controller.empty() ? nullptr : AnimatorController::Load(controller);
    current_ = -1;
    player_.Stop();
    values_.clear();
    setWhileHidden_.clear();
    if (ctrl_) {
        for (auto& p : ctrl_->parameters()) values_.push_back(p.second);
        setWhileHidden_.assign(values_.size(), false);
    }
    return ctrl_ != nullptr;
}

bool Animator::HasController() {
    return EnsureController();
}

// Raises generation_ even when the same state starts again, so Tick notices a restart that the
// index alone would hide.
void Animator::StartState(int index, double at) {
    current_ = index;
    ++generation_;
    player_.Start(&ctrl_->states()[index], at);
}

void Animator::ShowReset(double at) {
    if (!EnsureController()) return;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // A value set while hidden survives this one show; with its flag cleared, the next show
        // goes back to the default.
        if (!setWhileHidden_[i]) values_[i] = ctrl_->parameters()[i].second;
        setWhileHidden_[i] = false;
    }
    int state = ctrl_->defaultState();
    if (pendingPlay_) {
        int asked = ctrl_->FindState(*pendingPlay_);
        if (asked >= 0) state = asked;
    }
    pendingPlay_.reset();
    StartState(state, at);
}

void Animator::OnEnable() {
    shown_ = true;
    ShowReset(ClockNow());
    AnimationSystem::Get().Add(this);
    registered_ = true;
}

void Animator::OnDisable() {
    shown_ = false;
    if (registered_) AnimationSystem::Get().Remove(this);
    registered_ = false;
}

void Animator::OnDestroy() {
    shown_ = false;
    if (registered_) AnimationSystem::Get().Remove(this);
    registered_ = false;
}

void Animator::Play(const std::string& stateName) {
    if (!EnsureController()) {
        Log::Warning("Animator of \"" + gameObject().Path() + "\" has no controller; \"" + stateName +
                     "\" not played");
        return;
    }
    int index = ctrl_->FindState(stateName);
    if (index < 0) {
        Log::Error("Animator of \"" + gameObject().Path() + "\": no state \"" + stateName + "\" in " +
                   ctrl_->name());
        return;
    }
    if (!shown_) {
        pendingPlay_ = stateName;  // played when the object is shown
        return;
    }
    StartState(index, ClockNow());
}

void Animator::SetInteger(const std::string& name, int value) {
    if (!EnsureController()) return;
    int index = ctrl_->FindParameter(name);
    if (index < 0) {
        Log::Warning("Animator of \"" + gameObject().Path() + "\": no parameter \"" + name + "\"");
        return;
    }
    values_[index] = value;
    if (!shown_) setWhileHidden_[index] = true;
}

// Does not load the controller, so it gives 0 until another call has done so, and also for an
// unknown name.
int Animator::GetInteger(const std::string& name) const {
    if (!ctrl_) return 0;
    int index = ctrl_->FindParameter(name);
    return index < 0 ? 0 : values_[index];
}

std::string Animator::CurrentStateName() const {
    if (!ctrl_ || current_ < 0) return "";
    return ctrl_->states()[current_].name;
}

bool Animator::IsInState(const std::string& stateName) const {
    return current_ >= 0 && ctrl_ && ctrl_->states()[current_].name == stateName;
}

float Animator::NormalizedTime() const {
    if (!ctrl_ || current_ < 0 || !player_.state()) return 0;
    double elapsed = player_.Elapsed(Engine::Current().Time());
    double length = player_.state()->length;
    // A state without length reads as 1, at its end, which avoids dividing by zero.
    return static_cast<float>(length > 0 ? elapsed / length : 1.0);
}

// Returns the index of the next state or -1, and in switchAt the time it starts. An any-state
// transition into the current state is passed over, or it would restart that state each frame its
// conditions hold.
int Animator::FindTransition(double now, double& switchAt) const {
    switchAt = now;
    const auto& all = ctrl_->transitions();
    auto holds = [this](const AnimatorTransition& t) {
        for (auto& c : t.conditions)
            if (!c.Holds(values_[c.parameter])) return false;
        return true;
    };
    // From any state first, then from the current one, each in file order.
    for (auto& t : all)
        if (t.from < 0 && t.to != current_ && holds(t)) return t.to;
    for (auto& t : all) {
        if (t.from != current_ || !holds(t)) continue;
        if (!t.hasExitTime) return t.to;
        // A state of 0.5 s started at 2.0 with exitTime 1 can be left from 2.5. Seen at 2.51 in a
        // frame of 1/60 s, the next state starts at 2.5; if the conditions come true only at 3.0,
        // it starts at 3.0.
        double at = player_.startTime() + static_cast<double>(t.exitTime) * player_.state()->length;
        if (now + kEps < at) continue;
        // Leaving at the exit time itself keeps the next state in step with the clock, unless the
        // conditions came true later.
        switchAt = now - at <= Engine::Current().DeltaTime() + kEps ? at : now;
        return t.to;
    }
    return -1;
}

void Animator::Tick(double now) {
    if (!shown_ || !EnsureController()) return;
    if (current_ < 0) ShowReset(now);  // a controller set after the object was shown
    // Each turn evaluates one state and takes at most one transition, so a state entered now is
    // also evaluated in this frame. After the eighth turn the rest waits for the next frame.
    for (int hop = 0; hop < kMaxHops; ++hop) {
        unsigned gen = generation_;
        Ref<Animator> self = this;
        player_.Evaluate(gameObject(), now, [&] { return self && shown_ && generation_ == gen; });
        if (!self || !shown_) return;
        if (generation_ != gen) continue;  // an event played another state: run it from its start
        double switchAt = now;
        int next = FindTransition(now, switchAt);
        if (next < 0) return;
        StartState(next, switchAt);
    }
}

}  // namespace engine
