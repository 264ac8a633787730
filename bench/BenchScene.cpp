/*
 * Builds the benchmark scene as JSON text, one canvas holding N images with a blinker each, and
 * hands back the name to load it by. A file already there is reused unread, so a change to the
 * layout shows only after the old file is deleted.
 */
#include "bench/BenchScene.h"

#include <filesystem>
#include <fstream>

namespace bench {

std::string ScenePath(int objects) {
    return std::string(VERU_BENCH_ASSETS) + "/Scenes/Bench" + std::to_string(objects) + ".json";
}

// Rows of 15 images 46 units apart, rows 56 apart from the top of the screen on; a scene larger
// than the screen goes on below it.
std::string WriteScene(int objects) {
    std::string name = "Bench" + std::to_string(objects);
    std::string path = ScenePath(objects);
    if (std::filesystem::exists(path)) return name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string text =
        "{\n  \"objects\": [\n    { \"name\": \"Canvas\", \"size\": [720, 1280],\n"
        "      \"components\": [ { \"type\": \"Canvas\" } ],\n      \"children\": [";
    for (int i = 0; i < objects; ++i) {
        // Object 16 is second in the second row: x = 46 - 322 = -276, y = 56 - 560 = -504.
        int x = i % 15 * 46 - 322, y = i / 15 * 56 - 560;
        text += i > 0 ? "," : "";
        text += "\n        { \"name\": \"Dot" + std::to_string(i) + "\", \"pos\": [" + std::to_string(x) +
                ", " + std::to_string(y) +
                "], \"size\": [40, 40], \"components\": [ { \"type\": \"Image\" }, { \"type\": "
                "\"BenchBlinker\" } ] }";
    }
    text += "\n      ] }\n  ]\n}\n";
    // A run stopped in mid-write leaves only the .tmp file, which the exists check above does not
    // take for a scene.
    std::string temporary = path + ".tmp";
    std::ofstream(temporary, std::ios::binary) << text;
    std::filesystem::rename(temporary, path);
    return name;
}

}  // namespace bench
