#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// One coin and four places to spend it. The otaku loses at the shooting stall the first time the
// player scrolls left; given the coin he goes back, and at the next left scroll his shot tips the
// prize bear over and the player escapes while the boss looks. Shooting himself, the food stall and
// the tobacco stall each end in their own out.
class Stage54Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage54Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka3;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka39;
    engine::Ref<engine::GameObject> boss23;
    engine::Ref<engine::GameObject> boss25;
    engine::Ref<engine::GameObject> boss26;
    engine::Ref<engine::GameObject> boss27;
    engine::Ref<engine::GameObject> man4;
    engine::Ref<engine::GameObject> man5;
    engine::Ref<engine::GameObject> ota15;
    engine::Ref<engine::GameObject> ota16;
    engine::Ref<engine::GameObject> ota17;
    engine::Ref<engine::GameObject> ota18;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::GameObject> okonomi;
    engine::Ref<engine::GameObject> bear;
    bool otaLost = false;
    bool getTabaco = false;
    bool bukaShot = false;
    bool checkMoveBack = true;
    bool otaRetry = false;
    int countLeftMove = 0;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;
    void OnDisable() override;

    void CountLeftMove();

    void CoinToStore1();
    void CoinToStore2();
    void CoinToStore3();
    void CoinToOta();

protected:
    void OnStageEnabled() override;
    void OnStageDestroyed() override;

private:
    // The coin's common start: the player pays at the place.
    void PayAt(float x, float y);

    engine::Routine OtaSetting();
    engine::Routine OtaMove();
    engine::Routine BukaShot();
    engine::Routine BearGet();
    engine::Routine Okonomi();
    engine::Routine GetTabaco();
    engine::Routine SetStageOut1();

    engine::Subscription leftBtnCount_;
};
