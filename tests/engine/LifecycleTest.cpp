/*
 * Checks when component callbacks run as objects are activated, deactivated and destroyed. Each
 * Recorder appends its label and the callback's name to the vector behind the global journal,
 * which the fixture points at its own lines during a test. A Recorder added to an active object
 * notes Awake and OnEnable at once, under the default label, so tests clear lines before the part
 * they compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::string label = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
        // Destroys the whole object, not just this component.
        if (destroySelfInUpdate) Destroy(&gameObject());
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool logUpdates = false;
    bool destroySelfInUpdate = false;

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

void Recorder::Describe(ClassBuilder<Recorder>& c) {
    c.Field("label", &Recorder::label);
}
ENGINE_REGISTER(Recorder, void, "LifecycleRecorder")

struct LifecycleTest : ::testing::Test {
    std::vector<std::string> lines;
    // Designated initialisers that skip members warn under -Wextra with g++ 12.
    Engine engine{[] {
        EngineOptions o;
        o.echoLog = false;
        return o;
    }()};
    Scene* scene = nullptr;
    void SetUp() override {
        journal = &lines;
        scene = engine.scenes().CreateEmpty("Test", LoadSceneMode::Single);
    }
    // The fixture's engine is destroyed after this; with journal null, Note drops whatever
    // callbacks that may cause.
    void TearDown() override { journal = nullptr; }
    Recorder* Make(const std::string& label, GameObject* parent = nullptr) {
        GameObject* g = parent ? CreateGameObject(label, parent) : scene->CreateRoot(label);
        auto* r = g->AddComponent<Recorder>();
        return r;
    }
};

}  // namespace

TEST_F(LifecycleTest, AwakeEnableThenStartBeforeFirstUpdate) {
    auto* r = Make("a");
    r->label = "a";
    r->logUpdates = true;
    // The component was added before its label was set: Awake and OnEnable ran at once.
    lines.clear();
    engine.RunFrame();
    engine.RunFrame();
    // Start is noted in the first frame only, ahead of that frame's Update.
    EXPECT_EQ(lines, (std::vector<std::string>{"a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwakenedUntilActivated) {
    GameObject* g = scene->CreateRoot("sleeper");
    g->SetActive(false);
    auto* r = g->AddComponent<Recorder>();
    r->label = "s";
    engine.RunFrame();
    EXPECT_TRUE(lines.empty());
    g->SetActive(true);
    // Both run inside SetActive, while Start waits for the next frame. The label is already "s"
    // because nothing ran before activation.
    EXPECT_EQ(lines, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(lines.back(), "s.Start");
    g->SetActive(false);
    EXPECT_EQ(lines.back(), "s.OnDisable");
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    GameObject* parent = scene->CreateRoot("parent");
    auto* child = Make("c", parent);
    child->label = "c";
    lines.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    // Deactivating the parent leaves the child's own flag alone, so the child comes back with the
    // parent. Awake is not repeated then.
    EXPECT_TRUE(child->gameObject().activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToFrameEnd) {
    auto* a = Make("a");
    a->label = "a";
    auto* b = Make("b");
    b->label = "b";
    b->logUpdates = true;
    // Gets both Start calls over with, so the frame compared below holds only the update and the
    // destruction.
    engine.RunFrame();
    a->destroySelfInUpdate = true;
    Ref<Recorder> ref = a;
    // a keeps logUpdates off, so its own Update leaves no line, and its destruction is expected to
    // note OnDestroy without OnDisable.
    lines.clear();
    engine.RunFrame();
    // b still updates in the frame a asked to be destroyed; a goes at the end of it.
    EXPECT_EQ(lines, (std::vector<std::string>{"b.Update", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene->roots().size(), 1u);
}

TEST_F(LifecycleTest, DestroyTwiceIsHarmlessAndRefReadsNull) {
    auto* a = Make("a");
    // A Ref can still be asked after the object is freed, where a raw pointer would dangle.
    Ref<GameObject> obj = &a->gameObject();
    Destroy(obj.Get());
    Destroy(obj.Get());
    EXPECT_TRUE(obj);  // still there until the frame ends
    engine.RunFrame();
    EXPECT_FALSE(obj);
    EXPECT_EQ(obj.Get(), nullptr);
}
