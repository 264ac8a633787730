#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// A man blocks the stand: the banana from the right trash can trips him, then the player climbs the
// stand on the chair and the boss walks past. The cigarettes in the locker bring the gorilla.
class Stage35Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage35Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka3;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka57;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> man1;
    engine::Ref<engine::GameObject> man2;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> banana;
    engine::Ref<engine::GameObject> tabaco;
    engine::Ref<engine::GameObject> trash3_R;
    engine::Ref<engine::GameObject> trash4_R;
    engine::Ref<engine::GameObject> trash3_L;
    engine::Ref<engine::GameObject> trash4_L;
    engine::Ref<engine::GameObject> locker1_R;
    engine::Ref<engine::GameObject> locker1_L;
    engine::Ref<engine::GameObject> chair2;
    bool getTabaco = false;
    bool usedBanana = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapTrash(std::string RL);
    void TapLocker1(std::string RL);
    void TapLocker2(std::string RL);
    void TapBanana();
    void TapTabaco();
    void TapChair();
    void TapStand();

    void ChairToStand();
    void BananaToMan();

private:
    engine::Routine BananaToMan_2();
    engine::Routine BossStop();
    engine::Routine BossAway();
    engine::Routine GoriStop();
};
