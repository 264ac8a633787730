/*
 * Declares a stage where a trade must be finished before the winning item can be used. Two flags
 * carry the trade across frames: one asks Update to act after a dialog, the other records that the
 * ninja has left. Handlers with a matching _2 or _3 routine do the immediate change, and the
 * routine plays what follows over time.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Buy scroll B from the ninja in the locker with the gold coin; at the stand it turns the player into a
// raccoon.
class Stage25Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage25Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka5;
    engine::Ref<engine::GameObject> buka97;
    engine::Ref<engine::GameObject> buka98;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> okama;
    engine::Ref<engine::GameObject> okama2;
    engine::Ref<engine::GameObject> okama3;
    engine::Ref<engine::GameObject> cardboard1_R;
    engine::Ref<engine::GameObject> cardboard1_L;
    engine::Ref<engine::GameObject> cardboard4_R;
    engine::Ref<engine::GameObject> cardboard4_L;
    engine::Ref<engine::GameObject> locker2;
    engine::Ref<engine::GameObject> ninja;
    engine::Ref<engine::GameObject> ninja2;
    engine::Ref<engine::GameObject> makimonoA;
    engine::Ref<engine::GameObject> makimonoB;
    engine::Ref<engine::GameObject> smoke3;
    engine::Ref<engine::GameObject> koban;
    engine::Ref<engine::GameObject> door1;
    engine::Ref<engine::GameObject> raccoon;
    // Turns true when the ninja has vanished, which is later than the moment scroll B is received.
    bool getMakimonoB = false;
    // A pending request from KobanToNinja_2 to Update, true only between the handover and the
    // closing of the dialog.
    bool openNinja = false;

    // Needed because a coroutine here waits for fixed times, while the dialog closes whenever the
    // player chooses.
    void Update() override;
    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Locker1();
    void Tap_Locker2();
    void Tap_Cardboard4_R();
    void Tap_Cardboard4_L();
    void Tap_Koban();
    void Tap_MakimonoA();
    void Tap_Stand();

    // The two scroll handlers start alike but end in opposite ways: B clears the stage, A fails
    // it.
    void MakimonoBToStand();
    void MakimonoAToStand();
    void KobanToNinja();

private:
    engine::Routine Tap_Locker1_2();
    engine::Routine KobanToNinja_2();
    engine::Routine KobanToNinja_3();
    engine::Routine MakimonoBToStand_2();
    engine::Routine MakimonoAToStand_2();
    engine::Routine BossStop();
};
