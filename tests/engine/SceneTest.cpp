/*
 * Loads scenes and templates from the test data folder into a real engine and checks the resulting
 * objects, the order in which loads and unloads take effect, and the exact text of logged
 * mistakes. Each test gets its own engine from the fixture, so the trace it searches holds just
 * its own lines. LoaderProbe is the component the data files name: the loader fills its fields and
 * its call list, and the tests compare them with the object tree. LoadNow gives a filled scene at
 * once, while LoadScene and UnloadScene wait for RunFrame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Templates.h"

using namespace engine;

namespace {

// One field for each kind of value the loader must convert: numbers, text, a vector, references to
// an object and to a component, a list of references and a list of calls.
class LoaderProbe : public Component {
    ENGINE_COMPONENT(LoaderProbe)
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Vector3 offset;
    Ref<GameObject> target;
    Ref<LoaderProbe> probe;
    std::vector<Ref<GameObject>> list;
    CallList calls;
    // Left out of Describe, so Ping alone fills it and a call from the data shows up here with its
    // argument.
    std::vector<int> pings;
    void Ping(int v) { pings.push_back(v); }
};
void LoaderProbe::Describe(ClassBuilder<LoaderProbe>& c) {
    c.Field("count", &LoaderProbe::count)
        .Field("speed", &LoaderProbe::speed)
        .Field("label", &LoaderProbe::label)
        .Field("offset", &LoaderProbe::offset)
        .Field("target", &LoaderProbe::target)
        .Field("probe", &LoaderProbe::probe)
        .Field("list", &LoaderProbe::list)
        .Field("calls", &LoaderProbe::calls)
        .Method("Ping", &LoaderProbe::Ping);
}
ENGINE_REGISTER(LoaderProbe, void, "LoaderProbe")

struct SceneTest : ::testing::Test {
    Engine engine{EngineOptions{.assetDir = VERU_TEST_DATA, .echoLog = false}};
    // Keeps the log lines that begin with "error " and cuts those six characters, so "error X"
    // comes back as "X".
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (auto& l : engine.trace().Lines())
            if (l.kind == "log" && l.details.rfind("error ", 0) == 0) out.push_back(l.details.substr(6));
        return out;
    }
};

}  // namespace

TEST_F(SceneTest, LoadsFieldsReferencesAndCallsAndNamesEveryErrorWithFileAndPath) {
    Scene* scene = engine.scenes().LoadNow("LoaderDemo");
    ASSERT_EQ(scene->roots().size(), 2u);
    GameObject* root = scene->roots()[0].get();
    EXPECT_EQ(root->tag, "drop1");
    EXPECT_EQ(root->transform.localScale.x, -1);
    EXPECT_EQ(root->transform.localEulerAngles.z, 90);
    auto probes = root->GetComponents<LoaderProbe>();
    ASSERT_EQ(probes.size(), 2u);  // the unknown type is skipped, the rest loads
    LoaderProbe& p = *probes[0];
    EXPECT_EQ(p.count, 3);
    EXPECT_FLOAT_EQ(p.speed, 1.5f);
    EXPECT_EQ(p.label, "hi");
    EXPECT_EQ(p.offset, (Vector3{1, 2, 3}));
    EXPECT_EQ(p.target.Get(), root->Find("Child"));
    // The reference runs from the first root to a component of the second, so it can be resolved
    // only once both exist.
    EXPECT_EQ(p.probe.Get(), scene->roots()[1]->GetComponent<LoaderProbe>());
    ASSERT_EQ(p.list.size(), 2u);
    EXPECT_EQ(p.list[1].Get(), scene->roots()[1].get());
    // One call lands on this probe with 4, another on the second root's probe with 0.
    InvokeAll(p.calls);
    EXPECT_EQ(p.pings, (std::vector<int>{4}));
    EXPECT_EQ(p.probe->pings, (std::vector<int>{0}));

    std::vector<std::string> want = {
        "Scenes/LoaderDemo.json: /objects/0/components/1/type: unknown component type \"NoSuchType\"",
        "Scenes/LoaderDemo.json: /objects/0/components/2/count: expected a number, found string",
        "Scenes/LoaderDemo.json: /objects/0/components/2/nosuchfield: unknown field \"nosuchfield\" of "
        "LoaderProbe",
        "Scenes/LoaderDemo.json: /objects/1/bogus: unknown key \"bogus\"",
        "Scenes/LoaderDemo.json: /objects/0/components/2/target: no object at \"Root/Missing\"",
        "Scenes/LoaderDemo.json: /objects/0/components/2/calls/0/method: no component of \"Root\" has a "
        "method "
        "\"NoSuchMethod\"",
    };
    auto errors = Errors();
    // Looked up one by one: neither the order of the errors nor an extra one fails the test.
    for (auto& w : want) EXPECT_NE(std::find(errors.begin(), errors.end(), w), errors.end()) << w;
}

TEST_F(SceneTest, MissingAndMalformedSceneFilesAreLoggedNotFatal) {
    engine.scenes().LoadNow("NoSuchScene");
    engine.scenes().LoadNow("Broken");
    auto errors = Errors();
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "Scene \"NoSuchScene\" not found (Scenes/NoSuchScene.json)"),
        errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Scenes/Broken.json: not valid JSON"), errors.end());
    // A file that cannot be parsed still leaves a scene of that name, and it becomes the active
    // one.
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Broken");
}

TEST_F(SceneTest, InstantiatedTemplatePointsIntoItsCopy) {
    engine.scenes().CreateEmpty("Host", LoadSceneMode::Single);
    const GameObject* tmpl = LoadTemplate("Prefabs/Pair");
    ASSERT_NE(tmpl, nullptr);
    GameObject* holder = CreateGameObject("Holder");
    GameObject* a = Instantiate(*tmpl, holder);
    // The second copy would expose a reference that still led into the template or into the first
    // copy.
    GameObject* b = Instantiate(*tmpl, holder);
    auto* pa = a->GetComponent<LoaderProbe>();
    auto* pb = b->GetComponent<LoaderProbe>();
    EXPECT_EQ(pa->target.Get(), a->Find("Inner"));
    EXPECT_EQ(pb->target.Get(), b->Find("Inner"));
    EXPECT_EQ(pa->probe.Get(), pa);
    EXPECT_EQ(a->Find("Inner")->transform.localPosition.x, 5);
    EXPECT_EQ(LoadTemplate("Prefabs/NoSuch"), nullptr);
}

TEST_F(SceneTest, LoadsApplyAtFrameEndInRequestOrderAndSingleLoadsKeepPersistentObjects) {
    Scene* first = engine.scenes().CreateEmpty("First", LoadSceneMode::Single);
    GameObject* keeper = first->CreateRoot("Keeper");
    DontDestroyOnLoad(keeper);
    // A Ref turns false when its object is destroyed, so it can be tested after the loads, when a
    // raw pointer might dangle.
    Ref<GameObject> keeperRef = keeper;
    auto& scenes = engine.scenes();
    scenes.LoadScene("LoaderDemo", LoadSceneMode::Additive);
    EXPECT_TRUE(scenes.IsLoaded("LoaderDemo"));  // pending counts as loaded
    EXPECT_FALSE(scenes.GetScene("LoaderDemo")->isLoaded());
    EXPECT_TRUE(scenes.GetScene("LoaderDemo")->roots().empty());
    // Applies the queued load; until then the scene is known by name but has no objects.
    engine.RunFrame();
    Scene* old = scenes.GetScene("LoaderDemo");
    ASSERT_TRUE(old && old->isLoaded());
    Ref<GameObject> oldRoot = old->roots()[0].get();
    // Unload and load of one name in one frame give a fresh scene.
    scenes.UnloadScene("LoaderDemo");
    scenes.LoadScene("LoaderDemo", LoadSceneMode::Additive);
    engine.RunFrame();
    EXPECT_FALSE(oldRoot);
    ASSERT_TRUE(scenes.GetScene("LoaderDemo"));
    EXPECT_EQ(scenes.GetScene("LoaderDemo")->roots().size(), 2u);
    // A single load removes the additive scene too, but not what survives loads.
    scenes.LoadScene("Broken", LoadSceneMode::Single);
    engine.RunFrame();
    EXPECT_FALSE(scenes.IsLoaded("LoaderDemo"));
    EXPECT_FALSE(scenes.IsLoaded("First"));
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(scenes.ActiveSceneName(), "Broken");
}
