#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/select/StageSelectManager.h"

// One stage cell of the book: the stage's number and icon, the cleared mark, the lock mask and the
// mark of the stage a video unlocks. A cleared stage shows its mark and never a lock.
class StageItem : public engine::Component {
    ENGINE_COMPONENT(StageItem)
public:
    // Set in the scene.
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_no;
    engine::Ref<engine::GameObject> obj_ok;
    engine::Ref<engine::GameObject> obj_mask;
    engine::Ref<engine::GameObject> obj_video;
    // Set by Open.
    int _stageID = 0;

    void Open(int stageID, StageSelectManager::StageStatus status);
    void SetUnlock();
    void SetAdLock();
    void RefreshAdStatus();
    // The cell's button. Only the shown page takes taps, so the cell reports its place on the page
    // (1 to PAGE_NUM) and the book's handler adds the page's offset to find this cell's stage.
    void OnClickThis();
    int PlaceOnPage() const;
};
