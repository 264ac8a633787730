#pragma once

#include <array>

// The set's three languages, parallel to LocalizePathConsts.
struct LocalizeTypeConsts {
    static constexpr std::array<const char*, 3> Consts = {"Japanese", "English", "Chinese"};
};
