#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "roomstages/framework/AudioStageEnums.h"
#include "shell/common/LifecycleSingleton.h"

namespace zamoko {

// The room stages' sound effects, apart from the shell's music and effects: one audio source, so
// every Play replaces the effect before. A sound is a table and an index; the tables map indexes to
// clip names under "Sounds/SE/" and are read from "ScriptableObjects/AudioStageTables" when the
// manager registers. Each sound that plays is written to the trace as "se NAME".
class AudioManager : public LifecycleSingleton<AudioManager> {
    ENGINE_COMPONENT(AudioManager)
public:
    using Table = std::map<int, std::string>;
    Table audioCommomStageDictionary;
    Table audioStartDictionary;
    Table audioStage01Dictionary;
    Table audioStage02Dictionary;
    Table audioStage04Dictionary;
    Table audioStage05Dictionary;
    Table audioStage06Dictionary;
    Table audioStage07Dictionary;
    Table audioStage08Dictionary;
    Table audioStage11Dictionary;
    Table audioStage12Dictionary;
    Table audioStage13Dictionary;
    Table audioStage14Dictionary;
    Table audioStage15Dictionary;
    Table audioStage16Dictionary;
    Table audioStage17Dictionary;
    Table audioStage18Dictionary;
    Table audioStage19Dictionary;
    Table audioStage20Dictionary;

    void OnInitialize() override;

    void Play(AudioStageEnums audioStageEnums, int index);
    // Starts the held clip again.
    void Play();
    void Stop();
    void Volume(float volume);

private:
    Table* TableOf(AudioStageEnums audioStageEnums);
    void LoadTables();
    engine::AudioSource& Source();
};

}  // namespace zamoko
