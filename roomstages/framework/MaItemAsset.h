#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "roomstages/framework/MaItemModel.h"

// The data asset "ScriptableObjects/MaItems": {"maItemModels": [{"id", "name_jp", "name_en"}, ...]}.
struct MaItemAsset {
    std::vector<MaItemModel> maItemModels;
};

void from_json(const nlohmann::json& j, MaItemAsset& r);
