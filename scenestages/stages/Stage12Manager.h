/*
 * Declares the stage whose table drops and box tap drive three coroutines. The object references
 * are registered by name in Describe, and usedMenu2 is the one flag kept between drops.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Order ramen for the delinquent, then hide in the empty delivery box the clerk carries out.
class Stage12Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage12Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka77;
    engine::Ref<engine::GameObject> boss39;
    engine::Ref<engine::GameObject> boss40;
    engine::Ref<engine::GameObject> yanA23;
    engine::Ref<engine::GameObject> yanA24;
    engine::Ref<engine::GameObject> yanA26;
    engine::Ref<engine::GameObject> menu1;
    engine::Ref<engine::GameObject> menu2;
    // Shared by Menu2ToTable2 and ClearFlow: the first leaves it hidden and mirrored, the second
    // places and shows it again.
    engine::Ref<engine::GameObject> clerkA1;
    engine::Ref<engine::GameObject> clerkA2;
    engine::Ref<engine::GameObject> clerkA4;
    engine::Ref<engine::GameObject> clerkB;
    engine::Ref<engine::GameObject> ramen;
    // Shown twice during the delivery: first with clerkA2, then alone at (302, 153), ready for
    // Tap_Okamochi.
    engine::Ref<engine::GameObject> okamochi;
    engine::Ref<engine::GameObject> locker1;
    engine::Ref<engine::GameObject> bento1;
    // Menu 2 has been served and the delivery box stands ready.
    bool usedMenu2 = false;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Menu1();
    void Tap_Menu2();
    void Tap_Bento1();
    void Tap_Locker1();
    void Tap_Locker2();
    void Tap_Okamochi();

    // Not a coroutine: it blocks input at once and leaves the timed part to OutFlow.
    void Menu1ToTable2();

private:
    engine::Routine Menu2ToTable2();
    engine::Routine OutFlow();
    engine::Routine ClearFlow();
};
