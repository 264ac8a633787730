#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/BootstrapSceneController.h"
#include "roomstages/framework/ItemGetHost.h"
#include "shell/data/Stage.h"

// Runs the room-stage scene: binds the HUD, loads the stage template named by the scene id the
// shell stored, moves between the three rooms, hands out items into the set's own inventory and
// opens the dialogs. A play ends once: whichever of the clear and the game over comes first.
class StageSceneController : public BaseBehaviour, public ItemGetHost {
    ENGINE_COMPONENT(StageSceneController)
public:
    static constexpr int ROOM_LEFT = 1;
    static constexpr int ROOM_CENTER = 2;
    static constexpr int ROOM_RIGHT = 3;
    static constexpr int MOVE_LEFT = 1;
    static constexpr int MOVE_RIGHT = 2;

    engine::Ref<engine::GameObject> stageGameObject;
    engine::Ref<engine::GameObject> LeftButton;
    engine::Ref<engine::GameObject> RightButton;
    engine::Ref<engine::GameObject> ItemList;
    engine::Ref<engine::GameObject> wornItemList;
    engine::Ref<engine::GameObject> menuDialog;
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::GameObject> hintDialog;
    engine::Ref<engine::Image> dialogItemImage;
    engine::Ref<engine::GameObject> itemGameObject;
    engine::Ref<engine::GameObject> itemFullDialog;
    engine::Ref<engine::GameObject> gameClearDialog;
    engine::Ref<engine::GameObject> gameOverDialog;
    engine::Ref<engine::GameObject> recipitErrorDialog;
    std::vector<int> notMoveLeftRooms;
    std::vector<int> notMoveRightRooms;
    engine::Ref<engine::GameObject> keyLock;
    engine::Ref<engine::GameObject> retryButton;
    engine::Ref<engine::GameObject> hintButton;
    engine::Ref<engine::GameObject> otherStageButton;
    std::optional<Stage> curStage;
    engine::Ref<engine::GameObject> tutorialGameObject;
    int nowRoom = 0;
    std::vector<engine::Ref<engine::GameObject>> UserItems;
    int GetItemId = 0;
    int StageId = 0;
    engine::Ref<engine::GameObject> MenuButtonGameObject;
    engine::Ref<engine::GameObject> ItemListGameObject;
    engine::Ref<engine::GameObject> stagePrefabStageGameObject;
    // The endless-room template's script (scene ids 71 and 88), reached by its method names.
    engine::Ref<engine::Component> stage12PrefabController;
    engine::Ref<BootstrapSceneController> bootstrapSceneController;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Image> btn_doubleReward;
    engine::Ref<engine::Image> btnRetry;
    std::function<void()> ItemGetTodo;

    bool IsWorn() const { return isWorn_; }
    void SetWorn(bool isWorn) { isWorn_ = isWorn; }

    void Init() override;

    // Scene buttons.
    void OnClickLeftButton();
    void OnClickRightButton();
    void OnClickMenuButton();
    void OnClickMenuCloseButton();
    void OnClickDialogOkButton();
    void OnClickHintDialog();
    void OnClickRetry();
    void OnClickNextStage();
    void OnClickOtherStage();
    void DoubleRewardBtn();
    void AfterMoveToCallBack();

    // For the templates.
    void ItemGetDialog(int itemId) override;
    void ShowItemFullDialog() override;
    void ShowGameOverDialog() override;
    void ShowKeyLock();
    void ShowGameClearDialog();
    void StageClear();
    void ToCenterRoom();
    const std::vector<engine::Ref<engine::GameObject>>& GetUserItems() const override { return UserItems; }
    engine::GameObject* GetItemList() const override { return ItemList.Get(); }

    // The service scene's controller; looked up again when the scene was still loading at start.
    BootstrapSceneController* ResolveBootstrap();

    // Whether the clear or the game over has been shown in this play.
    bool Ended() const { return ended_; }

private:
    void SetStageId();
    void LoadStagePrefab();
    void DisplayRoom();
    void SetMoveButton();
    void Stage12DisplayRoom(int move);
    void ItemGet();
    void CombineItems();
    engine::Component* TemplateScript() const;

    bool isWorn_ = false;
    bool ended_ = false;
};
