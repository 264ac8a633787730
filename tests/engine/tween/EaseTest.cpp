/*
 * Checks the easing curves in three ways: single points against a table of known values, both ends
 * of each curve, and the lookup from a name to a curve. The table names its curves as text, so
 * each row goes through the lookup before the curve is evaluated. An unknown name gives Linear,
 * reported through a flag or, in the form without one, through the engine's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"
#include "tests/engine/TestEngine.h"

using engine::Ease;

namespace {

// One point on one curve, with t as the share of the time gone. OutQuad at 0.25, for example, is 1
// - 0.75 * 0.75 = 0.4375.
struct Sample {
    const char* ease;
    float t;
    float expected;
};

// Reference values from the textbook formulas (back overshoot 1.70158, in-out 1.70158 * 1.525;
// elastic period 0.3, in-out 0.45).
const Sample kSamples[] = {
    {"InSine", 0.25f, 0.0761205f},     {"InSine", 0.8f, 0.6909830f},
    {"OutQuad", 0.25f, 0.4375f},       {"InOutQuad", 0.25f, 0.125f},
    {"InOutQuad", 0.8f, 0.92f},        {"InCubic", 0.8f, 0.512f},
    {"InOutCubic", 0.8f, 0.968f},      {"OutQuart", 0.25f, 0.6835938f},
    {"InOutQuint", 0.8f, 0.99488f},    {"InExpo", 0.25f, 0.0055243f},
    {"InOutExpo", 0.8f, 0.9921875f},   {"OutCirc", 0.25f, 0.6614378f},
    {"InBack", 0.25f, -0.0641366f},    {"InBack", 0.5f, -0.0876975f},
    {"OutBack", 0.5f, 1.0876975f},     {"InOutBack", 0.25f, -0.0996818f},
    {"InOutBack", 0.8f, 1.0925557f},   {"InElastic", 0.8f, -0.125f},
    {"OutElastic", 0.25f, 0.9116117f}, {"InOutElastic", 0.25f, 0.0119694f},
    {"OutBounce", 0.25f, 0.4726562f},  {"OutBounce", 0.8f, 0.94f},
    {"InBounce", 0.5f, 0.234375f},     {"InOutBounce", 0.25f, 0.1171875f},
    {"InOutBounce", 0.8f, 0.88625f},   {"Linear", 0.3f, 0.3f},
};

}  // namespace

TEST(EaseTest, CurvesMatchTheReferenceFormulas) {
    for (const Sample& s : kSamples) {
        bool ok = false;
        // An unknown name would come back as Linear, so the test stops at the assert instead of
        // judging the wrong curve.
        Ease e = engine::EaseFromName(s.ease, ok);
        ASSERT_TRUE(ok) << s.ease;
        EXPECT_NEAR(engine::EvaluateEase(e, s.t), s.expected, 2e-6f) << s.ease << " at " << s.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, which covers all curves only while the values run from 0 without
    // gaps and InOutBounce stays the last.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(engine::EvaluateEase(e, 0), 0, 1e-6f) << engine::EaseName(e);
        EXPECT_NEAR(engine::EvaluateEase(e, 1), 1, 1e-6f) << engine::EaseName(e);
    }
}

TEST(EaseTest, NamesInBothSpellingsAndUnknownOnesFallBackToLinear) {
    struct Case {
        const char* name;
        bool known;
        Ease ease;
    };
    const Case cases[] = {
        {"InOutBack", true, Ease::InOutBack},
        {"easeInOutBack", true, Ease::InOutBack},
        {"linear", true, Ease::Linear},
        {"Linear", true, Ease::Linear},
        {"easeOutBounce", true, Ease::OutBounce},
        {"EASEINBACK", true, Ease::InBack},
        {"punch", false, Ease::Linear},
        {"ease", false, Ease::Linear},
        {"", false, Ease::Linear},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a lookup that leaves the flag unset
        // fails.
        bool ok = !c.known;
        EXPECT_EQ(engine::EaseFromName(c.name, ok), c.ease) << c.name;
        EXPECT_EQ(ok, c.known) << c.name;
    }
    engine::Engine e{TestEngineOptions()};
    EXPECT_EQ(engine::EaseFromName("punch"), Ease::Linear);
    ASSERT_EQ(LoggedErrors(e).size(), 1u);
    EXPECT_NE(LoggedErrors(e)[0].find("punch"), std::string::npos);
}
