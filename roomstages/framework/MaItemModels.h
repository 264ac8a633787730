#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "roomstages/framework/MaItemModel.h"

// The item master data as a serialisable list.
struct MaItemModels {
    std::vector<MaItemModel> maItemModels;
};

void from_json(const nlohmann::json& j, MaItemModels& r);
