#pragma once

// Resource folders of the room-stage set; {0} is a stage number.
struct DirPathConsts {
    static constexpr const char* Resources = "Assets/Game/Datas/Resources/";
    static constexpr const char* ResourcesStageSelectButton =
        "Sprite/TopStageNumberImage/button_stageselect{0}";
    static constexpr const char* ResourcesStageNoSelectButton =
        "Sprite/TopStageNumberImage/Off/button_stageselect_Off{0}";
};
