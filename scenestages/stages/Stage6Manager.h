/*
 * Declares the component that holds one stage's scene objects, its two progress flags and the
 * entry points that react to the player. Input comes in two ways: the Tap_ methods take taps, and
 * Swipe takes an item dropped on a named target. The private methods return engine::Routine, so
 * they can wait between steps and spread an event over several frames.
 */
#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Send the otaku and the delinquent away with bananas, then hide on the seat under the referee chair.
class Stage6Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage6Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka65;
    engine::Ref<engine::GameObject> buka66;
    engine::Ref<engine::GameObject> buka67;
    engine::Ref<engine::GameObject> buka68;
    engine::Ref<engine::GameObject> buka69;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> yanA19;
    engine::Ref<engine::GameObject> yanA20;
    engine::Ref<engine::GameObject> yanA21;
    engine::Ref<engine::GameObject> yanA27;
    engine::Ref<engine::GameObject> ota22;
    engine::Ref<engine::GameObject> ota23;
    engine::Ref<engine::GameObject> trash1;
    engine::Ref<engine::GameObject> trash2;
    engine::Ref<engine::GameObject> tennisball;
    engine::Ref<engine::GameObject> tools1;
    engine::Ref<engine::GameObject> refereesit;
    engine::Ref<engine::GameObject> banana_R;
    engine::Ref<engine::GameObject> banana_L;
    // Progress flags, one for each of the two banana drops; both start false with a fresh
    // component.
    bool usedBananaToOta = false;
    bool usedBananaToYan = false;

    // dropObj names the target and itemID the item. The result tells the caller whether the item
    // is used up: false leaves it in the bar.
    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Tools1();
    void Tap_Refereesit();
    void Tap_Trash1();
    void Tap_Banana_R();
    void Tap_Banana_L();
    void Tap_Seat();

    void BananaToOta22();
    void BananaToYanA19();
    void RefereesitToSeat();

private:
    engine::Routine BananaToOta22_2();
    engine::Routine BananaToYanA19_2();
    engine::Routine BossAway();
    engine::Routine CrashBuka();
    engine::Routine BossStop();
};
