/*
 * Checks how Resources and Assets turn addresses into sprites, clips, text, JSON and objects, and
 * what they log when they cannot. SetUp writes a small asset folder and only then builds the
 * engine on it; manifests there list sizes and lengths for assets that may have no file. Direct
 * loads answer at once with the real asset, a placeholder or nothing. Async loads answer through a
 * callback in a later RunFrame, unless their owner or parent has been destroyed by then.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/assets/TestAssets.h"

using namespace engine;

namespace {

// Target for scene data: one sprite and a list of clips, which the data names by address.
class AssetHolder : public Component {
    ENGINE_COMPONENT(AssetHolder)
public:
    Sprite picture;
    std::vector<AudioClip> bank;
};
void AssetHolder::Describe(ClassBuilder<AssetHolder>& c) {
    c.Field("picture", &AssetHolder::picture).Field("bank", &AssetHolder::bank);
}
ENGINE_REGISTER(AssetHolder, void, "AssetsTestHolder")

struct AssetsTest : ::testing::Test {
    TempFolder folder;
    // A pointer, so that SetUp can fill the folder first and a test can build a second engine.
    // Declared after the folder, it is also destroyed before it.
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        // withArt is listed as 10 by 10 while its picture below says 120 by 80, so a test can tell
        // which size was used.
        folder.Write(
            "Sprites/manifest.json",
            R"({"sprites": {"Icons/listed": [64, 32], "Icons/withArt": [10, 10], "UI/UIMask": [4, 4]}})");
        folder.Write("Sprites/Icons/withArt.png", PngHeader(120, 80));
        folder.Write("Sprites/Icons/unlistedArt.png", PngHeader(7, 9));
        folder.Write("Sounds/manifest.json", R"({"clips": {"Sounds/SE/listed": 0.25}})");
        folder.Write("Sounds/SE/real.wav", SilentWav(0.5));
        folder.Write("Data/Table.json", R"([{"id": 1}])");
        folder.Write("Data/Broken.json", R"([{"id": 1},)");
        folder.Write("Prefabs/Coin.json", R"({"object": {"name": "Coin", "pos": [3, 4]}})");
        engine = std::make_unique<Engine>(
            EngineOptions{.assetDir = folder.Path(), .dataDir = folder.Path(), .echoLog = false});
    }

    // Returns every log line with its prefix, so an exact comparison also proves that nothing else
    // was logged.
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        for (auto& l : engine->trace().Lines())
            if (l.kind == "log") out.push_back(l.details);
        return out;
    }
};

}  // namespace

TEST_F(AssetsTest, SpriteIsArtPlaceholderOrAbsent) {
    struct Case {
        std::string address;
        bool present;
        bool placeholder;
        Vector2 size;
        std::string name;
    };
    const Case cases[] = {
        {"Icons/withArt", true, false, {120, 80}, "withArt"},       // the picture's own size wins
        {"Icons/unlistedArt", true, false, {7, 9}, "unlistedArt"},  // art needs no listing
        {"Icons/listed", true, true, {64, 32}, "listed"},
        {"UI/UIMask", true, true, {4, 4}, "UIMask"},
        {"Icons/unknown", false, false, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        Sprite s = Resources::LoadSprite(c.address);
        EXPECT_EQ(static_cast<bool>(s), c.present);
        if (!c.present) continue;
        EXPECT_EQ(s.placeholder, c.placeholder);
        EXPECT_EQ(s.nativeSize, c.size);
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.file.empty(), c.placeholder);
    }
    // Asked for again after the loop: the failure is still logged a single time.
    Resources::LoadSprite("Icons/unknown");
    EXPECT_EQ(Logged(), std::vector<std::string>{"error Sprite \"Icons/unknown\" not found"});
}

TEST_F(AssetsTest, AddressesOutsideTheAssetFolderAreRefused) {
    // The file really exists, one level above Sprites, where "../secret" would lead, so a refusal
    // cannot be mistaken for a missing file.
    folder.Write("secret.png", PngHeader(1, 1));
    for (std::string bad : {"../secret", "/etc/passwd", "Icons/../../secret", "Icons//withArt", "a\\b", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Resources::LoadSprite(bad));
        EXPECT_FALSE(Resources::LoadText(bad));
    }
    auto lines = Logged();
    EXPECT_EQ(lines.size(), 6u);  // once per address, whatever asked for it
    for (auto& l : lines) EXPECT_NE(l.find("is not a relative path"), std::string::npos) << l;
}

TEST_F(AssetsTest, ClipIsSoundPlaceholderOrAbsent) {
    AudioClip real = Resources::LoadAudioClip("Sounds/SE/real");
    ASSERT_TRUE(real);
    EXPECT_FALSE(real.placeholder);
    EXPECT_EQ(real.name, "real");
    // The manifest does not list this clip, so its length can come only from the wav file.
    EXPECT_NEAR(real.length, 0.5, 1e-6);
    EXPECT_NE(real.file.find("real.wav"), std::string::npos);

    AudioClip listed = Resources::LoadAudioClip("Sounds/SE/listed");
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed.placeholder);
    EXPECT_FLOAT_EQ(listed.length, 0.25f);

    EXPECT_FALSE(Resources::LoadAudioClip("Sounds/SE/door_gacha"));
    EXPECT_FALSE(Resources::LoadAudioClip("Sounds/SE/door_gacha"));
    EXPECT_EQ(Logged(), std::vector<std::string>{"error Sound \"Sounds/SE/door_gacha\" not found"});
}

TEST_F(AssetsTest, TextAndJsonResources) {
    EXPECT_EQ(Resources::LoadText("Data/Table"), std::optional<std::string>(R"([{"id": 1}])"));
    auto table = Resources::LoadJson("Data/Table");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0]["id"], 1);

    EXPECT_FALSE(Resources::LoadJson("Data/Broken"));
    EXPECT_FALSE(Resources::LoadText("Data/Missing"));
    auto lines = Logged();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("error Data/Broken: not valid JSON", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "error Resource \"Data/Missing\" not found");
}

TEST_F(AssetsTest, MalformedManifestsAreLoggedAndArtStillFound) {
    // The sprite list is cut off and unreadable as a whole; the sound list is valid JSON with one
    // unusable length. The first therefore loses its placeholders, the second just that clip's
    // length.
    folder.Write("Sprites/manifest.json", R"({"sprites": {"Icons/listed": [64, 32)");
    folder.Write("Sounds/manifest.json", R"({"clips": {"Sounds/SE/listed": "long"}})");
    // The old engine goes first. Assigning the new one directly would build it while the old one
    // was still alive, and Resources takes no engine argument to tell the two apart.
    engine.reset();
    engine = std::make_unique<Engine>(
        EngineOptions{.assetDir = folder.Path(), .dataDir = folder.Path(), .echoLog = false});

    EXPECT_TRUE(Resources::LoadSprite("Icons/withArt"));
    EXPECT_FALSE(Resources::LoadSprite("Icons/listed"));
    AudioClip listed = Resources::LoadAudioClip("Sounds/SE/listed");  // listed, length unusable: 1 s
    ASSERT_TRUE(listed);
    EXPECT_FLOAT_EQ(listed.length, 1.0f);
    auto lines = Logged();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Sprites/manifest.json"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("/clips/Sounds/SE/listed"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "error Sprite \"Icons/listed\" not found");
}

TEST_F(AssetsTest, SceneFieldsHoldSpritesAndClipsByAddress) {
    auto doc = nlohmann::json::parse(R"({"objects": [{"name": "h", "components": [{"type": "AssetsTestHolder",
        "picture": "Icons/listed", "bank": ["Sounds/SE/real", null, 5]}]}]})");
    // No such file is written: the document is already in memory and the name just labels it.
    LoadResult result = LoadObjectsFromJson(doc, "holder.json");
    ASSERT_EQ(result.roots.size(), 1u);
    EXPECT_EQ(result.errors, 1);  // the 5
    auto* holder = result.roots[0]->GetComponent<AssetHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->picture.name, "listed");
    // null is a valid empty entry and 5 is an error, yet both keep their place, so later entries
    // would not shift.
    ASSERT_EQ(holder->bank.size(), 3u);
    EXPECT_EQ(holder->bank[0].name, "real");
    EXPECT_FALSE(holder->bank[1]);
    EXPECT_FALSE(holder->bank[2]);
}

TEST_F(AssetsTest, AsyncLoadsCompleteInALaterFrameInRequestOrder) {
    Scene* scene = engine->scenes().CreateEmpty("Test", LoadSceneMode::Single);
    auto* kept = scene->CreateRoot("kept")->AddComponent<AssetHolder>();
    auto* gone = scene->CreateRoot("gone")->AddComponent<AssetHolder>();
    std::vector<std::string> got;
    // The returned callback holds its own copy of the tag, because it runs after note has
    // returned; got is shared by reference so the results land in one list.
    auto note = [&got](const std::string& tag) {
        return [&got, tag](Sprite s) { got.push_back(tag + ":" + (s ? s.name : "none")); };
    };
    Assets::LoadAssetAsync<Sprite>("Icons/withArt", note("a"), kept);
    Assets::LoadAssetAsync<Sprite>("Icons/unknown", note("b"));
    // The last argument is the owner; this one is destroyed before the load completes, so "c" must
    // not appear.
    Assets::LoadAssetAsync<Sprite>("Icons/listed", note("c"), gone);
    Assets::LoadAssetAsync<AudioClip>("Sounds/SE/real", [&](AudioClip c) {
        got.push_back("d:" + c.name);
        // Asked for from a completion: not in this frame.
        Assets::LoadAssetAsync<Sprite>("Icons/listed", note("e"), kept);
    });
    EXPECT_TRUE(got.empty());
    Destroy(&gone->gameObject());
    engine->ProcessDestroys();  // as at the end of the frame that asked

    engine->RunFrame();
    // b has no owner and its sprite does not exist, yet its callback still runs, with an empty
    // sprite.
    EXPECT_EQ(got, (std::vector<std::string>{"a:withArt", "b:none", "d:real"}));
    engine->RunFrame();
    EXPECT_EQ(got.back(), "e:listed");
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(AssetsTest, AsyncInstantiateUnderParentInALaterFrame) {
    Scene* scene = engine->scenes().CreateEmpty("Test", LoadSceneMode::Single);
    GameObject* hud = scene->CreateRoot("hud");
    GameObject* doomed = scene->CreateRoot("doomed");
    std::vector<GameObject*> made;
    int calls = 0;
    Assets::InstantiateAsync("Prefabs/Coin", hud, [&](GameObject* g) { made.push_back(g); });
    Assets::InstantiateAsync("Prefabs/Missing", hud, [&](GameObject* g) { made.push_back(g); });
    // Its parent is destroyed before the frame, so this request never calls back, whereas a
    // missing prefab calls back with null.
    Assets::InstantiateAsync("Prefabs/Coin", doomed, [&](GameObject*) { ++calls; });
    Destroy(doomed);
    engine->ProcessDestroys();
    EXPECT_EQ(hud->childCount(), 0u);

    engine->RunFrame();
    ASSERT_EQ(made.size(), 2u);
    ASSERT_NE(made[0], nullptr);
    EXPECT_EQ(made[0]->parent(), hud);
    // Two numbers in pos leave z at 0.
    EXPECT_EQ(made[0]->transform.localPosition, (Vector3{3, 4, 0}));
    EXPECT_EQ(made[1], nullptr);
    EXPECT_EQ(calls, 0);
}
