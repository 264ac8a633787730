#include "roomstages/framework/DataLoader.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "roomstages/framework/MaItemAsset.h"
#include "roomstages/framework/MaItemModelManager.h"
#include "roomstages/framework/MaStageAsset.h"
#include "roomstages/framework/MaStageModelManager.h"
#include "roomstages/framework/MasterDataPath.h"

namespace {
// The asset at that path, or none when it is absent or does not read as one (logged).
template <class TAsset>
std::optional<TAsset> LoadAsset(const std::string& path) {
    auto json = engine::Resources::LoadJson(path);
    if (!json) return std::nullopt;
    try {
        return json->get<TAsset>();
    } catch (const std::exception& ex) {
        engine::Log::Error(path + ": not a master data asset: " + ex.what());
        return std::nullopt;
    }
}
}  // namespace

void DataLoader::LoadMasterData() {
    // A missing or unreadable asset leaves that manager's list as it was.
    if (auto items = LoadAsset<MaItemAsset>(MasterDataPath::MaItems))
        if (auto* manager = MaItemModelManager::Instance())
            manager->MaItemModels = std::move(items->maItemModels);
    if (auto stages = LoadAsset<MaStageAsset>(MasterDataPath::MaStages))
        if (auto* manager = MaStageModelManager::Instance())
            manager->MaStageModels = std::move(stages->maStageModels);
}
