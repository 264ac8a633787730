/*
 * Plain record of one Stage row, filled by from_json; a missing or null member keeps the default
 * set here.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One row of the Stage table.
struct Stage {
    // Separate keys: StageStaticData can look a row up by either.
    int SceneID = 0;
    int StageID = 0;
    bool IsEndStage = false;
    std::string StageIcon;
    std::string Hint;
    std::string Answer;
    std::string ClearSprite;
    int ClearSound = 0;
    std::string OutSprite1;
    int OutSound1 = 0;
    std::string OutSprite2;
    int OutSound2 = 0;
    std::string OutSprite3;
    int OutSound3 = 0;
    std::string DefaultItems;
    std::string TapItems;
    std::string Tutorials;
};

void from_json(const nlohmann::json& j, Stage& r);
