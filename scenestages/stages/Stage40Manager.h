#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Yankee A fidgets until he wears the uniform; then the player can hide at him while the boss walks
// past. The bar gives the player away, and taking the book brings the gorilla.
class Stage40Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage40Manager)
public:
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka10;
    engine::Ref<engine::GameObject> buka12;
    engine::Ref<engine::GameObject> yanA5;
    engine::Ref<engine::GameObject> yanA6;
    engine::Ref<engine::GameObject> yanA8;
    engine::Ref<engine::GameObject> gori1;
    engine::Ref<engine::GameObject> book;
    engine::Ref<engine::GameObject> uniform;
    bool getBook = false;
    bool usedUniform = false;
    float changeTimer = 0;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapYan();
    void TapBar();
    void TapBook();
    void TapUniform();

    void UniformToYan();

private:
    engine::Routine GoriStop();
    engine::Routine BossStop();
    engine::Routine BossAway();
};
