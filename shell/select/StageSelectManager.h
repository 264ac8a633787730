#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Book;
class StageItem;
class UISign;

// The stage-select book, one per scene "StageSelect": fourteen pages of six stage cells and the
// rank page, the page arrows and counter, the settings panel with the sound toggle, the sign-in
// dialog and the replay buttons of the room-stage opening and ending. Every handler is bound to a
// button in the scene.
class StageSelectManager : public engine::Component {
    ENGINE_COMPONENT(StageSelectManager)
public:
    enum class StageStatus : int { Unlock = 0, Lock = 1, AdLock = 2 };

    // Cells on a book page, and pages in the book with the rank page last.
    static constexpr int PAGE_NUM = 6;
    static constexpr int MAX_PAGE = 15;
    // The stage whose clear opens rank mode, and the range rank mode plays.
    static constexpr int LastStageID = 84;

    // Set in the scene.
    engine::Ref<engine::GameObject> btn_left;
    engine::Ref<engine::GameObject> btn_right;
    engine::Ref<engine::Text> text_page;
    engine::Ref<engine::GameObject> panel_setting;
    engine::Ref<UISign> panel_sign;
    engine::Ref<engine::Image> soundBtn;
    engine::Sprite soundOn;
    engine::Sprite soundOff;
    // Stage i + 1 at position i, six to a page.
    std::vector<engine::Ref<StageItem>> items_stage;
    engine::Ref<Book> bookController;
    engine::Ref<engine::GameObject> obj_lastPage;
    engine::Ref<engine::Text> text_level;
    engine::Ref<engine::Text> text_rank;
    engine::Ref<engine::GameObject> obj_sync1;
    engine::Ref<engine::GameObject> obj_sync2;
    engine::Ref<engine::Button> btn_rank;
    engine::Ref<engine::GameObject> opening;
    engine::Ref<engine::GameObject> findMemory;

    // The highest stage id that may be played.
    int unlockStage = 0;

    void AddEvents();
    void RemoveEvents();
    void StageProgressionCheck();
    void OnPageChanged();
    void ShowRank();
    // A tap on a cell: stageID is the tapped cell's place on the shown page, 1 to PAGE_NUM.
    void OnSelectStage(int stageID);
    engine::Routine ShowLastPage();
    void OnPageTurned();
    void TapRightBtn();
    void TapLeftBtn();
    void TapRankBtn();
    void TapOpeningBtn();
    void TapFindMemoryBtn();
    void TapSignBtn();
    void TapSetBtn();
    void TapSetCancel();
    void TapSoundBtn();
    void TapSyncBtn();
    void TapRandomLevel();

    void Start() override;
    void OnDestroy() override;

private:
    int CurrentPage() const;
    static constexpr int RankPage = MAX_PAGE - 1;
    // The reward of the video that unlocks the stage after the unlocked range.
    void UnlockByVideo(int stageID);
    StageItem* Item(int position) const;

    engine::Subscription selectStageSub_;
    engine::Subscription getRankSub_;
    engine::Coroutine lastPageRoutine_;
};
