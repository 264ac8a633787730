/*
 * Declares a stage component driven from outside through public tap handlers and the Swipe
 * override, with the timed follow-ups kept private as routines. The Ref fields hold the scene
 * objects those methods work on, so handlers and routines share state through the scene rather
 * than through arguments. No flag is declared here: any progress within the stage has to be
 * carried by the objects themselves or by the base class.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The decoy model put into the opened bed draws the boss, who finds it, is startled and flees.
class Stage16Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage16Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka78;
    engine::Ref<engine::GameObject> buka82;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss38;
    engine::Ref<engine::GameObject> boss41;
    engine::Ref<engine::GameObject> boss44;
    engine::Ref<engine::GameObject> model1;
    engine::Ref<engine::GameObject> bed2;
    engine::Ref<engine::GameObject> bed3;
    engine::Ref<engine::GameObject> bed4;
    engine::Ref<engine::GameObject> bed5;
    engine::Ref<engine::GameObject> bed6;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Model1();
    void Tap_Bed1_L();
    void Tap_Bed1_R();
    void Tap_Weightscale();
    void Tap_Heightgauge();
    void Tap_Bed2();
    void Tap_Bed5();

    void Model1ToBed2();

private:
    // Returning engine::Routine lets a body wait between steps; these stay private because they
    // continue something a handler began.
    engine::Routine Tap_Bed5_2();
    engine::Routine Tap_Bed2_2();
    engine::Routine OutFlow();
    engine::Routine SetStageOut2();
    engine::Routine BossStop();
};
