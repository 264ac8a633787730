/*
 * Checks two text parsers that never report bad input to the caller: a broken vector gives zero, a
 * broken date gives the current time.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "shell/common/MathUtils.h"

TEST(MathUtilsTest, Vec3ByString) {
    struct Case {
        const char* text;
        engine::Vector3 want;
    };
    // Exactly three numbers are needed, spaces around them are allowed, and one bad or empty part
    // voids the whole vector.
    const Case cases[] = {
        {"", {}},      {"1,2", {}},  {"1,2,3,4", {}}, {" 1,2,3 ", {1, 2, 3}}, {"-0.5,2,0", {-0.5f, 2, 0}},
        {"1,x,3", {}}, {"1,,3", {}},
    };
    for (auto& c : cases) EXPECT_EQ(MathUtils::GetVec3ByString(c.text), c.want) << '"' << c.text << '"';
}

TEST(MathUtilsTest, ConvertToDateTime) {
    // The fixed clock differs from every date parsed below, so the fallback cannot be mistaken for
    // a parsed result.
    engine::Engine e{engine::EngineOptions{.wallClockStart = engine::DateTime::FromCivil(2026, 1, 5, 10, 0),
                                           .echoLog = false}};
    EXPECT_EQ(MathUtils::ConvertToDateTime("2020-02-29"), engine::DateTime::FromCivil(2020, 2, 29));
    EXPECT_EQ(MathUtils::ConvertToDateTime(""), e.Now());
    EXPECT_EQ(MathUtils::ConvertToDateTime("2021-02-29"), e.Now());  // no such day
    EXPECT_EQ(MathUtils::ConvertToDateTime("garbage"), e.Now());
}
