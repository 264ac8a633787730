#pragma once

// Resource paths of the two master data assets.
struct MasterDataPath {
    static constexpr const char* MaItems = "ScriptableObjects/MaItems";
    static constexpr const char* MaStages = "ScriptableObjects/MaStages";
};
