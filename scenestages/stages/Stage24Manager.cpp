/*
 * Opens and closes shoeboxes chosen by a text key and plays the endings that depend on them. Tap
 * handlers turn the key into a closed/open pair through Box, and ShowBox swaps the pair. The
 * bottom-right box is handled apart, because opening it starts a failure. The winning path hides
 * the cockroach when it is picked up, closes the top-right box when it is dropped there, and lets
 * BossStop reopen that box and show the cockroach again.
 */
#include "scenestages/stages/Stage24Manager.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage24Manager::Describe(engine::ClassBuilder<Stage24Manager>& c) {
    // The shoebox vectors are registered like the single objects, so their length is not fixed in
    // code and is checked before elements are used.
    c.Field("buka0", &Stage24Manager::buka0)
        .Field("buka16", &Stage24Manager::buka16)
        .Field("buka17", &Stage24Manager::buka17)
        .Field("buka63", &Stage24Manager::buka63)
        .Field("buka96", &Stage24Manager::buka96)
        .Field("boss1", &Stage24Manager::boss1)
        .Field("boss2", &Stage24Manager::boss2)
        .Field("boss44", &Stage24Manager::boss44)
        .Field("boss46", &Stage24Manager::boss46)
        .Field("boss47", &Stage24Manager::boss47)
        .Field("okama4", &Stage24Manager::okama4)
        .Field("cockroach", &Stage24Manager::cockroach)
        .Field("shoebox_R_Top", &Stage24Manager::shoebox_R_Top)
        .Field("shoebox_R_Center", &Stage24Manager::shoebox_R_Center)
        .Field("shoebox_R_Bottom", &Stage24Manager::shoebox_R_Bottom)
        .Field("shoebox_L_Top", &Stage24Manager::shoebox_L_Top)
        .Field("shoebox_L_Center", &Stage24Manager::shoebox_L_Center)
        .Field("shoebox_L_Bottom", &Stage24Manager::shoebox_L_Bottom);
    c.Method("Tap_Cockroach", &Stage24Manager::Tap_Cockroach)
        .Method("Tap_Shoebox2", &Stage24Manager::Tap_Shoebox2)
        .Method("Tap_Shoebox3", &Stage24Manager::Tap_Shoebox3)
        .Method("Tap_Highheels", &Stage24Manager::Tap_Highheels);
}
ENGINE_REGISTER(Stage24Manager, StageManager::BaseStageManager, "Stage24Manager")

std::vector<engine::Ref<engine::GameObject>>* Stage24Manager::Box(const std::string& type) {
    // "R_Bottom" has no entry and gives null just like an unknown key, so callers must test for it
    // themselves. The pointers lead to members of this object and are not owned by the caller.
    if (type == "R_Top") return &shoebox_R_Top;
    if (type == "R_Center") return &shoebox_R_Center;
    if (type == "L_Top") return &shoebox_L_Top;
    if (type == "L_Center") return &shoebox_L_Center;
    if (type == "L_Bottom") return &shoebox_L_Bottom;
    return nullptr;
}

void Stage24Manager::ShowBox(const std::vector<engine::Ref<engine::GameObject>>& box, bool open) {
    // Elements 0 and 1 are both read below, so a shorter vector is logged and left unchanged.
    // Extra elements are ignored.
    if (box.size() < 2) {
        engine::Log::Error("Stage24Manager: a shoebox needs a closed and an open object, found " +
                           std::to_string(box.size()));
        return;
    }
    // Opening swaps element 0 for element 1; closing passes the same two in reverse.
    Swap(box[open ? 0 : 1], box[open ? 1 : 0]);
}

// ---- handlers ----

// Only hidden: the boss finds it again in his box at the end.
void Stage24Manager::Tap_Cockroach() {
    SetShown(cockroach, false);
    TapItem(0);
}

void Stage24Manager::Tap_Shoebox2(std::string type) {
    // Tested before Box, whose null result would otherwise send this key to the warning branch.
    // The ending starts only if the pair is complete.
    if (type == "R_Bottom") {
        if (shoebox_R_Bottom.size() < 2) {
            engine::Log::Error("Stage24Manager: a shoebox needs a closed and an open object, found " +
                               std::to_string(shoebox_R_Bottom.size()));
        } else {
            Swap(shoebox_R_Bottom[0], shoebox_R_Bottom[1]);
            StartCoroutine(Tap_R_Bottom_2());
        }
    } else if (auto* box = Box(type)) {
        ShowBox(*box, true);
    } else {
        engine::Log::Warning("Stage24Manager: no shoebox \"" + type + "\"");
    }
    // Played on every path, including a bad key or an incomplete pair.
    SoundStage(11);
}

// The bottom-right box never closes again; only the sound plays.
void Stage24Manager::Tap_Shoebox3(std::string type) {
    if (auto* box = Box(type)) {
        ShowBox(*box, false);
    } else if (type != "R_Bottom") {
        engine::Log::Warning("Stage24Manager: no shoebox \"" + type + "\"");
    }
    SoundStage(11);
}

void Stage24Manager::Tap_Highheels() {
    Swap(buka0, buka63);
    SoundStage(4);
    // Tap_Highheels_2 takes the input lock, so this handler does not.
    StartCoroutine(Tap_Highheels_2());
}

// ---- drops ----

bool Stage24Manager::Swipe(int itemID, std::string dropObj) {
    // The only drop this stage accepts; any other pair returns false.
    if (itemID == 81 && dropObj == "drop1") {
        CockroachToShoebox3_R_Top();
        return true;
    }
    return false;
}

void Stage24Manager::CockroachToShoebox3_R_Top() {
    // The box has to be shut again here, since BossStop later swaps the same pair from closed to
    // open. The tap handler also supplies the sound.
    Tap_Shoebox3("R_Top");
    Swap(buka0, buka96);
    SoundStage(1);
    StartCoroutine(BossStop());
}

// ---- sequences ----

// The boss opens his box, finds the cockroach and flees.
engine::Routine Stage24Manager::BossStop() {
    // The waits add up to 7.5 seconds before StageClear, and input stays locked throughout.
    SetUntouchable();
    MoveX(boss1, -370, 1);
    co_await engine::Wait(1.5);
    // The boss poses form a chain: boss1, boss2, boss46, boss47, boss44. Each swap takes out the
    // pose the previous one brought in, so reordering a step would leave a wrong pose on screen.
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    Swap(boss2, boss46);
    SoundStage(0);
    co_await engine::Wait(1);
    Tap_Shoebox2("R_Top");
    // This relies on Tap_Cockroach having hidden the object rather than removed it. It is then
    // moved to the opened box.
    SetShown(cockroach, true);
    PlaceAt(cockroach, -286, 277);
    co_await engine::Wait(1);
    Swap(boss46, boss47);
    SoundStage(37);
    co_await engine::Wait(1);
    Swap(boss47, boss44);
    SoundStage(34);
    MoveX(boss44, 875, 1.5);
    // Outlasts the 1.5-second run by half a second, so the boss has finished moving before the
    // clear.
    co_await engine::Wait(2);
    StageClear();
}

engine::Routine Stage24Manager::Tap_R_Bottom_2() {
    SetUntouchable();
    // The player's pose also goes in a chain, buka0 to buka16 to buka17, with one second for each
    // before the failure.
    Swap(buka0, buka16);
    co_await engine::Wait(1);
    Swap(buka16, buka17);
    SoundStage(10);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}

engine::Routine Stage24Manager::Tap_Highheels_2() {
    SetUntouchable();
    MoveX(okama4, -370, 1.5);
    // Matches the move above, so the failure comes as okama4 arrives.
    co_await engine::Wait(1.5);
    StageOut(OutType::Out2);
}
