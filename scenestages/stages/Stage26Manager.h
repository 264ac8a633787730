/*
 * Declares a stage whose progress is kept in three flags: one for each ingredient and one for the
 * finished meal. The ingredient handlers meet in CurryFix, and the meal flag guards the door
 * handler. Private routines delay the endings and hand play back after the two non-ending
 * sequences.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Carrot and potato into the pot make the curry; the boss eats it on his rice and the door is free.
class Stage26Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage26Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka85;
    engine::Ref<engine::GameObject> boss6;
    engine::Ref<engine::GameObject> boss7;
    engine::Ref<engine::GameObject> boss48;
    engine::Ref<engine::GameObject> boss49;
    engine::Ref<engine::GameObject> girlA;
    engine::Ref<engine::GameObject> girlA2;
    engine::Ref<engine::GameObject> girlA3;
    engine::Ref<engine::GameObject> carrot;
    engine::Ref<engine::GameObject> potato;
    engine::Ref<engine::GameObject> pot;
    engine::Ref<engine::GameObject> pot2;
    engine::Ref<engine::GameObject> rice;
    engine::Ref<engine::GameObject> curryrice;
    engine::Ref<engine::GameObject> door2;
    // The two ingredient flags make the drop order irrelevant; CurryFix needs both.
    bool usedCarrot = false;
    bool usedPotato = false;
    // Turns true at the end of CurryToRice_2, not at the moment of the drop.
    bool usedCurry = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Carrot();
    void Tap_Potato();
    void Tap_Boss6();
    void Tap_Pot();
    void Tap_Door1();

    void CurryToRice();
    void PotatoToPot();
    void CarrotToPot();
    // Called by whichever ingredient handler runs second, not by Swipe directly.
    void CurryFix();

private:
    // Despite the similar names, Tap_Pot2 hands over the curry, while Tap_Pot_2 is the failure
    // after tapping the pot.
    engine::Routine Tap_Pot2();
    engine::Routine CurryToRice_2();
    engine::Routine SetStageClear();
    engine::Routine Tap_Boss6_2();
    engine::Routine Tap_Pot_2();
};
