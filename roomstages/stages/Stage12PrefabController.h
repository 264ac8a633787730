#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The endless-room template (scene ids 71 and 88): its rooms form a row without ends, five frames
// want their right pictures, and once all five hang the wrench opens the escape by the fence.
class Stage12PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage12PrefabController)
public:
    static constexpr int MOVE_LEFT = 1;
    static constexpr int MOVE_RIGHT = 2;
    static constexpr float roomWidth = 1080;
    static constexpr std::size_t pictureCount = 5;

    std::vector<engine::Ref<engine::GameObject>> rooms;
    std::vector<int> SuccessItemIds;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;  // template data

    // Before the scene controller slides the holder by one room: the room at the far end of the
    // row is put beyond the other end, so there is always a room to slide to.
    void InfiniteScrollRoom(int move);
    void OnClickEscapeZone();

private:
    engine::Routine playSuccessAnimation();
};
