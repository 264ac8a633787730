/*
 * Checks the shell's small helpers for tweens, panels, translated pictures, asset loads and saved
 * values. The fixture writes a manifest with two sprites into one temporary folder and points the
 * engine's assetDir there, while a second folder supplies the remaining options. Helpers that take
 * time are driven by RunFor or RunFrame, and the checks are placed at chosen moments along their
 * course.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "shell/common/AddressableManager.h"
#include "shell/common/ImageTranslator.h"
#include "shell/common/SaveFileUtils.h"
#include "shell/common/TweenHelper.h"
#include "shell/common/UIPanelAnim.h"
#include "shell/data/PlayerData.h"
#include "tests/TempFolder.h"

namespace {

// Counts how often a tween's completion reaches it.
class ArrivalProbe : public engine::Component {
    ENGINE_COMPONENT(ArrivalProbe)
public:
    int arrived = 0;
    void Arrived() { ++arrived; }
};

}  // namespace

void ArrivalProbe::Describe(engine::ClassBuilder<ArrivalProbe>& c) {
    // MoveTo is given the completion as a string, so the method has to be registered under the
    // same name the test passes.
    c.Method("Arrived", &ArrivalProbe::Arrived);
}
ENGINE_REGISTER(ArrivalProbe, void, "ArrivalProbe")

namespace {

struct ShellUtilitiesTest : ::testing::Test {
    TempFolder assets, data;
    // A pointer, because the engine can be made only after SetUp has written the manifest and
    // filled in the options. Being declared after the folders, it is destroyed before them.
    std::unique_ptr<engine::Engine> e;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        // Just these two addresses exist. "logo_cn" is the translated form of "logo"; other names
        // used below are missing on purpose.
        assets.Write("Sprites/manifests/test.json",
                     R"({"sprites": {"Sprite/Title/logo_cn": [200, 100], "Sprite/Title/plain": [10, 10]}})");
        auto options = TempFolder::Options(data.Path());
        options.assetDir = assets.Path();
        e = std::make_unique<engine::Engine>(options);
        // Fixes a frame at 0.02 s, so 0.2 s is ten frames.
        e->SetTargetFrameRate(50);
        scene = e->scenes().CreateEmpty("S", engine::LoadSceneMode::Single);
    }
};

}  // namespace

TEST_F(ShellUtilitiesTest, MoveToPassesItsArgumentsAndCallsTheCompletionOnItsTarget) {
    engine::GameObject* mover = scene->CreateRoot("mover");
    engine::GameObject* parent = scene->CreateRoot("parent");
    parent->transform.localPosition = {100, 0, 0};
    engine::GameObject* child = parent->AddChild(std::make_unique<engine::GameObject>("child"));
    auto* listener = scene->CreateRoot("listener")->AddComponent<ArrivalProbe>();
    auto* own = child->AddComponent<ArrivalProbe>();

    // With a delay of 0.5 s and a length of 1 s, the move is half done at 1.0 s: x is 5 of 10 and
    // y is 10 of 20. One frame is worth 0.2 in x and 0.4 in y, which the tolerances allow for.
    TweenHelper::MoveTo(mover, {10, 20, 0}, 1.0f, "Arrived", &listener->gameObject(), false, 0.5f);
    TweenHelper::MoveTo(child, {10, 0, 0}, 1.0f, "", nullptr, true, 0);
    e->RunFor(1.0);
    EXPECT_NEAR(mover->transform.localPosition.x, 5, 0.3f) << "linear, after its delay";
    EXPECT_NEAR(mover->transform.localPosition.y, 10, 0.5f);
    e->RunFor(0.6);
    EXPECT_FLOAT_EQ(mover->transform.localPosition.x, 10);
    EXPECT_FLOAT_EQ(mover->transform.localPosition.y, 20);
    EXPECT_EQ(listener->arrived, 1);
    // The parent stands at x 100, so a move in world space would have left the local x at -90.
    EXPECT_FLOAT_EQ(child->transform.localPosition.x, 10) << "a local move";
    // The probe sits on the moved object itself, to catch a null target falling back to it.
    EXPECT_EQ(own->arrived, 0) << "no completion asked";
}

TEST_F(ShellUtilitiesTest, RotateToTurnsWithItsEase) {
    engine::GameObject* wheel = scene->CreateRoot("wheel");
    TweenHelper::RotateTo(wheel, {0, 0, 90}, 1.0f, true, engine::Ease::InBack, 0);
    e->RunFor(0.2);
    // On the usual in-back curve, a fifth of the way in is about -4 degrees. The check also relies
    // on the angle not being wrapped to 0-360.
    EXPECT_LT(wheel->transform.localEulerAngles.z, 0) << "in-back first turns the other way";
    e->RunFor(1.0);
    EXPECT_FLOAT_EQ(wheel->transform.localEulerAngles.z, 90);
}

TEST_F(ShellUtilitiesTest, PanelPopsInEachTimeItIsEnabled) {
    engine::GameObject* holder = scene->CreateRoot("holder");
    engine::GameObject* panel = scene->CreateRoot("panel");
    // Switched off before the component is added, so the target is set by the time it is first
    // enabled.
    holder->SetActive(false);
    auto* anim = holder->AddComponent<UIPanelAnim>();
    anim->obj_target = panel;
    // The second pass begins with the panel at full size, and must drop it to 0.5 again. From
    // there it overshoots to 1.1 at 0.2 s and settles at 1 by 0.3 s.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        holder->SetActive(true);
        EXPECT_FLOAT_EQ(panel->transform.localScale.x, 0.5f);
        e->RunFor(0.2);
        EXPECT_NEAR(panel->transform.localScale.x, 1.1f, 1e-4);
        e->RunFor(0.1);
        EXPECT_FLOAT_EQ(panel->transform.localScale.y, 1.0f);
        holder->SetActive(false);
    }
}

TEST_F(ShellUtilitiesTest, ImageTranslatorShowsTheLocalisedPictureOrKeepsTheOriginal) {
    PlayerData::Instance().Init();
    auto make = [&](const std::string& name, const std::string& stem) {
        engine::GameObject* g = scene->CreateRoot(name);
        auto* image = g->AddComponent<engine::Image>();
        // Both pictures start from the same sprite, so a changed one and a kept one can be told
        // apart.
        image->sprite = "Sprite/Title/plain";
        g->AddComponent<ImageTranslator>()->translator_name = stem;
        return image;
    };
    auto* localised = make("logo", "Sprite/Title/logo");
    auto* missing = make("other", "Sprite/Title/none");
    e->RunFrame();  // starts: the loads are asked for
    e->RunFrame();
    EXPECT_EQ(localised->sprite, "Sprite/Title/logo_cn");
    EXPECT_EQ(missing->sprite, "Sprite/Title/plain");
}

TEST_F(ShellUtilitiesTest, AddressedLoadsArriveLaterAndFailuresArriveAsNone) {
    // The optionals separate a callback that never ran from one that ran with an empty sprite.
    std::optional<engine::Sprite> found, absent;
    AddressableManager::LoadAssetAsync<engine::Sprite>("Sprite/Title/plain",
                                                       [&](engine::Sprite s) { found = s; });
    AddressableManager::LoadAssetAsync<engine::Sprite>("Sprite/Title/nothing",
                                                       [&](engine::Sprite s) { absent = s; });
    // Even an asset that exists is not delivered inside the call.
    EXPECT_FALSE(found.has_value());
    e->RunFrame();
    e->RunFrame();
    ASSERT_TRUE(found && absent);
    EXPECT_EQ(found->address, "Sprite/Title/plain");
    EXPECT_FALSE(*absent);
}

TEST_F(ShellUtilitiesTest, SaveFileUtilsStoresTextsAndValuesByKey) {
    EXPECT_EQ(SaveFileUtils::LoadData("k"), std::nullopt);
    SaveFileUtils::SaveData(std::string(R"({"a":1})"), "k");
    SaveFileUtils::SaveData(5, "n");
    EXPECT_EQ(SaveFileUtils::LoadData("k"), R"({"a":1})");
    EXPECT_EQ(SaveFileUtils::LoadData<int>("n"), 5);
    // A missing key gives nullopt, not false, so callers can tell an unsaved value from a saved
    // false.
    EXPECT_EQ(SaveFileUtils::LoadData<bool>("missing"), std::nullopt);
    SaveFileUtils::DeleteData("k");
    EXPECT_EQ(SaveFileUtils::LoadData("k"), std::nullopt);
}
