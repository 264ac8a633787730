#pragma once

#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

class MathUtils {
public:
    // "x,y,z" (surrounding blanks trimmed) to a vector; anything but exactly three parts, or a part
    // that is not a number, gives the zero vector.
    static engine::Vector3 GetVec3ByString(const std::string& text);
    // "yyyy-MM-dd" to that date at midnight; an empty text gives now. A text that names no real
    // date also gives now, so a damaged stored date reads as today rather than failing.
    static engine::DateTime ConvertToDateTime(const std::string& str);
    // a + b held at the ends of int: a stored balance at the limit stays there rather than wrapping.
    static int SaturatingAdd(int a, int b) {
        int sum;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
};
