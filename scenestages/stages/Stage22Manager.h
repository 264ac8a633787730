/*
 * Declares one stage as a component: references to its scene objects, three progress flags, and
 * handlers for taps and item drops. Update and Swipe override base-class hooks, so the stage is
 * driven from outside rather than by a loop of its own. The methods returning engine::Routine hold
 * the timed parts, which can pause between steps.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Lure the gorilla off the first kendo suit with the book, put the two suits together and stand in
// for the kendo figure while the boss walks past.
class Stage22Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage22Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka88;
    engine::Ref<engine::GameObject> buka90;
    engine::Ref<engine::GameObject> buka92;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> gori3;
    engine::Ref<engine::GameObject> gori4;
    engine::Ref<engine::GameObject> gori7;
    engine::Ref<engine::GameObject> kendo1_R;
    engine::Ref<engine::GameObject> kendo3;
    engine::Ref<engine::GameObject> kendo4;
    engine::Ref<engine::GameObject> kendogi;
    engine::Ref<engine::GameObject> kendogi2;
    engine::Ref<engine::GameObject> book2;
    // The three flags begin false, so a fresh stage starts with no progress recorded.
    bool getKendogi = false;
    bool getKendogi2 = false;
    bool canGetKendogi = false;

    void Update() override;
    // The bool result leaves room to tell the caller that a drop was not taken.
    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Book2();
    void Tap_Kendogi();
    void Tap_Kendogi2();
    void Tap_Gori3();

    void SyntheticKendogi();
    void Book1ToGori3();
    void KendogiToKendo1_R();
    void Kendogi2ToKendo1_R();
    void Kendogi3ToKendo1_R();

private:
    // These are private because they are sequences to be started, not handlers to be bound.
    engine::Routine Book1ToGori3_2();
    engine::Routine Tap_Gori3_2();
    engine::Routine KendogiToKendo1_R_2();
    engine::Routine Kendogi2ToKendo1_R_2();
    engine::Routine BossAway();
};
