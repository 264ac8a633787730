/*
 * Follows sound effects from their three sources, direct calls, animation events and AudioHelper
 * components, into the one AudioManager and its single audio source. Since the source is shared, a
 * new effect replaces the one before, and a stop hits whatever is playing at that moment. The
 * tests read the "se" trace for what was started and the source for what is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "roomstages/framework/AnimationEventHelper.h"
#include "roomstages/framework/AudioHelper.h"
#include "roomstages/framework/AudioManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using roomtest::RoomFixture;

namespace {

struct RoomSoundTest : RoomFixture {
    zamoko::AudioManager* audio = nullptr;
    engine::AudioSource* source = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        audio = zamoko::AudioManager::Instance();
        source = audio->gameObject().GetComponent<engine::AudioSource>();
    }
    std::vector<std::string> Played() { return roomtest::TraceOf(engine, "se"); }

    // An AudioHelper configured before it wakes, on an object that may carry a button or a trigger.
    AudioHelper* Helper(AudioStageEnums set, int index, bool playEnable, bool disable, GameObject* on) {
        bool wasActive = on->activeSelf();
        // Kept inactive while the fields are filled, because a helper may play or bind itself on
        // waking. The former state is put back afterwards, so an object that was hidden stays
        // hidden.
        on->SetActive(false);
        auto* helper = on->AddComponent<AudioHelper>();
        helper->audioStageEnums = set;
        helper->audioIndex = index;
        helper->isPlayEnable = playEnable;
        helper->isDisable = disable;
        on->SetActive(wasActive);
        return helper;
    }
};

}  // namespace

TEST_F(RoomSoundTest, ASoundIsATableAndAnIndexAndEachPlayReplacesTheOneBefore) {
    ASSERT_NE(source, nullptr) << "the manager brings its own audio source";
    audio->Play(AudioStageEnums::Common, 10);
    EXPECT_EQ(source->clip.path, "Sounds/SE/door_gacha");
    EXPECT_TRUE(source->isPlaying());
    audio->Play(AudioStageEnums::Stage17, 5);
    audio->Play(AudioStageEnums::Stage20, 0);
    // The trace remembers all three starts, although the source holds just the last clip, as the
    // voice count of one confirms below.
    EXPECT_EQ(Played(), (std::vector<std::string>{"door_gacha", "swords03", "Knife"}));
    auto* backend = engine::AudioSystem::Current().headless();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Voices().size(), 1u) << "one effect at a time";

    audio->Stop();
    EXPECT_FALSE(source->isPlaying());
    audio->Play();
    EXPECT_TRUE(source->isPlaying()) << "the held clip starts again";
    EXPECT_EQ(Played().back(), "Knife");
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(RoomSoundTest, SilentAndUnknownSoundsPlayNothing) {
    struct Case {
        AudioStageEnums set;
        int index;
        bool silences;  // the effect before stops
        bool error;
    };
    // Common 3, BGM 0 and the unknown table 42 stop the running effect without an error. Common 12
    // is the other way round: it logs an error and lets the effect before it play on.
    for (Case c : {Case{AudioStageEnums::Common, 3, true, false}, Case{AudioStageEnums::BGM, 0, true, false},
                   Case{AudioStageEnums::Common, 12, false, true},
                   Case{static_cast<AudioStageEnums>(42), 0, true, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.set)) + " " + std::to_string(c.index));
        // Starts a known effect in each round, so that it can be seen whether the next call stops
        // it. The counts are taken after this start and so do not include it.
        audio->Play(AudioStageEnums::Stage12, 2);
        std::size_t before = Played().size(), errors = LoggedErrors(engine).size();
        audio->Play(c.set, c.index);
        EXPECT_EQ(Played().size(), before);
        EXPECT_EQ(!source->isPlaying(), c.silences);
        EXPECT_EQ(LoggedErrors(engine).size() > errors, c.error);
    }
}

TEST_F(RoomSoundTest, TheDigSoundsTimedStopCutsALaterEffect) {
    GameObject* veru = engine::CreateGameObject("Veru", canvas);
    auto* events = veru->AddComponent<AnimationEventHelper>();
    double start = engine.Time();
    engine::InvokeMethod(*events, "Stage2VeruDigHoll", {});
    // The dig event sets a stop for 2 s after its start. Playing another clip at 1 s does not
    // cancel that stop, so the new clip still runs at 1.95 s and is silent by 2.05 s, after about
    // one second of its own.
    RunUntil(start + 1);
    audio->Play(AudioStageEnums::Stage12, 2);  // a long clip
    RunUntil(start + 1.95);
    EXPECT_TRUE(source->isPlaying());
    RunUntil(start + 2.05);
    EXPECT_FALSE(source->isPlaying());
    // Two entries and no third: the later clip was cut and not replaced by another effect.
    EXPECT_EQ(Played(), (std::vector<std::string>{"sei_ge_zaku01", "grill_open"}));

    engine::InvokeMethod(*events, "Stage2VeruDropHoll", {});
    engine::InvokeMethod(*events, "Stage17Mirror3", {});
    EXPECT_EQ(Played().back(), "swords03");
    EXPECT_TRUE(roomtest::Logged(engine, "info EndAnimationEvent"));
}

TEST_F(RoomSoundTest, AHelperPlaysOnShowHideOrTapAsItIsSetUp) {
    // Shown: plays each time, and leaves the button to itself.
    GameObject* shown = Rect("Shown", canvas, {-300, 0}, {100, 100});
    auto* button = shown->AddComponent<engine::Button>();
    Helper(AudioStageEnums::Common, 0, true, false, shown);
    // The helper already played once when Helper() switched the object back on, so this hide and
    // show brings the second "button63".
    shown->SetActive(false);
    shown->SetActive(true);
    int bindings = 0;
    // A helper set to play on show must not also hook the click, or one tap would sound as well.
    button->ForEachBinding([&](const std::string&, const engine::MethodArg&) { ++bindings; });
    EXPECT_EQ(bindings, 0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"button63", "button63"}));

    // Hidden: plays as it goes.
    GameObject* hidden = Rect("Hidden", canvas, {-100, 0}, {100, 100});
    // Helper() hides the object before the component is added, so setting up makes no hide sound;
    // the explicit SetActive(false) below does.
    Helper(AudioStageEnums::Common, 1, false, true, hidden);
    hidden->SetActive(false);
    EXPECT_EQ(Played().back(), "button65");

    // Otherwise a button's click, or a trigger's press.
    GameObject* tapped = Rect("Tapped", canvas, {100, 0}, {100, 100});
    tapped->AddComponent<engine::Button>();
    Helper(AudioStageEnums::Common, 2, false, false, tapped);
    Tap(*tapped);
    EXPECT_EQ(Played().back(), "button26");
    GameObject* pressed = Rect("Pressed", canvas, {300, 0}, {100, 100});
    pressed->AddComponent<engine::EventTrigger>();
    Helper(AudioStageEnums::Start, 0, false, false, pressed);
    Tap(*pressed);
    EXPECT_EQ(Played().back(), "sei_ge_chaimu08");
    // Two from the shown object and one each from the hidden, tapped and pressed ones make five,
    // so no helper played at an extra moment.
    EXPECT_EQ(Played().size(), 5u);
}
