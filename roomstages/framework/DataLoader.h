#pragma once

// Fills the master data managers from their data assets; made by the bootstrap for one call.
class DataLoader {
public:
    void LoadMasterData();
    void LoadUserData() {}
};
