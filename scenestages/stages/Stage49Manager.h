#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "scenestages/base/BaseStageManager.h"

// The cats go on the board and the bell draws the boss to them; then the player leaves through the
// door. The bell without the cats, or the door before the bell, gets him caught.
class Stage49Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage49Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka26;
    engine::Ref<engine::GameObject> buka52;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss1_b;
    engine::Ref<engine::Image> boss1_bImg;
    std::string boss16;  // picture of the boss catching
    engine::Ref<engine::GameObject> boss17;
    engine::Ref<engine::GameObject> bell1;
    engine::Ref<engine::GameObject> bell2;
    engine::Ref<engine::GameObject> cats;
    engine::Ref<engine::GameObject> board_R;
    engine::Ref<engine::GameObject> board_L;
    engine::Ref<engine::Image> door;
    std::string door2;  // picture of the open door
    bool usedCats = false;
    bool setBoss = false;
    bool ringBell = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void TapCats();
    void TapBell();
    void TapDoor();

    void CatsToBoard();

private:
    engine::Routine TapBell_2();
    engine::Routine BossStop();
    engine::Routine SetStageClear();
    engine::Routine TapDoor_Out();
};
