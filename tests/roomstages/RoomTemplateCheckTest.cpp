/*
 * Runs roomcheck over the game's stage templates and template scripts and compares the problem
 * lines it returns. Unchanged assets must give an empty string. The failure cases edit a parsed
 * JSON document in memory, or hand in a replacement animator controller, and search the joined
 * text for the expected problem. The fixture keeps an engine up on the real assets because the
 * template check needs a current one; the lock check reads source text alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "tests/roomstages/RoomTemplateCheck.h"

// The content check over every room template: the real ones pass, and broken copies of one fail
// with the problem named. Run alone: ctest --preset dev -R RoomTemplateCheck.

namespace {

namespace fs = std::filesystem;

// Both the assets and the template scripts are found from here, two levels above the test data, so
// the tests need the source tree at run time.
const fs::path kRoot = fs::path(VERU_TEST_DATA) / ".." / "..";

// Points the engine straight at the real assets folder, not at a copy, so a content change shows
// up here at once.
engine::EngineOptions GameAssets() {
    engine::EngineOptions o;
    o.echoLog = false;
    o.assetDir = (kRoot / "assets").string();
    return o;
}

// A missing or malformed file makes parse throw, which fails the test that asked for it.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Unlike ReadJson, a file that cannot be opened gives an empty string, not an exception.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// No problems gives exactly "", so one comparison checks for a clean result and prints every
// problem when it fails. Each line ends in a newline, which exact comparisons must include.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

struct RoomTemplateCheck : ::testing::Test {
    engine::Engine engine{GameAssets()};
    std::set<int> items = roomcheck::RoomItemIds((kRoot / "assets").string());

    // Stage62 with one change, checked.
    std::string BrokenStage62(const std::function<void(nlohmann::json&)>& breakIt) {
        // The file is read anew on each call, so a change made by one test cannot reach another.
        nlohmann::json doc = ReadJson(kRoot / "assets/Prefabs/Stages/Stage62.json");
        breakIt(doc);
        return Joined(roomcheck::CheckRoomTemplate(doc, "Stage62", items));
    }
};

// Looks at direct children only and returns the first match by reference, so edits land in the
// document itself. Erasing from or adding to the same array makes an earlier result unusable. An
// unknown name throws, so a renamed object stops the test instead of leaving the template
// unbroken.
nlohmann::json& Child(nlohmann::json& object, const std::string& name) {
    for (auto& c : object["children"])
        if (c["name"] == name) return c;
    throw std::runtime_error("no child " + name);
}

// Works like Child, on the object's component list: first match, by reference, throwing when there
// is none.
nlohmann::json& Component(nlohmann::json& object, const std::string& type) {
    for (auto& c : object["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no component " + type);
}

}  // namespace

TEST_F(RoomTemplateCheck, EveryTemplateOfTheGamePasses) {
    // With an empty id set the item checks below would have nothing to compare against, so stop
    // here.
    ASSERT_FALSE(items.empty());
    int checked = 0;
    for (auto& entry : fs::directory_iterator(kRoot / "assets/Prefabs/Stages")) {
        if (entry.path().extension() != ".json") continue;
        ++checked;
        std::string label = entry.path().filename().string();
        EXPECT_EQ(Joined(roomcheck::CheckRoomTemplate(ReadJson(entry.path()), label, items)), "");
    }
    // Without a lower bound, a folder holding no templates would pass with nothing checked.
    EXPECT_GE(checked, 4);
}

TEST_F(RoomTemplateCheck, EveryTemplateScriptReleasesTheLockItTakes) {
    for (auto& entry : fs::directory_iterator(kRoot / "roomstages/stages")) {
        if (entry.path().extension() != ".cpp") continue;
        std::string label = entry.path().filename().string();
        EXPECT_EQ(Joined(roomcheck::CheckLockReleases(ReadText(entry.path()), label)), "");
    }
    // The shared base script lies outside the stages folder, so the loop above does not reach it.
    EXPECT_EQ(
        Joined(roomcheck::CheckLockReleases(
            ReadText(kRoot / "roomstages/framework/StagePrefabController.cpp"), "StagePrefabController.cpp")),
        "");
}

TEST_F(RoomTemplateCheck, AMissingObjectOrBindingIsNamed) {
    std::string found = BrokenStage62([](nlohmann::json& doc) {
        auto& room2 = Child(doc["object"], "Room2");
        auto& kids = room2["children"];
        // The size is read again on each round, so the loop stays in range after the erase.
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i]["name"] == "ZamokoWrap") kids.erase(i);
        // Vase is looked up after the erase, because erasing shifts the later children and would
        // leave an earlier reference on the wrong one.
        Component(Child(room2, "Vase"), "Button")["onClick"][0]["method"] = "OnClickNoSuchThing";
    });
    EXPECT_NE(found.find("no object at \"Stage62/Room2/ZamokoWrap\""), std::string::npos) << found;
    EXPECT_NE(found.find("OnClickNoSuchThing"), std::string::npos) << found;
}

TEST_F(RoomTemplateCheck, AnUnsetScriptFieldOrAMissingRivalIsNamed) {
    std::string found = BrokenStage62([](nlohmann::json& doc) {
        // The script sits on the template's root object. Erasing a key leaves that field unset;
        // the second one is expected to be reported as the missing rival.
        auto& script = Component(doc["object"], "Stage03PrefabController");
        script.erase("zamokoPuppySitdownAnimator");
        script.erase("zamokoGameObject");
    });
    EXPECT_NE(found.find("Stage03PrefabController.zamokoPuppySitdownAnimator is not set"), std::string::npos)
        << found;
    EXPECT_NE(found.find("no rival"), std::string::npos) << found;
}

TEST_F(RoomTemplateCheck, DropTargetsNeedKnownItemsAndAnAfterObjectForEach) {
    std::string found = BrokenStage62([](nlohmann::json& doc) {
        auto& drop = Component(Child(Child(doc["object"], "Room2"), "PuppySpot"), "DropController");
        // One edit serves two checks: two listed ids are more than the spot has after-objects for,
        // and 999 is no known item.
        drop["beforeItemIds"] = {15, 999};
        auto& puppy = Child(Child(Child(doc["object"], "Room3"), "Window"), "Puppy");
        // A different unknown id, 998, keeps this message apart from the drop target's 999.
        Component(puppy, "Button")["onClick"][0]["arg"] = 998;
    });
    EXPECT_NE(found.find("fewer after-objects than listed items"), std::string::npos) << found;
    EXPECT_NE(found.find("beforeItemIds: item 999 is not in the item table"), std::string::npos) << found;
    EXPECT_NE(found.find("binding OnClickItem: item 998 is not in the item table"), std::string::npos)
        << found;
}

TEST_F(RoomTemplateCheck, AnimationsMustNameTheirObjectsMethodsAndReleaseTheLock) {
    // Stage61's dig spot, whose states call its drop target's events.
    nlohmann::json doc = ReadJson(kRoot / "assets/Prefabs/Stages/Stage61.json");
    // The unchanged template must pass first, so that the problems found below can only come from
    // the replaced controller.
    EXPECT_EQ(Joined(roomcheck::CheckRoomTemplate(doc, "Stage61", items)), "");
    // The same dig spot on a controller whose dig never ends the drop, and a vase whose state
    // takes the lock for good and calls a method nobody has.
    nlohmann::json stuck = {
        {"defaultState", "Idle"},
        {"states",
         {{{"name", "Idle"}, {"length", 1}, {"loop", true}},
          {{"name", "Dig"},
           {"length", 1},
           {"events",
            {{{"time", 0.5}, {"method", "AnimationStart"}}, {{"time", 0.8}, {"method", "Unheard"}}}}}}},
        {"transitions", {{{"from", "Idle"}, {"to", "Dig"}, {"when", "Action == 1"}}}}};
    // The key is the controller name the template uses. In the replacement, Action == 1 leads from
    // Idle to Dig, AnimationStart takes the lock at 0.5 s, and Dig has neither an AnimationEnd
    // event nor a transition out, so the lock stays on.
    std::string found =
        Joined(roomcheck::CheckRoomTemplate(doc, "Stage61", items, {{"Stage61DigSpot", stuck}}));
    EXPECT_NE(found.find("the states after Action == 1 never release the input lock"), std::string::npos)
        << found;
    EXPECT_NE(found.find("state \"Dig\" takes the input lock and nothing releases it"), std::string::npos)
        << found;
    EXPECT_NE(found.find("calls \"Unheard\", which no component of the object has"), std::string::npos)
        << found;
}

TEST_F(RoomTemplateCheck, ATreeFallOrAStumpThatKeepsTheLockIsNamed) {
    // The trap room's tree leaves the lock on for its "Zamoko" state; the stump's picture takes it
    // when shown. Both animations must end in a release.
    nlohmann::json endless = {{"defaultState", "Idle"},
                              {"states",
                               {{{"name", "Idle"}, {"length", 1}, {"loop", true}},
                                {{"name", "Zamoko"}, {"length", 2}},
                                {{"name", "Set"}, {"length", 1}}}}};
    nlohmann::json trap = ReadJson(kRoot / "assets/Prefabs/Stages/Stage72.json");
    std::string found =
        Joined(roomcheck::CheckRoomTemplate(trap, "Stage72", items, {{"Stage72Tree", endless}}));
    // "Zamoko" has a length but no events and no transition out, so nothing in it can release the
    // lock.
    EXPECT_NE(found.find("Tree: state \"Zamoko\" never releases the input lock"), std::string::npos) << found;
    nlohmann::json stump = endless;
    // The picture's animation begins in its default state when shown, so the copy starts in "Set",
    // which has no events either.
    stump["defaultState"] = "Set";
    nlohmann::json music = ReadJson(kRoot / "assets/Prefabs/Stages/Stage73.json");
    found = Joined(roomcheck::CheckRoomTemplate(music, "Stage73", items, {{"Stage73Stump", stump}}));
    EXPECT_NE(
        found.find("TrapStumpImage: takes the input lock when shown and its animation never releases it"),
        std::string::npos)
        << found;
}

TEST_F(RoomTemplateCheck, TheCatsWalkMustReleaseTheLockItIsLeftWith) {
    nlohmann::json doc = ReadJson(kRoot / "assets/Prefabs/Stages/Stage70.json");
    nlohmann::json walk = ReadJson(kRoot / "assets/Animations/Stage70CatCenter.json");
    for (auto& state : walk["states"]) {
        if (state["name"] != "CenterMove") continue;
        // Keeps every event of the walk except AnimationEnd, so the lock is still taken but not
        // given back. The list is rebuilt because erasing while looping over it would break the
        // loop.
        nlohmann::json kept = nlohmann::json::array();
        for (auto& ev : state["events"])
            if (ev["method"] != "AnimationEnd") kept.push_back(ev);
        state["events"] = kept;
    }
    std::string found =
        Joined(roomcheck::CheckRoomTemplate(doc, "Stage70", items, {{"Stage70CatCenter", walk}}));
    EXPECT_NE(found.find("state \"CenterMove\" takes the input lock and nothing releases it"),
              std::string::npos)
        << found;
}

// Door and hazard both take the lock and start a routine. The door's routine reaches
// ShowGameClearAndUnlock and is accepted; the hazard's only waits 2 s. The exact comparison also
// proves that the door is not reported, and that the problem is named after the function that took
// the lock, not the routine it started.
TEST(RoomLockReleaseCheck, ASequenceThatKeepsTheLockIsNamed) {
    const std::string source = R"(void StageXXPrefabController::OnClickDoor() {
    InputLock(true);
    StartCoroutine(StageFinishForThing(true));
}

engine::Routine StageXXPrefabController::StageFinishForThing(bool isSuccess) {
    co_await engine::Wait(1);
    if (isSuccess) ShowGameClearAndUnlock();
}

void StageXXPrefabController::OnClickHazard() {
    InputLock(true);
    StartCoroutine(Hazard());
}

engine::Routine StageXXPrefabController::Hazard() {
    co_await engine::Wait(2);
}
)";
    EXPECT_EQ(Joined(roomcheck::CheckLockReleases(source, "StageXX")),
              "StageXX: OnClickHazard takes the input lock and nothing it runs releases it\n");
}
