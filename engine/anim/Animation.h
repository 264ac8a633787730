#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/StatePlayer.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AnimatorController;

// The simple clip player: plays the states of an animator controller file ("controller") as clips,
// one at a time, with no transitions. "clips" lists the states it may play (empty: every state);
// the first is played when the object is shown if "playAutomatically". Hiding the object stops it;
// a Play asked while hidden is kept for the next show.
class Animation : public Component {
    ENGINE_COMPONENT(Animation)
public:
    std::string controller;
    std::vector<std::string> clips;
    bool playAutomatically = true;

    // The first clip.
    void Play();
    void Play(const std::string& clip);
    // Stops where it stands; the object keeps the pose it has.
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& clip) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The frame's step, from the animation system.
    void Tick(double now);

private:
    bool EnsureController();
    const std::string* FirstClip() const;
    std::shared_ptr<const AnimatorController> ctrl_;
    std::string loadedName_;
    std::optional<std::string> pendingPlay_;
    bool shown_ = false;
    bool registered_ = false;  // in the animation system's list
    StatePlayer player_;
};

}  // namespace engine
