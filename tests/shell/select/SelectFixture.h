#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/StandInSdk.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiQueries.h"
#include "shell/data/PlayerData.h"
#include "shell/select/Book.h"
#include "shell/select/StageItem.h"
#include "shell/select/StageSelectManager.h"
#include "shell/select/UISign.h"
#include "tests/TempFolder.h"

// The game's own stage-select scene on a profile made of the given preferences, started as the
// title would leave it (player record loaded, the stand-in SDK in place).
struct SelectBook {
    using Pref = std::pair<std::string, std::variant<int, std::string>>;

    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    engine::StandInSdk& sdk = engine.Global<engine::StandInSdk>();
    StageSelectManager* manager = nullptr;
    std::size_t mark = 0;

    explicit SelectBook(const std::vector<Pref>& prefs = {}, std::uint32_t seed = 1) {
        engine.SetTargetFrameRate(45);
        auto& store = engine.Global<engine::PreferencesStore>();
        for (const auto& [key, value] : prefs) {
            if (auto* i = std::get_if<int>(&value)) store.SeedInt(key, *i);
            if (auto* s = std::get_if<std::string>(&value)) store.SeedString(key, *s);
        }
        engine.random().Seed(seed);
        PlayerData::IsRankLevel() = false;
        PlayerData::Instance().Init();
        engine.scenes().LoadNow("StageSelect");
        manager = engine::FindObjectOfType<StageSelectManager>();
        engine.RunFrame();
        Mark();
    }

    StageItem* Cell(int stageID) const { return manager->items_stage.at(stageID - 1).Get(); }
    Book& book() const { return *manager->bookController; }
    UISign& sign() const { return *manager->panel_sign; }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    // Lets the stand-in SDK fill its first adverts.
    void LoadAdverts() { engine.RunFor(1.2); }
    // Runs until the book's turn has come to rest.
    void SettleTurn() { engine.RunFor(book().turnTime + 0.1); }
    // A finger's tap on the object's centre, through the normal input routing.
    void Tap(const engine::GameObject& object) {
        engine::Vector2 p = engine::ScreenPointOf(object);
        auto& pointer = engine.Global<engine::PointerInput>();
        pointer.Press(p);
        engine.RunFrame();
        pointer.Release(p);
        engine.RunFrame();
    }

    void Mark() { mark = engine.trace().Lines().size(); }
    // Trace lines of a kind since the last Mark, as their details.
    std::vector<std::string> Since(const std::string& kind) {
        std::vector<std::string> out;
        const auto& lines = engine.trace().Lines();
        for (std::size_t i = mark; i < lines.size(); ++i)
            if (lines[i].kind == kind) out.push_back(lines[i].details);
        return out;
    }
};
