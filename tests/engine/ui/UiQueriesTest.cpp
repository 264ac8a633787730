/*
 * Checks the lookups that find objects by name, path, tag, component type or the method a tap is
 * bound to. The JSON stages go through the real scene loader and their roots join the fixture's
 * stage, which already holds an empty Canvas of its own. What a lookup returns is then compared
 * with another lookup or tapped through the fixture, so the journal lines and active flags show
 * that the right binding ran. Objects loaded from a file must be added to the stage before
 * anything can find them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::Tapper;
using uitest::UiFixture;

namespace {

// A stage as a file gives it: a manager, tap areas bound to its methods, one of them hidden.
const char* kStage = R"({"objects": [
  {"name": "Manager", "components": [{"type": "UiTestTapper", "label": "manager"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Cardboard", "pos": [-200, 0], "size": [100, 100], "components": [
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Manager", "method": "TapWith", "arg": 2}]}]},
    {"name": "OtherBox", "pos": [200, 0], "size": [100, 100], "components": [
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Manager", "method": "TapWith", "arg": 3}]}]},
    {"name": "Arrow", "tag": "arrow", "pos": [0, -400], "size": [100, 100], "components": [
      {"type": "Image"},
      {"type": "EventTrigger", "pointerDown": [{"target": "Manager", "method": "Tap"}]}]},
    {"name": "Hidden", "active": false, "size": [100, 100], "components": [
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Manager", "method": "Hide"}]}]}
  ]}
]})";

struct UiQueriesTest : UiFixture {
    void LoadStage() {
        LoadResult result = LoadObjectsFromJson(nlohmann::json::parse(kStage), "Stage.json");
        // "Hide" is no method of the manager: the one error of the file.
        EXPECT_EQ(result.errors, 1);
        // Each root is moved into the stage, so liveness is refreshed on the object AddRoot
        // returns and not on the spent entry in result.roots.
        for (auto& root : result.roots) engine.RefreshLiveness(*stage->AddRoot(std::move(root)));
    }
};

}  // namespace

TEST_F(UiQueriesTest, FindClickHandlerMatchesMethodAndArgument) {
    LoadStage();
    GameObject* cardboard = FindObjectByName("Cardboard");
    ASSERT_NE(cardboard, nullptr);
    // Without an argument the method name alone decides. Cardboard (2) and OtherBox (3) are both
    // bound to TapWith, and Cardboard comes first in the file.
    EXPECT_EQ(FindClickHandler("TapWith"), cardboard);
    EXPECT_EQ(FindClickHandler("TapWith", MethodArg{3}), FindObjectByName("OtherBox"));
    // The argument matches across types: the file holds the number 3, and the string "3" finds the
    // same binding.
    EXPECT_EQ(FindClickHandler("TapWith", MethodArg{std::string("3")}), FindObjectByName("OtherBox"));
    EXPECT_EQ(FindClickHandler("TapWith", MethodArg{4}), nullptr);
    // Arrow has no Button. Its binding sits in an EventTrigger's pointerDown list, which the
    // lookup searches as well.
    EXPECT_EQ(FindClickHandler("Tap"), FindWithTag("arrow"));
    EXPECT_EQ(FindClickHandler("Hide"), nullptr);  // its object is hidden

    // Tapping what was found runs the binding through the real routing.
    Tap(*FindClickHandler("TapWith", MethodArg{3}));
    Tap(*FindClickHandler("Tap"));
    // The journal prefix is the manager's label from the file, and TapWith(3) notes itself as
    // "Tap(3)".
    EXPECT_EQ(lines, (std::vector<std::string>{"manager.Tap(3)", "manager.Tap"}));

    // Bound at run time under a method's name; forgotten with its owner.
    GameObject* overlay = Rect("overlay", canvas, {0, 400}, {100, 100});
    GameObject* stepObject = CreateGameObject("step", canvas);
    auto* step = stepObject->AddComponent<Tapper>();
    // From here two objects answer to "Tap", this overlay and Arrow, until the step component that
    // owns the listener is gone.
    overlay->AddComponent<Button>()->AddListener(*step, "Tap");
    GameObject* circle = Rect("Circle", overlay, {0, 0}, {10, 10});
    // A lambda has no method name to search for, so the name is passed along with it.
    circle->AddComponent<Button>()->AddListener(
        *step, [step] { step->TapWith(7); }, "OnClickToNextStep");
    EXPECT_EQ(FindClickHandler("OnClickToNextStep"), circle);
    Destroy(stepObject);
    engine.RunFrame();
    EXPECT_EQ(FindClickHandler("OnClickToNextStep"), nullptr);
    // The overlay and its Button are still there; only the listener's owner was destroyed. The
    // lookup must skip the dead binding and reach Arrow again.
    EXPECT_EQ(FindClickHandler("Tap"), FindWithTag("arrow"));
}

TEST_F(UiQueriesTest, FindsGoPersistentFirstInHierarchyOrderActiveOnly) {
    LoadStage();
    GameObject* hud = MakeCanvas(engine.scenes().Persistent(), "HUD", 10);
    GameObject* hudArrow = CreateGameObject("Arrow", hud);
    EXPECT_EQ(FindObjectByName("Arrow"), hudArrow);
    hudArrow->SetActive(false);
    // The path proves that the stage's arrow was found, since the HUD's has the same name.
    EXPECT_EQ(FindObjectByName("Arrow")->Path(), "Canvas/Arrow");
    // Asking for hidden objects brings the persistent scene's arrow back to the front, because the
    // order of search does not change.
    EXPECT_EQ(FindObjectByName("Arrow", true), hudArrow);
    EXPECT_EQ(FindObjectByName("Hidden"), nullptr);
    EXPECT_NE(FindObjectByName("Hidden", true), nullptr);

    // Two roots of the stage are called "Canvas", and the fixture's, made first, has no such
    // child. The search must go on to the second root instead of giving up at the first match of
    // "Canvas".
    EXPECT_EQ(FindObjectByPath("Canvas/Arrow"), FindWithTag("arrow"));
    EXPECT_EQ(FindObjectByPath("Canvas/Hidden"), nullptr);
    EXPECT_EQ(FindObjectByPath("Canvas/Hidden", true), FindObjectByName("Hidden", true));
    EXPECT_EQ(FindObjectByPath("Canvas/Nothing"), nullptr);

    // Base types count; hidden objects do not, unless asked for.
    EXPECT_EQ(FindObjectsOfType<Graphic>().size(), 3u);
    // The Images sit on Cardboard, OtherBox, Arrow and Hidden. Hidden is inactive, which makes
    // three without the flag and four with it.
    EXPECT_EQ(FindObjectsOfType<Graphic>(true).size(), 4u);
    EXPECT_EQ(FindObjectOfType<Tapper>()->label, "manager");
    EXPECT_EQ(FindObjectsWithTag("arrow").size(), 1u);
}

// A file can show or hide an object itself: the close button of a dialog, a pick-up that goes once
// tapped. Only true or false make it such a call; any other argument needs a component's method.
TEST_F(UiQueriesTest, ASetActiveBindingShowsOrHidesItsTargetObject) {
    // Close carries two calls on one click: it hides the dialog it sits in and shows Note, which
    // starts hidden. Wrong passes 1 instead of true or false and names no target.
    const char* file = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Dialog", "size": [400, 400], "components": [{"type": "Image"}], "children": [
        {"name": "Close", "size": [100, 100], "components": [{"type": "Image"},
          {"type": "Button", "onClick": [{"target": "Canvas/Dialog", "method": "SetActive", "arg": false},
                                         {"target": "Canvas/Note", "method": "SetActive", "arg": true}]}]}]},
      {"name": "Note", "active": false, "pos": [300, 0], "size": [100, 100], "components": [{"type": "Image"}]},
      {"name": "Wrong", "pos": [-300, 0], "size": [100, 100], "components": [{"type": "Image"},
        {"type": "Button", "onClick": [{"method": "SetActive", "arg": 1}]}]}]}]})";
    LoadResult result = LoadObjectsFromJson(nlohmann::json::parse(file), "Dialog.json");
    EXPECT_EQ(result.errors, 1) << "SetActive with a number is no call of the object's own";
    for (auto& root : result.roots) engine.RefreshLiveness(*stage->AddRoot(std::move(root)));
    GameObject* dialog = FindObjectByName("Dialog");
    ASSERT_NE(dialog, nullptr);
    // The first call deactivates the parent of the very button being clicked. The second must
    // still run, which the check on Note below shows.
    Tap(*FindClickHandler("SetActive", MethodArg{false}));
    EXPECT_FALSE(dialog->activeSelf());
    GameObject* note = FindObjectByName("Note");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->activeSelf());
}
