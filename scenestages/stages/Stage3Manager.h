#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Two books back on the shelf and the switch move the shelf away from the hole in the wall.
// Teaches carrying items from one view to the other.
class Stage3Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage3Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka85;
    engine::Ref<engine::GameObject> book_Y_canGet;
    engine::Ref<engine::GameObject> book_Y_set;
    engine::Ref<engine::GameObject> book_B_canGet;
    engine::Ref<engine::GameObject> book_B_set;
    engine::Ref<engine::GameObject> locker1;
    engine::Ref<engine::GameObject> bookshelf2;
    engine::Ref<engine::GameObject> bookshelf3;
    bool usedBook_B = false;
    bool usedBook_Y = false;
    std::vector<std::string> tutorialSteps;
    bool tutorialStart = false;
    bool tutorialStart2 = false;
    bool tutorialStart3 = false;
    // Would show a fifth step; the stage's tutorial has four and nothing sets it.
    bool tutorialStart4 = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void Tap_Book_B();
    void Tap_Book_Y();
    void Tap_Locker1();
    void Tap_Locker2();
    void Tap_Switch();
    void Tap_Wallhole1();

    void Book_Y_ToBookshelf2();
    void Book_B_ToBookshelf2();

protected:
    void StartTutorial() override;

private:
    void Step(std::size_t k);
    engine::Routine BookSetFix();
    engine::Routine SetStageClear();
    engine::Routine Tap_Book_R_2();
};
