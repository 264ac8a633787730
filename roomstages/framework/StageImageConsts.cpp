/*
 * Maps a stage button's position to the resource path of its item picture through a fixed table.
 */
#include "roomstages/framework/StageImageConsts.h"

// The order is the button order, and pictures may repeat: item_66 stands at positions 10 and 17.
const std::array<const char*, 30> StageImageConsts::idNames = {
    "item_26", "item_8",  "item_15", "item_1",  "item_34", "item_35", "item_36", "item_39",
    "item_72", "item_73", "item_66", "item_74", "item_88", "item_75", "item_76", "item_91",
    "item_78", "item_66", "item_77", "item_8",  "item_75", "item_92", "item_34", "item_86",
    "item_66", "item_72", "item_88", "item_66", "item_72", "item_88"};

std::string StageImageConsts::GetStageImagePath(int stageId) {
    // Positions count from 0: 0 gives "Sprite/ItemImage/item_26", 29 ends in item_88, and 30 gives
    // an empty path.
    if (stageId < 0 || stageId >= static_cast<int>(idNames.size())) return {};
    return std::string("Sprite/ItemImage/") + idNames[stageId];
}
