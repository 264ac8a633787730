/*
 * Declares the component for a stage built from picture objects that are swapped in and out. Tap
 * handlers and Swipe are the public entry points, and three private routines carry the timed
 * endings. The stage keeps no progress flag of its own, so what has happened so far shows only in
 * the scene objects and the collected items.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Socks on the fan make a wind that startles the boss; the right trash box and the bookshelf give
// the player away.
class Stage17Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage17Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka16;
    engine::Ref<engine::GameObject> buka17;
    engine::Ref<engine::GameObject> buka81;
    engine::Ref<engine::GameObject> buka83;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss42;
    engine::Ref<engine::GameObject> boss45;
    engine::Ref<engine::GameObject> trashbox1_R;
    engine::Ref<engine::GameObject> trashbox2_R;
    engine::Ref<engine::GameObject> trashbox1_L;
    engine::Ref<engine::GameObject> trashbox2_L;
    engine::Ref<engine::GameObject> socks;
    engine::Ref<engine::GameObject> wind;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Socks();
    void Tap_TrashBox1_L();
    void Tap_TrashBox1_R();
    void Tap_Bookshelf2();

    // Reached from Swipe when the item and drop name match; it performs no check itself, so a
    // direct call would start the clear sequence.
    void SocksToFan();

private:
    engine::Routine ClearFlow();
    engine::Routine OutFlow();
    engine::Routine BossStop();
};
