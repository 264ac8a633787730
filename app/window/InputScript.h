#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace veru::window {

// Timed input for driving the real window from a test: each line "SECONDS ACTION [X Y]", at that
// much game time, with X Y in window pixels as a mouse gives them ("size W H" resizes the window;
// "blur" and "focus" are the window losing and regaining focus). A click is
// a press and, a tenth of a second later, a release.
class InputScript {
public:
    struct Step {
        double time = 0;
        enum class Action { Press, Move, Release, Back, Close, Resize, Blur, Focus } action = Action::Press;
        engine::Vector2 point;  // window pixels; a resize: the new width and height
    };

    // False, with the file, line and reason in error, when the file cannot be read.
    bool Load(const std::string& path, std::string& error);
    // The steps whose time has come, in order; each is returned once.
    std::vector<Step> Due(double time);
    bool Finished() const { return next_ >= steps_.size(); }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace veru::window
