/*
 * Plays sounds through an AudioSource and checks what reaches a headless backend, which records
 * starts and live voices, then tries the SDL backend with and without a usable device. The fixture
 * builds an engine with no asset or data folder, puts one source in an empty scene and runs a
 * frame, so a test begins with a started source. Tests move time on by running frames, and sound
 * lengths are judged against that time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/object/GameObject.h"
#include "tests/engine/assets/TestAssets.h"

using namespace engine;

namespace {

// The file path stays empty, so the length passed here is what decides when the sound ends.
AudioClip Placeholder(const std::string& name, float length) {
    return AudioClip{name, "Sounds/SE/" + name, "", length, true};
}

struct AudioSourceTest : ::testing::Test {
    Engine engine{EngineOptions{.assetDir = "", .dataDir = "", .echoLog = false}};
    AudioSource* source = nullptr;
    HeadlessAudioBackend* out = nullptr;

    void SetUp() override {
        // At 50 frames a second one frame is 0.02 s, so RunFor(0.4) is 20 frames.
        engine.SetTargetFrameRate(50);
        Scene* scene = engine.scenes().CreateEmpty("Test", LoadSceneMode::Single);
        source = scene->CreateRoot("Music")->AddComponent<AudioSource>();
        out = AudioSystem::Current().headless();
        ASSERT_NE(out, nullptr);
        engine.RunFrame();  // the source starts
    }
};

}  // namespace

TEST_F(AudioSourceTest, OneShotVolumeFollowsTheSourceVolume) {
    source->volume = 0.5f;
    source->PlayOneShot(Placeholder("coin", 2), 0.8f);
    ASSERT_EQ(out->Plays().size(), 1u);
    const auto& played = out->Plays()[0];
    EXPECT_EQ(played.clip, "Sounds/SE/coin");
    EXPECT_EQ(played.source, "Music");
    EXPECT_TRUE(played.oneShot);
    EXPECT_FLOAT_EQ(played.volume, 0.4f);

    // A fade of the source's own volume reaches the one-shot already sounding.
    source->volume = 0.25f;
    // The live voice is read after a frame. The one-shot keeps its own 0.8, so the new source
    // volume of 0.25 gives 0.2.
    engine.RunFrame();
    ASSERT_EQ(out->Voices().size(), 1u);
    EXPECT_FLOAT_EQ(out->Voices().begin()->second.volume, 0.2f);
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    source->PlayOneShot(AudioClip{});
    source->Play();  // no clip set
    EXPECT_TRUE(out->Plays().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundsEndAfterTheirLengthOnTheEngineClock) {
    source->PlayOneShot(Placeholder("door", 0.5f));
    EXPECT_TRUE(source->isPlaying());
    engine.RunFor(0.4);
    EXPECT_TRUE(source->isPlaying());
    // 0.4 s plus 0.2 s makes 0.6 s, past the 0.5 s length.
    engine.RunFor(0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(out->Voices().empty());

    source->clip = Placeholder("bgm", 0.5f);
    source->loop = true;
    source->Play();
    // Six lengths of the clip pass, so only looping can keep it playing.
    engine.RunFor(3);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheRemainingTime) {
    source->PlayOneShot(Placeholder("door", 0.5f));
    engine.RunFor(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    engine.RunFor(2);
    source->UnPause();
    // The 2 s spent paused don't count: 0.3 s before and 0.1 s after make 0.4 s of the 0.5 s. The
    // 0.2 s that follow end it.
    engine.RunFor(0.1);
    EXPECT_TRUE(source->isPlaying());
    engine.RunFor(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayReplacesTheClipAndStopEndsEverything) {
    source->clip = Placeholder("a", 10);
    source->Play();
    source->PlayOneShot(Placeholder("shot", 10));
    source->clip = Placeholder("b", 10);
    source->Play();
    // Plays() counts starts, so the cut "a" is still among them; Voices() holds just what sounds
    // now.
    EXPECT_EQ(out->Plays().size(), 3u);
    EXPECT_EQ(out->Voices().size(), 2u);  // "a" was cut, the one-shot goes on
    source->Stop();
    EXPECT_TRUE(out->Voices().empty());
    EXPECT_FALSE(source->isPlaying());

    // Hiding the object silences it too.
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_TRUE(out->Voices().empty());
}

TEST(SdlAudioBackendTest, NoDeviceMeansOneWarningAndSilence) {
    TempFolder folder;
    folder.Write("beep.wav", SilentWav(0.1));
    AudioClip clip{"beep", "Sounds/beep", folder.Path() + "/beep.wav", 0.1f, false};
    Engine engine{EngineOptions{.assetDir = "", .dataDir = "", .echoLog = false}};
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        // Clearing per driver makes the line count below belong to this pass alone: two starts
        // without a device must still give one warning.
        engine.trace().Clear();
        {
            // SDL reads the driver variable when it opens audio, so the backend is built after
            // setenv and destroyed before the next driver is set.
            SdlAudioBackend backend;
            backend.Start(VoiceStart{1, clip, "s", 1, false, true});
            backend.SetVolume(1, 0.5f);
            backend.Start(VoiceStart{2, clip, "s", 1, true, false});
            backend.SetPaused(2, true);
            backend.Stop(2);
            backend.Stop(1);
            bool silent = std::string(driver) != "dummy";
            EXPECT_EQ(backend.DeviceOpen(), !silent);
            EXPECT_EQ(engine.trace().Lines().size(), silent ? 1u : 0u);
        }
    }
    unsetenv("SDL_AUDIODRIVER");
}
