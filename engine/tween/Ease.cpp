/*
 * Computes tween progress from closed formulas, one per curve, and converts between curves and
 * their names. EvaluateEase clamps the time and picks the formula; the bounce curves share one
 * helper, mirrored or halved as needed. The name functions rest on a table in the order of the
 * Ease enumeration, so an index there and an enumerator are the same number. Nothing is kept
 * between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// How far the Back curves overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// The in-out curve halves its output, so it needs a larger constant to dip to about -0.1 as well.
constexpr float kBackInOut = kBack * 1.525f;
// Elastic: amplitude 1, period 0.3 (0.45 for the in-out curve).
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

// Four parabolas of the same steepness. As 7.5625 is 2.75 squared, each arc reaches 1 at its
// borders: at t = 1/2.75 the first gives 1, and the second falls to 0.75 at 1.5/2.75 before it
// returns to 1 at 2/2.75.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce turned about the middle of the curve: at t = 0.5 it gives 1 - 0.765625 = 0.234375.
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Must stay in the order of the Ease enumeration and grow with it, because EaseFromName and
// EaseName cast between index and enumerator.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts to unsigned char are needed because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Besides holding the ends, the clamp keeps the square roots of the Circ curves from getting
    // negative arguments.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // u runs from -1 to 0 over the second half, so the curve ends at exactly 1; t = 0.75
            // gives u = -0.5 and 0.9375.
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is set to
            // exactly 0. OutExpo does the same at its end.
            return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
            u -= 2;
            return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
        }
        case Ease::InElastic: {
            if (t == 0 || t == 1) return t;
            // Shifting by a quarter period puts the sine at -1 when u is 0, so the negated product
            // lands on 1 at the end of the curve.
            float p = kElasticPeriod, s = p / 4, u = t - 1;
            return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p);
        }
        case Ease::OutElastic: {
            if (t == 0 || t == 1) return t;
            float p = kElasticPeriod, s = p / 4;
            return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            float p = kElasticInOutPeriod, s = p / 4, u = 2 * t - 1;
            // Both halves give 0.5 at u = 0, so they join without a jump.
            if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p);
            return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / p) + 1;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enumeration, which then acts as linear.
    return t;
}

Ease EaseFromName(std::string_view name, bool& ok) {
    std::string_view bare = name;
    // The hashtable library spells them "easeInOutBack"; value tweens "InOutBack".
    if (bare.size() > 4 && SameLetters(bare.substr(0, 4), "ease")) bare.remove_prefix(4);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (SameLetters(bare, kNames[i])) {
            ok = true;
            return static_cast<Ease>(i);
        }
    }
    ok = false;
    return Ease::Linear;
}

Ease EaseFromName(std::string_view name) {
    bool ok = false;
    Ease e = EaseFromName(name, ok);
    if (!ok) Log::Error("Unknown ease \"" + std::string(name) + "\"; using Linear");
    return e;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    // A number past the table gives "Linear", in line with what EvaluateEase does for it.
    return i < kNames.size() ? kNames[i] : "Linear";
}

}  // namespace engine
