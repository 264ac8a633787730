#pragma once

#include <array>
#include <string>

// The item picture that stands for each stage button of the top menu.
struct StageImageConsts {
    static const std::array<const char*, 30> idNames;
    // "Sprite/ItemImage/{name}"; empty for a position outside the list.
    static std::string GetStageImagePath(int stageId);
};
