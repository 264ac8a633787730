#include "app/runner/ClearScenarios.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner/ScenarioFile.h"

namespace veru {

namespace {

std::map<int, int> StageIdsBySceneId(const std::string& stageTable) {
    std::map<int, int> ids;
    std::ifstream in(stageTable);
    auto rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) return ids;
    for (const auto& row : rows)
        if (row.is_object() && row.value("SceneID", 0) > 0)
            ids.emplace(row.value("SceneID", 0), row.value("StageID", 0));
    return ids;
}

// The line that says the stage was cleared: the clear shown, or the clear recorded (a chained
// episode's ending scene records it).
bool IsClearCheck(const std::vector<std::string>& w) {
    if (w.size() >= 2 && w[0] == "expect" && w[1] == "clear") return true;
    return w.size() >= 3 && w[0] == "expect" && w[1] == "pref" && w[2].rfind("StageClear_", 0) == 0;
}

// The stage a tap on the stage select opens ("tap name:StageItemN"), or 0.
int StageItemTapped(const std::vector<std::string>& w) {
    const std::string prefix = "name:StageItem";
    if (w.size() != 2 || w[0] != "tap" || w[1].rfind(prefix, 0) != 0) return 0;
    return std::atoi(w[1].c_str() + prefix.size());
}

// The line as a move of the explorer's: "tap SELECTOR" or "drag item ID to SELECTOR".
std::optional<PlayerAction> MoveOf(const std::vector<std::string>& w) {
    if (w.size() == 2 && w[0] == "tap") return PlayerAction{PlayerAction::Kind::Tap, w[1]};
    if (w.size() == 5 && w[0] == "drag" && w[1] == "item" && w[3] == "to")
        return PlayerAction{PlayerAction::Kind::DragItem, w[4], std::atoi(w[2].c_str())};
    return std::nullopt;
}

}  // namespace

std::map<int, ClearScenario> FindClearScenarios(const std::string& folder, const std::string& stageTable) {
    std::map<int, ClearScenario> found;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return found;
    auto sceneIds = StageIdsBySceneId(stageTable);
    for (auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".scenario") continue;
        if (e.path().filename().string().find("clear") == std::string::npos) continue;
        ScenarioFile file = ReadScenarioFile(e.path().string());
        int stage = 0;
        ClearScenario scenario{e.path().string()};
        bool cleared = false;
        for (const auto& line : file.lines) {
            const auto& w = line.words;
            if (w.empty()) continue;
            if (stage == 0 && w.size() > 1 && (w[0] == "stage" || w[0] == "room")) {
                int n = std::atoi(w[1].c_str());
                stage = w[0] == "stage" ? n : (sceneIds.count(n) ? sceneIds[n] : 0);
            }
            if (stage == 0 && StageItemTapped(w) > 0) {
                // Opened from the book: what was tapped before is the stage select's, not the stage's.
                stage = StageItemTapped(w);
                scenario.actions = 0;
                scenario.moves.clear();
                continue;
            }
            if (w[0] == "tap" || w[0] == "drag") {
                ++scenario.actions;
                if (auto move = MoveOf(w)) scenario.moves.push_back(*move);
            }
            if (IsClearCheck(w)) {
                cleared = true;
                break;
            }
        }
        if (stage <= 0 || !cleared) continue;
        auto it = found.find(stage);
        if (it == found.end() || scenario.actions < it->second.actions) found[stage] = std::move(scenario);
    }
    return found;
}

}  // namespace veru
