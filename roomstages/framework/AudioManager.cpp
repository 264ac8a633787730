/*
 * Looks up a clip name by set and index and plays it on the one audio source of this object.
 * OnInitialize fills the tables from the data asset before any lookup can find an entry, and
 * kTables ties each set to its JSON field and its member map for both loading and lookup. Bad data
 * is logged and skipped entry by entry, so one broken line does not cost the other sounds. Volume
 * and the held clip live on the source, so they carry over from one call to the next.
 */
#include "roomstages/framework/AudioManager.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/ResourcesConsts.h"

namespace zamoko {

void AudioManager::Describe(engine::ClassBuilder<AudioManager>& c) {
    // The cast picks the overload without arguments, since the bare name Play would be ambiguous
    // here.
    c.Method("Play", static_cast<void (AudioManager::*)()>(&AudioManager::Play))
        .Method("Stop", &AudioManager::Stop)
        .Method("Volume", &AudioManager::Volume);
}
ENGINE_REGISTER(AudioManager, void, "zamoko.AudioManager")

namespace {
constexpr const char* kTablesPath = "ScriptableObjects/AudioStageTables";

struct TableSlot {
    AudioStageEnums set;
    const char* field;
    // A pointer to member rather than an address, so the constant list serves whichever manager
    // instance applies it with this->*.
    AudioManager::Table AudioManager::*table;
};

// Each table by its set and by its name in the data asset.
const std::array<TableSlot, 19> kTables = {{
    {AudioStageEnums::Common, "audioCommomStageDictionary", &AudioManager::audioCommomStageDictionary},
    {AudioStageEnums::Start, "audioStartDictionary", &AudioManager::audioStartDictionary},
    {AudioStageEnums::Stage1, "audioStage01Dictionary", &AudioManager::audioStage01Dictionary},
    {AudioStageEnums::Stage2, "audioStage02Dictionary", &AudioManager::audioStage02Dictionary},
    {AudioStageEnums::Stage4, "audioStage04Dictionary", &AudioManager::audioStage04Dictionary},
    {AudioStageEnums::Stage5, "audioStage05Dictionary", &AudioManager::audioStage05Dictionary},
    {AudioStageEnums::Stage6, "audioStage06Dictionary", &AudioManager::audioStage06Dictionary},
    {AudioStageEnums::Stage7, "audioStage07Dictionary", &AudioManager::audioStage07Dictionary},
    {AudioStageEnums::Stage8, "audioStage08Dictionary", &AudioManager::audioStage08Dictionary},
    {AudioStageEnums::Stage11, "audioStage11Dictionary", &AudioManager::audioStage11Dictionary},
    {AudioStageEnums::Stage12, "audioStage12Dictionary", &AudioManager::audioStage12Dictionary},
    {AudioStageEnums::Stage13, "audioStage13Dictionary", &AudioManager::audioStage13Dictionary},
    {AudioStageEnums::Stage14, "audioStage14Dictionary", &AudioManager::audioStage14Dictionary},
    {AudioStageEnums::Stage15, "audioStage15Dictionary", &AudioManager::audioStage15Dictionary},
    {AudioStageEnums::Stage16, "audioStage16Dictionary", &AudioManager::audioStage16Dictionary},
    {AudioStageEnums::Stage17, "audioStage17Dictionary", &AudioManager::audioStage17Dictionary},
    {AudioStageEnums::Stage18, "audioStage18Dictionary", &AudioManager::audioStage18Dictionary},
    {AudioStageEnums::Stage19, "audioStage19Dictionary", &AudioManager::audioStage19Dictionary},
    {AudioStageEnums::Stage20, "audioStage20Dictionary", &AudioManager::audioStage20Dictionary},
}};

// An index as the data asset writes it: a decimal integer and nothing else.
bool ParseIndex(const std::string& text, int& index) {
    // Nine characters at most keeps the value within int: 999999999 fits, so std::stoi below
    // cannot overflow.
    if (text.empty() || text.size() > 9) return false;
    std::size_t start = text[0] == '-' ? 1 : 0;
    // Rejects a lone "-", which would otherwise pass the digit loop with nothing to check and make
    // std::stoi throw.
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    index = std::stoi(text);
    return true;
}
}  // namespace

void AudioManager::OnInitialize() {
    LoadTables();
    if (!gameObject().GetComponent<engine::AudioSource>()) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
}

// Bad input costs only the part it touches: a document that is no object ends the load, a missing
// or malformed table is passed over, and a bad entry is dropped from its table. A table that is
// passed over keeps what it held, because clearing comes after both checks.
void AudioManager::LoadTables() {
    auto doc = engine::Resources::LoadJson(kTablesPath);
    if (!doc) return;
    if (!doc->is_object()) {
        engine::Log::Error(std::string(kTablesPath) + ": expected an object of sound tables");
        return;
    }
    for (const auto& slot : kTables) {
        auto it = doc->find(slot.field);
        if (it == doc->end()) {
            engine::Log::Error(std::string(kTablesPath) + ": no table \"" + slot.field + "\"");
            continue;
        }
        if (!it->is_object()) {
            engine::Log::Error(std::string(kTablesPath) + ": /" + slot.field + " is not an object");
            continue;
        }
        Table& table = this->*slot.table;
        // Cleared first because emplace does not overwrite, so old names would survive a second
        // load.
        table.clear();
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            int index = 0;
            if (!ParseIndex(entry.key(), index) || !entry.value().is_string()) {
                engine::Log::Error(std::string(kTablesPath) + ": /" + slot.field + "/" + entry.key() +
                                   " is not an index with a clip name");
                continue;
            }
            // The first entry met for an index stays: "7" and "07" both parse to 7, and the later
            // one is ignored.
            table.emplace(index, entry.value().get<std::string>());
        }
    }
}

// Returns a pointer into this manager, or null for a set that kTables does not list, such as BGM.
AudioManager::Table* AudioManager::TableOf(AudioStageEnums audioStageEnums) {
    for (const auto& slot : kTables)
        if (slot.set == audioStageEnums) return &(this->*slot.table);
    return nullptr;
}

// Finds the source anew on each call and adds one if it is gone, so callers need no null check.
// The setting matches the one in OnInitialize.
engine::AudioSource& AudioManager::Source() {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) {
        source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    return *source;
}

// The three outcomes differ in what happens to the sound before: a set without a table silences
// it, an unknown index is logged and leaves it untouched, and a found entry replaces it.
void AudioManager::Play(AudioStageEnums audioStageEnums, int index) {
    engine::AudioSource& source = Source();
    Table* table = TableOf(audioStageEnums);
    if (!table) {
        // A set without a table (the music) silences the source and plays nothing.
        source.clip = {};
        source.Play();
        return;
    }
    auto it = table->find(index);
    if (it == table->end()) {
        engine::Log::Error("zamoko.AudioManager: no sound " + std::to_string(index) + " in table " +
                           std::to_string(static_cast<int>(audioStageEnums)));
        return;
    }
    // An empty name silences the source, as does a clip that is not there.
    source.clip = it->second.empty()
                      ? engine::AudioClip{}
                      : engine::Resources::LoadAudioClip(ResourcesConsts::AudioSEPath + it->second);
    source.Play();
    // Traced only when a clip was really set, so an empty name or a failed load leaves no "se"
    // line.
    if (source.clip) engine::Engine::Current().trace().Add("se", it->second);
}

// Works on whatever clip the last Play with arguments left on the source, and traces the clip's
// own name because no table entry is at hand.
void AudioManager::Play() {
    engine::AudioSource& source = Source();
    source.Play();
    if (source.clip) engine::Engine::Current().trace().Add("se", source.clip.name);
}

void AudioManager::Stop() {
    Source().Stop();
}

// Set on the source and not on a clip, so it also holds for the sounds played after it.
void AudioManager::Volume(float volume) {
    Source().volume = volume;
}

}  // namespace zamoko
