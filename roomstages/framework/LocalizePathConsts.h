#pragma once

#include <array>

// The picture folder of each language under "Sprite/Localize", parallel to LocalizeTypeConsts.
struct LocalizePathConsts {
    static constexpr std::array<const char*, 3> Consts = {"Ja", "En", "Cn"};
};
