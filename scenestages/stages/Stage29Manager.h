/*
 * Declares the stage's references, its handlers and the two routines for its endings, together
 * with the switch flag that picks between them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Open the stage curtain with its tassel, raise the podium with the switch, and stand on it.
class Stage29Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage29Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka102;
    engine::Ref<engine::GameObject> buka103;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> tassel;
    engine::Ref<engine::GameObject> curtain;
    engine::Ref<engine::GameObject> podium2;
    // Tap_Cardboard uses its argument as an index here, so the order of the elements has to match
    // the box numbers passed in.
    std::vector<engine::Ref<engine::GameObject>> cardboard1;
    // Starts false, so tapping the event point before the switch leads to the out.
    bool tapSwitch = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Cardboard(int no);
    void Tap_Tassel();
    void Tap_Switch();
    void Tap_Eventpoint2();

    void TasselToEventpoint();

private:
    engine::Routine BossAway();
    engine::Routine BossStop();
};
