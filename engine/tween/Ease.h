#pragma once

#include <string_view>

namespace engine {

// Easing curves: the classic Penner set. Each maps t in [0, 1] to progress, 0 at 0 and 1 at 1
// (Back and Elastic overshoot in between).
enum class Ease : unsigned char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Progress of the curve at t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t);

// The curve of a name, in either spelling tweens are written with: "InOutBack" or "easeInOutBack",
// any letter case. Sets ok to false (and gives Linear) for a name that is no curve; logs nothing.
Ease EaseFromName(std::string_view name, bool& ok);
// The same, logging an error for an unknown name and giving Linear.
Ease EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
