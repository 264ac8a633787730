#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/data/Stage.h"

class HintManager;
class ItemManager;
class TutorialOverlay;

// The heads-up display over every stage of both stage sets: the scene-stage panel (title, coins,
// view buttons, item bar, hint and free-coin buttons), the clear and out panels, the item-get
// dialog, the tutorial overlay, the loading panel, the input blocker and the room stages' coin
// counter. Its first instance survives scene loads; a later copy removes its own component.
class UIManager : public engine::Component {
    ENGINE_COMPONENT(UIManager)
public:
    enum class ShowButtonType : int { None = 0, Left = 1, Right = 2, LeftAndRight = 3 };

    // The first instance, or none.
    static UIManager* Instance();

    // Set in the scene.
    engine::Sprite sprite_video_normal;
    engine::Sprite sprite_video_disable;
    std::string material_gray;
    std::string anim_coin;  // template path of the flying coin
    engine::Ref<engine::GameObject> panel_stage;
    engine::Ref<engine::Text> text_stage;
    engine::Ref<engine::Text> text_coin;
    engine::Ref<engine::Animation> anim_adCoin;
    engine::Ref<engine::Image> img_adCoin;
    engine::Ref<engine::Animation> anim_RY_adCoin;
    engine::Ref<engine::Image> img_RY_adCoin;
    engine::Ref<engine::GameObject> btn_left;
    engine::Ref<engine::GameObject> btn_right;
    engine::Ref<ItemManager> itemManager;
    engine::Ref<engine::GameObject> panel_clear;
    engine::Ref<engine::Image> img_clear;
    engine::Ref<engine::Image> btn_doubleReward;
    engine::Ref<engine::GameObject> panel_out;
    engine::Ref<engine::Image> img_out;
    engine::Ref<engine::Image> btn_outAd;
    engine::Ref<HintManager> hintManager;
    engine::Ref<engine::GameObject> panel_item;
    engine::Ref<engine::Image> img_item;
    engine::Ref<engine::GameObject> panel_tutorial;
    engine::Ref<engine::GameObject> obj_log;
    engine::Ref<engine::Text> text_tutorial;
    engine::Ref<engine::GameObject> obj_arrow;
    engine::Ref<engine::GameObject> panel_load;
    engine::Ref<engine::Text> text_scene;
    engine::Ref<engine::GameObject> panel_block;
    engine::Ref<engine::GameObject> sageAreaPanel;
    engine::Ref<engine::GameObject> ryCoin;
    engine::Ref<engine::Text> ryText_Coin;

    // The bound stage.
    engine::Ref<engine::GameObject> curBackground;
    std::optional<Stage> curStage;
    float moveValue = 0;  // fixed steps of the running view scroll, 0 to 10
    int cachedItemID = 0;
    engine::Sprite cachedItemSprite;

    bool RightBtnTapped() const { return rightBtnTapped_; }
    bool LeftBtnTapped() const { return leftBtnTapped_; }
    bool IsOpeningItemDialog() const { return isOpeningItemDialog_; }

    // Panels and input.
    void ShowBlockPanel(bool show);
    void ShowViewChangeButton(ShowButtonType type);
    void SetUntouchable();
    void ShowStagePanel(bool show);
    void CloseAllPanel();
    void ShowSceneLoadingPanel(bool show);
    void DisableSageAreaPanel();
    void EnableCionTxtObj();
    void DisableCionTxtObj();

    // Binds a stage: a scene stage with its wide background, a room stage with none.
    void SetStage(const Stage* targetStage, engine::GameObject* targetGround);

    // View buttons.
    void TapRightBtn();
    void TapLeftBtn();

    // Ending a stage, with the address of its picture (and for an out, its number 1 to 3, which
    // the trace reports).
    void SetStageClear(const std::string& clearSprite);
    void SetStageOut(const std::string& outSprite, int outType);

    // Result and menu buttons.
    void TapRetryBtn();
    void TapNextStageBtn();
    void TapStageBtn();
    void TapAdBtn();
    void TapDoubleRewardBtn();
    void TapGoToHvByVideo();
    void RyRewardBtnState(engine::Image* rewardBtnImg);
    const std::string& GetGrayMat() const { return material_gray; }
    const engine::Sprite& GetVideoSprite() const;

    // The item-get dialog and the item bar (ItemManager). The dialog opens when the item's picture
    // has arrived; the item enters the bar only on OK.
    void ShowItem(int itemID);
    void TapItemOkBtn();
    void ShowItemPanel(bool show);
    void CloseItems(const std::vector<int>& items);
    void CloseItemGaps();
    bool IsGetItemByIndex(int index) const;

    // Hint panel and tutorial overlay.
    void TapHintBtn();
    void TapHintBtnInOut();
    void ShowTutorial(int tutorialID);
    bool IsOpeningTutorialPanel() const;
    void TapCloseTutorial();

    // Event hub handlers.
    void OnAddCoin(int value, bool playAnim);
    void OnConsumeCoin(int value);
    void RefreshAdBtnStatus(bool adLoaded);

    // The flying coin; callBack runs 0.8 s after the request.
    void PlayCoinAnim(std::function<void()> callBack);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool IsInstance() const { return Instance() == this; }
    void ShowCoins(int value);
    // The out number (1 to 3) whose picture the bound stage lists at that address; 0 when none.
    // The overlay's own component, on panel_tutorial.
    TutorialOverlay* Tutorial() const;

    bool rightBtnTapped_ = false;
    bool leftBtnTapped_ = false;
    bool isOpeningItemDialog_ = false;
    engine::Subscription addCoinSub_;
    engine::Subscription consumeCoinSub_;
    engine::Subscription adLoadedSub_;
};
