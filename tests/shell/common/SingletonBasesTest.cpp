/*
 * Puts one probe class on each of the two singleton bases and follows it from creation to
 * destruction. The lifecycle base adds an initialize and a finalize hook, a ready event and the
 * removal of duplicates; the component base is checked for finding, making and replacing its
 * instance. The hooks add to counters that the fixture also holds by reference, so a test can see
 * how often each one ran.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "shell/common/ComponentSingleton.h"
#include "shell/common/LifecycleSingleton.h"

namespace {

// Held as an engine global rather than in statics, so the counts start from zero with each test's
// engine.
struct ProbeCounts {
    int initialized = 0;
    int finalized = 0;
};

class LifeProbe : public LifecycleSingleton<LifeProbe> {
    ENGINE_COMPONENT(LifeProbe)
public:
    void OnInitialize() override { ++engine::Engine::Current().Global<ProbeCounts>().initialized; }
    void OnFinalize() override { ++engine::Engine::Current().Global<ProbeCounts>().finalized; }
};

class PlainProbe : public ComponentSingleton<PlainProbe> {
    ENGINE_COMPONENT(PlainProbe)
};

}  // namespace

void LifeProbe::Describe(engine::ClassBuilder<LifeProbe>&) {}
ENGINE_REGISTER(LifeProbe, void, "LifeProbe")
void PlainProbe::Describe(engine::ClassBuilder<PlainProbe>&) {}
ENGINE_REGISTER(PlainProbe, void, "PlainProbe")

struct SingletonBasesTest : ::testing::Test {
    engine::Engine e{engine::EngineOptions{.echoLog = false}};
    // Both this and the counters are taken from the engine, so it has to be declared first.
    engine::Scene* scene = e.scenes().CreateEmpty("S", engine::LoadSceneMode::Single);
    ProbeCounts& counts = e.Global<ProbeCounts>();
};

TEST_F(SingletonBasesTest, FirstLifecycleInstanceWinsAndALaterOneDestroysItsOwnObject) {
    int ready = 0;
    auto sub =
        LifeProbe::InstanceReady().Subscribe([&](const engine::Object* sender, const SingletonEventArgs&) {
            EXPECT_EQ(sender, nullptr);
            ++ready;
        });
    // Exists() merely looks; Instance() would create a probe here and spoil the contest below.
    EXPECT_FALSE(LifeProbe::Exists());

    engine::GameObject* first = scene->CreateRoot("first");
    auto* winner = first->AddComponent<LifeProbe>();
    engine::GameObject* second = scene->CreateRoot("second");
    second->AddComponent<engine::Component>();
    second->AddComponent<LifeProbe>();
    // The duplicate's object is gone after this frame.
    e.RunFrame();

    EXPECT_EQ(LifeProbe::Instance(), winner);
    EXPECT_TRUE(LifeProbe::IsInstanceReady());
    EXPECT_EQ(engine::FindObjectByName("second"), nullptr) << "the whole second object goes";
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(counts.initialized, 1);
    EXPECT_EQ(counts.finalized, 0) << "the loser was never registered";

    // Destroying the registered instance finalizes it and frees the place, so Exists() turns
    // false.
    engine::Destroy(first);
    e.RunFrame();
    EXPECT_FALSE(LifeProbe::Exists());
    EXPECT_EQ(counts.finalized, 1);
}

TEST_F(SingletonBasesTest, LifecycleInstanceMakesANamedObjectWhenNoneExists) {
    int ready = 0;
    auto sub = LifeProbe::InstanceReady().Subscribe([&](auto, auto&) { ++ready; });
    LifeProbe* made = LifeProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "LifeProbe");
    EXPECT_EQ(made->gameObject().parent(), nullptr);
    EXPECT_EQ(LifeProbe::Instance(), made);
    // No frame has run yet: creation, initialization and the ready event are all complete when
    // Instance() returns.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(counts.initialized, 1);
}

TEST_F(SingletonBasesTest, QuitFinalizesOnceAndTheLaterDestroyDoesNothingMore) {
    LifeProbe* made = LifeProbe::Instance();
    e.RunFrame();
    e.Quit();
    EXPECT_FALSE(LifeProbe::Exists());
    EXPECT_EQ(counts.finalized, 1);
    // Quit gave up the registration but left the object alive. Destroying it now must not run the
    // finalize hook a second time.
    engine::Destroy(&made->gameObject());
    e.RunFrame();
    EXPECT_EQ(counts.finalized, 1);
}

TEST_F(SingletonBasesTest, ComponentSingletonFindsMakesAndReplacesAfterDestruction) {
    engine::GameObject* placed = scene->CreateRoot("placed");
    auto* inScene = placed->AddComponent<PlainProbe>();
    // A probe already in the scene is adopted, so no second object is made.
    EXPECT_EQ(PlainProbe::Instance(), inScene);

    engine::Destroy(placed);
    e.RunFrame();
    PlainProbe* made = PlainProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "PlainProbe");
    EXPECT_EQ(PlainProbe::Instance(), made);

    // It ends with its scene: the next scene gets a fresh one.
    e.scenes().CreateEmpty("Next", engine::LoadSceneMode::Single);
    e.RunFrame();
    PlainProbe* next = PlainProbe::Instance();
    ASSERT_NE(next, nullptr);
    // Checks the scene, not that the pointer differs from the earlier one: that probe is
    // destroyed, and a new one could be given the same address.
    EXPECT_EQ(next->gameObject().scene()->name(), "Next");
}
