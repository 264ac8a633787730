/*
 * Room components that keep their creation step pull in the Bootstrap scene additively, and the
 * trace shows how often and when that happens. The request is made as soon as such a component is
 * added, but the scene stays empty until frames run; only then are the boot log line, the fixed
 * language and the master data there to check. The other tests call the stage reload and the
 * master data load directly. Results are read from the engine's trace, its log and the manager
 * singletons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/SaveFile.h"
#include "roomstages/framework/BootstrapSceneController.h"
#include "roomstages/framework/DataLoader.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/ItemGetController.h"
#include "roomstages/framework/MaItemModelManager.h"
#include "roomstages/framework/MaStageModelManager.h"
#include "roomstages/framework/ZamokoPrefabController.h"
#include "shell/common/LoadSceneHelper.h"
#include "tests/engine/TestEngine.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using roomtest::RoomFixture;
using roomtest::TraceOf;

namespace {

using BootstrapTest = RoomFixture;

// Matches whole lines only, so a scene line with any further text is not counted.
long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

}  // namespace

TEST_F(BootstrapTest, TheFirstRoomComponentsPullTheServiceSceneInOnce) {
    // Stored first so that "Chinese" further down can only come from the bootstrap overwriting a
    // saved choice, not from a default.
    DataManager::Instance()->SaveData("Localize", "English");
    // Components that replace the creation step ask for nothing.
    engine::CreateGameObject("Pickup", canvas)->AddComponent<ItemGetController>();
    // The frame gives a late request the chance to show up before the count of zero is taken.
    engine.RunFrame();
    EXPECT_EQ(Count(TraceOf(engine, "scene"), "load Bootstrap additive"), 0);

    // Two that keep it, made in the same frame: one load.
    engine::CreateGameObject("Target", canvas)->AddComponent<DropController>();
    engine::CreateGameObject("Rival", canvas)->AddComponent<ZamokoPrefabController>();
    EXPECT_TRUE(LoadSceneHelper::IsLoadedScene("Bootstrap")) << "pending counts as there";
    auto* bootstrap = engine.scenes().GetScene("Bootstrap");
    ASSERT_NE(bootstrap, nullptr);
    EXPECT_TRUE(bootstrap->roots().empty()) << "nothing to find in the frame of the request";
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(Count(TraceOf(engine, "scene"), "load Bootstrap additive"), 1);
    EXPECT_NE(bootstrap->Find("BootstrapSceneController"), nullptr);
    EXPECT_TRUE(roomtest::Logged(engine, "info Boot Init"));

    // The bootstrap fixed the language and filled the master data.
    EXPECT_EQ(engine.Global<engine::SaveFile>().Load<std::string>("Localize"), "Chinese");
    // Find returns null for an id that is not in the list, so these results tell filled managers
    // from empty ones.
    const MaItemModel* shovel = MaItemModelManager::Instance()->Find(8);
    ASSERT_NE(shovel, nullptr);
    EXPECT_EQ(shovel->name_en, "Shovel");
    EXPECT_NE(MaStageModelManager::Instance()->Find(60), nullptr);
    EXPECT_EQ(MaStageModelManager::Instance()->Find(1), nullptr);

    // Further room components find it there.
    engine::CreateGameObject("Another", canvas)->AddComponent<DropController>();
    engine.RunFrame();
    // The count covers the whole trace since the start, so a second load at any point would make
    // it 2.
    EXPECT_EQ(Count(TraceOf(engine, "scene"), "load Bootstrap additive"), 1);
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(BootstrapTest, ReloadingTheStageUnloadsItFirst) {
    auto* controller = engine::CreateGameObject("BootstrapSceneController", canvas)
                           ->AddComponent<BootstrapSceneController>();
    controller->ReloadStageScene();
    engine.RunFrame();
    auto scenes = TraceOf(engine, "scene");
    // Comparing the full list checks the order and also that no other scene line was traced.
    EXPECT_EQ(scenes, (std::vector<std::string>{"unload StageRy", "load StageRy additive"}));
}

TEST_F(BootstrapTest, AMissingOrBrokenMasterAssetKeepsWhatTheManagerHeld) {
    // Both managers hold a recognisable entry beforehand, so a loader that emptied them before
    // reading the assets would be caught.
    MaItemModelManager::Instance()->MaItemModels = {MaItemModel{1, "", "kept"}};
    MaStageModelManager::Instance()->MaStageModels = {MaStageModel{2}};
    // The id is text where a number is expected, which makes this asset unreadable as item data.
    assets.Write("ScriptableObjects/MaItems.json", R"({"maItemModels": [{"id": "eight"}]})");
    std::filesystem::remove(assets / "ScriptableObjects/MaStages.json");
    DataLoader().LoadMasterData();
    ASSERT_EQ(MaItemModelManager::Instance()->MaItemModels.size(), 1u);
    EXPECT_EQ(MaItemModelManager::Instance()->MaItemModels[0].name_en, "kept");
    EXPECT_NE(MaStageModelManager::Instance()->Find(2), nullptr);
    // Two errors also show that the failed item asset did not keep the loader from trying the
    // stage asset.
    EXPECT_EQ(LoggedErrors(engine).size(), 2u) << "the broken asset and the missing one";
}
