#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Dig a hole with the shovel, cover it with the sheet, then hide at the bench: the charging boss
// falls in. Teaches using two items in a row.
class Stage34Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage34Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka4;
    engine::Ref<engine::GameObject> buka21;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss3;
    engine::Ref<engine::GameObject> boss15;
    engine::Ref<engine::GameObject> hole1;
    engine::Ref<engine::GameObject> hole2;
    engine::Ref<engine::GameObject> sheet;
    engine::Ref<engine::GameObject> shovel;
    engine::Ref<engine::GameObject> tools1;
    engine::Ref<engine::GameObject> crack;
    std::vector<std::string> tutorialSteps;
    bool tutorialStart = false;
    bool usedSheet = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapTools();
    void TapShovel();
    void TapSheet();
    void TapBench();
    void TapHole();

    void ShovelToCrack();
    void SheetToHole();

protected:
    void StartTutorial() override;

private:
    engine::Routine BossStop();
    engine::Routine SetStageOut2();
};
