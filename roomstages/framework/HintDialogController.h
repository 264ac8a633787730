#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "roomstages/framework/HintOpenStatusList.h"

// The room stages' hint dialog: three rows, each opened in turn for a rewarded video or 3 coins.
// How many rows of each stage are open is kept in the save file under "HintOpen".
class HintDialogController : public engine::Component {
    ENGINE_COMPONENT(HintDialogController)
public:
    static constexpr int Price = 3;

    engine::Ref<engine::GameObject> hintConfirmDialog;
    std::vector<engine::Ref<engine::GameObject>> hintTexts;
    std::vector<engine::Ref<engine::GameObject>> hintButtons;
    std::vector<engine::Ref<engine::GameObject>> hintParents;
    engine::Ref<engine::GameObject> badDialog;
    engine::Ref<engine::Component> stageSceneController;
    engine::Ref<engine::GameObject> advideofailhint;
    int hintIndex = 0;
    std::vector<std::string> hintArray;
    int selectStageId = 0;
    HintOpenStatusList hintOpenList;

    void Init(int stageId);
    void OnClickHint(int hint);
    void OnClickConsumeCoinHint(int hint);
    void OpenHint();
    void OnClickClose();

    // Records hint `hint` of the stage as open in the save file, dialog or not.
    static void SaveOpened(int stageId, int hint);

private:
    static HintOpenStatusList LoadRecord();
    engine::GameObject* Row(const std::vector<engine::Ref<engine::GameObject>>& list, int i) const;
};
