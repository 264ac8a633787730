// Writes progress without end, as a game that is killed at any moment would: in each round the
// counter and a few more preference keys, then PreferencesStore::Save, then the same counter and
// more keys into the save file. After both are written it prints the counter, flushed, so the
// process that kills it knows what must survive. It goes on from the counter it finds on disk.
// usage: veru-crash-writer DATA_DIR
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/SaveFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: veru-crash-writer DATA_DIR\n");
        return 2;
    }
    engine::EngineOptions options;
    options.dataDir = argv[1];
    options.echoLog = false;
    engine::Engine engine(options);
    auto& prefs = engine.Global<engine::PreferencesStore>();
    auto& save = engine.Global<engine::SaveFile>();

    int counter = prefs.GetInt("counter");
    std::printf("ready %d\n", counter);
    std::fflush(stdout);
    for (;;) {
        ++counter;
        // Files of a few kilobytes, so that a kill often lands inside a write.
        std::string padding(2048 + counter % 1024, static_cast<char>('a' + counter % 26));
        prefs.SetInt("counter", counter);
        prefs.SetInt("coins", counter * 3);
        prefs.SetString("padding", padding);
        if (!prefs.Save()) return 1;
        if (!save.Save("counter", counter)) return 1;
        if (!save.Save("stage", counter * 7)) return 1;
        if (!save.Save("padding", padding)) return 1;
        std::printf("%d\n", counter);
        std::fflush(stdout);
    }
}
