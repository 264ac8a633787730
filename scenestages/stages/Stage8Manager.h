#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// The pompon and the cheer costume make a cheer set by themselves; in it the player stands on the
// event spot unnoticed while the boss walks past. The costume is only there once the player has
// looked back at the left view.
class Stage8Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage8Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka71;
    engine::Ref<engine::GameObject> buka72;
    engine::Ref<engine::GameObject> buka73;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> tools3;
    engine::Ref<engine::GameObject> pompon;
    engine::Ref<engine::GameObject> cheerA;
    engine::Ref<engine::GameObject> costume;
    engine::Ref<engine::GameObject> locker1_R;
    engine::Ref<engine::GameObject> locker1_L;
    bool getPompon = false;
    bool getCostume = false;
    bool checkViewChange = true;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void Tap_Tools3();
    void Tap_Pompon();
    void Tap_Costume();
    void Tap_Locker_R(int no);
    void Tap_Locker_L(int no);
    void Tap_Cheer(std::string type);
    void Tap_Ota25();

    void SyntheticCheerset();
    void PomponToEvent();
    void CheersetToEvent();

private:
    engine::Routine GoriStop(float endPos, float runTime);
    engine::Routine SetStageOut();
    engine::Routine BossAway();
    engine::Routine BossStop();
};
