/*
 * Declares a stage built on six pairs of box objects, addressed by text keys such as "R_Top". Tap
 * handlers take the key as an argument, so one opening and one closing method serve all the boxes.
 * Box and ShowBox hold the shared lookup and swap, while the private routines play one winning and
 * two losing endings.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// Six shoeboxes open and close; a cockroach in the boss's own box sends him running.
class Stage24Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage24Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka16;
    engine::Ref<engine::GameObject> buka17;
    engine::Ref<engine::GameObject> buka63;
    engine::Ref<engine::GameObject> buka96;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> boss44;
    engine::Ref<engine::GameObject> boss46;
    engine::Ref<engine::GameObject> boss47;
    engine::Ref<engine::GameObject> okama4;
    engine::Ref<engine::GameObject> cockroach;
    // Each box: element 0 closed, element 1 open.
    std::vector<engine::Ref<engine::GameObject>> shoebox_R_Top;
    std::vector<engine::Ref<engine::GameObject>> shoebox_R_Center;
    std::vector<engine::Ref<engine::GameObject>> shoebox_R_Bottom;
    std::vector<engine::Ref<engine::GameObject>> shoebox_L_Top;
    std::vector<engine::Ref<engine::GameObject>> shoebox_L_Center;
    std::vector<engine::Ref<engine::GameObject>> shoebox_L_Bottom;

    bool Swipe(int itemID, std::string dropObj) override;

    void Tap_Cockroach();
    // Opens the box named by type; "R_Bottom" also starts a losing sequence.
    void Tap_Shoebox2(std::string type);
    // Closes the box named by type; "R_Bottom" stays open.
    void Tap_Shoebox3(std::string type);
    void Tap_Highheels();

    void CockroachToShoebox3_R_Top();

private:
    // The box pair for a binding's type text; null for "R_Bottom" and unknown texts.
    std::vector<engine::Ref<engine::GameObject>>* Box(const std::string& type);
    // Takes the pair by const reference: the list is not changed, only which of its two objects is
    // shown. Fewer than two elements gives a logged error and no swap.
    void ShowBox(const std::vector<engine::Ref<engine::GameObject>>& box, bool open);

    // BossStop is the one that clears the stage; the other two end in StageOut with different
    // outcomes.
    engine::Routine BossStop();
    engine::Routine Tap_R_Bottom_2();
    engine::Routine Tap_Highheels_2();
};
