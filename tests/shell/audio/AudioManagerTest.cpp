/*
 * Drives the music manager against a headless audio backend and checks two records: the clips the
 * backend was told to play and the "bgm" and "sound" lines in the engine's trace. Started() and
 * Traced() each return what has piled up and empty it, so a test drains both before the calls it
 * wants to judge. The Music fixture gives a test its own engine, scene and manager, with the first
 * track already begun. One test goes without it, to see what happens when no template can be
 * found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQueries.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/PlayButtonSound.h"
#include "shell/boot/TemplateInstance.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

using hv::AudioManager;
using BGM = AudioManager::BGMType;
using SE = AudioManager::SoundType;

// An engine on the game's own assets with the music manager placed from its template in a first
// scene and started.
struct Music {
    // Declared before the engine because the engine's initializer reads its path; destruction runs
    // the other way, so the engine is gone before the folder.
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    AudioManager* manager = nullptr;

    // The frame at the end lets the manager start, which begins the game track. Both records
    // therefore hold one entry before a test body runs.
    Music() {
        engine.scenes().CreateEmpty("First", engine::LoadSceneMode::Single);
        engine::Instantiate(*engine::LoadTemplate(AudioManager::TemplatePath));
        manager = AudioManager::Instance();
        engine.RunFrame();
    }
    engine::HeadlessAudioBackend& backend() { return *engine::AudioSystem::Current().headless(); }
    // The clips started since the last call, one-shots marked with a leading "+".
    std::vector<std::string> Started() {
        std::vector<std::string> out;
        for (auto& p : backend().Plays()) out.push_back((p.oneShot ? "+" : "") + p.clip);
        backend().Clear();
        return out;
    }
    // Picks out two kinds of line but clears the whole trace. A test that wants other lines, such
    // as "log", has to read them before calling this.
    std::vector<std::string> Traced() {
        std::vector<std::string> out;
        for (auto& l : engine.trace().Lines())
            if (l.kind == "bgm" || l.kind == "sound") out.push_back(l.kind + " " + l.details);
        engine.trace().Clear();
        return out;
    }
    using Strings = std::vector<std::string>;
};

}  // namespace

TEST(AudioManagerTest, StartsTheGameTrackAndRestartsAnyTrackAskedForAgain) {
    Music m;
    EXPECT_EQ(m.Started(), Music::Strings{"Sounds/BGM/bgm_rygame"});
    EXPECT_EQ(m.Traced(), Music::Strings{"bgm RYGAME"});
    EXPECT_TRUE(m.manager->audioSource->isPlaying());

    // Asking for the playing track again starts it over; stages check gMType to avoid that.
    m.manager->ChangeBGM(BGM::RYGAME);
    EXPECT_EQ(m.Started(), Music::Strings{"Sounds/BGM/bgm_rygame"});
    m.manager->ChangeBGM(BGM::END);
    // A value outside the tracks replays the clip the source holds.
    m.manager->ChangeBGM(static_cast<BGM>(9));
    // END starts bgm_end, and the value 9 starts the same clip again because the source still
    // holds it.
    EXPECT_EQ(m.Started(), (Music::Strings{"Sounds/BGM/bgm_end", "Sounds/BGM/bgm_end"}));
    // The odd value is stored as it came, so gMType and the clip being heard can disagree.
    EXPECT_EQ(m.manager->gMType, static_cast<BGM>(9));
    // "NO" is silence: the music stops.
    m.manager->ChangeBGM(BGM::NO);
    EXPECT_FALSE(m.manager->audioSource->isPlaying());
    // The trace names the held track, not the value asked for: 9 shows up as a second "bgm END".
    EXPECT_EQ(m.Traced(), (Music::Strings{"bgm RYGAME", "bgm END", "bgm END", "bgm NO"}));
}

TEST(AudioManagerTest, WhileMutedOnlyTheTrackIsRecordedAndUnmutingReplaysTheHeldClip) {
    Music m;
    m.manager->ChangeBGM(BGM::NORMAL);
    // Drops the start-up track and the change to NORMAL, so that what follows shows the mute
    // alone.
    m.Started(), m.Traced();

    m.manager->SoundPause(true);
    EXPECT_TRUE(m.manager->IsPause());
    // Muting ends the voice; it does not just turn its volume down.
    EXPECT_TRUE(m.backend().Voices().empty());
    m.manager->ChangeBGM(BGM::END);
    m.manager->SoundSE(SE::SYSTEM, 1);
    // gMType has moved on to END while the source keeps the NORMAL clip. This gap is why unmuting
    // alone brings back the old track.
    EXPECT_EQ(m.manager->gMType, BGM::END);
    EXPECT_TRUE(m.Started().empty());
    EXPECT_TRUE(m.Traced().empty());

    // The clip from before the mute comes back; the stage select's toggle then asks for gMType.
    m.manager->SoundPause(false);
    EXPECT_EQ(m.Started(), Music::Strings{"Sounds/BGM/bgm_normal"});
    m.manager->ChangeBGM(m.manager->gMType);
    EXPECT_EQ(m.Started(), Music::Strings{"Sounds/BGM/bgm_end"});
    EXPECT_EQ(m.Traced(), (Music::Strings{"bgm NORMAL", "bgm END"}));
}

TEST(AudioManagerTest, BankSoundsPlayOverTheMusicAndOnlyInsideTheirBank) {
    Music m;
    m.Started(), m.Traced();
    struct Case {
        int type;
        int index;
        const char* clip;  // none: nothing plays
    };
    // Each bank is probed on both sides of its last index: bank 0 ends at 2, bank 1 at 43 and bank
    // 2 at 3. The types 3 and -1 have no bank. A sound added to a bank moves these edges.
    const Case cases[] = {
        {0, 0, "Sounds/Shell/system_00"},
        {0, 2, "Sounds/Shell/system_02"},
        {0, 3, nullptr},
        {1, 0, "Sounds/Shell/stage_00"},
        {1, 43, "Sounds/Shell/stage_43"},
        {1, 44, nullptr},
        {1, -1, nullptr},
        {2, 3, "Sounds/Shell/result_03"},
        {2, 4, nullptr},
        {3, 0, nullptr},
        {-1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.index));
        m.manager->SoundSE(static_cast<SE>(c.type), c.index);
        auto started = m.Started();
        auto traced = m.Traced();
        if (c.clip) {
            EXPECT_EQ(started, Music::Strings{std::string("+") + c.clip});
            // Stops here if the trace is empty, since the next check reads its first element.
            ASSERT_EQ(traced.size(), 1u);
            EXPECT_EQ(traced[0], std::string("sound ") + AudioManager::BankName(static_cast<SE>(c.type)) +
                                     " " + std::to_string(c.index));
        } else {
            EXPECT_TRUE(started.empty());
            EXPECT_TRUE(traced.empty());
        }
    }
    // The one-shots never replaced the music.
    EXPECT_EQ(m.manager->audioSource->clip.path, "Sounds/BGM/bgm_rygame");
}

// The manager outlives the scene it was placed in, so a scene that places its own copy would
// otherwise end up with two managers and two tracks.
TEST(AudioManagerTest, ACopyInALaterSceneRemovesItsObjectAndTheFirstPlaysOn) {
    Music m;
    m.Started(), m.Traced();
    auto voicesBefore = m.backend().Voices();

    // A later scene places another manager from the same template, as the title scene does.
    m.engine.scenes().CreateEmpty("Later", engine::LoadSceneMode::Single);
    auto* spawner = engine::CreateGameObject("AudioManagerTemplate");
    spawner->SetActive(false);  // awoken once its path is set
    spawner->AddComponent<TemplateInstance>()->templatePath = AudioManager::TemplatePath;
    spawner->SetActive(true);
    m.engine.RunFor(0.5);
    EXPECT_EQ(AudioManager::Instance(), m.manager);
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>(true).size(), 1u);
    int audioObjects = 0;
    // The comma makes the lambda return true for each object, whether it matched or not; the match
    // itself is added to the count. The spawner is called "AudioManagerTemplate", so the exact
    // comparison leaves it out.
    engine::ForEachObject(
        [&](engine::GameObject& g) { return audioObjects += g.name == "AudioManager", true; }, true);
    EXPECT_EQ(audioObjects, 1);
    // No restart: the same voice still sounds and no track was started or traced.
    EXPECT_TRUE(m.Started().empty());
    EXPECT_TRUE(m.Traced().empty());
    EXPECT_EQ(m.backend().Voices().size(), voicesBefore.size());
    EXPECT_TRUE(m.manager->audioSource->isPlaying());
}

TEST(AudioManagerTest, AFadedVolumeComesBackWhenTheNextSceneStarts) {
    Music m;
    m.manager->SetAudioVolume(0.25f);
    // A frame within the same scene must leave the faded volume alone; it is the scene change that
    // resets it.
    m.engine.RunFrame();
    EXPECT_FLOAT_EQ(m.manager->GetAudioVolume(), 0.25f);
    m.engine.scenes().LoadScene("Next");
    m.engine.RunFrame();
    m.engine.RunFrame();
    EXPECT_FLOAT_EQ(m.manager->GetAudioVolume(), 1.0f);
    // Counted rather than flagged, so that a volume restored twice for one scene would fail.
    int logged = 0;
    for (auto& l : m.engine.trace().Lines())
        logged += l.kind == "log" &&
                  l.details == "info hv.AudioManager: volume back to 1 (was 0.25) for the new scene";
    EXPECT_EQ(logged, 1);
}

TEST(AudioManagerTest, WithoutAnyManagerInTheScenesASilentOneStandsIn) {
    engine::Engine e(TestEngineOptions());  // an asset folder without the manager's template
    AudioManager* made = AudioManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(AudioManager::Instance(), made);
    made->ChangeBGM(BGM::RYGAME);
    made->SoundSE(SE::SYSTEM, 1);
    e.RunFrame();
    EXPECT_EQ(made->gMType, BGM::RYGAME);
    EXPECT_TRUE(engine::AudioSystem::Current().headless()->Plays().empty());
}

TEST(AudioManagerTest, ButtonSoundPlaysItsBankSoundOnEveryClick) {
    Music m;
    m.Traced();
    auto* button = engine::CreateGameObject("btn");
    button->AddComponent<engine::Button>();
    auto* sound = button->AddComponent<PlayButtonSound>();
    sound->soundType = SE::STAGE;
    sound->soundIndex = 5;
    // The sound's type and index are set before this frame, in which the new components start; the
    // clicks come after it.
    m.engine.RunFrame();
    button->GetComponent<engine::Button>()->Click();
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(m.Traced(), (Music::Strings{"sound STAGE 5", "sound STAGE 5"}));
}
