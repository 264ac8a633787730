#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Reads "Data/<txtName>" and wraps its text as {"Array": ...}; false (after the error line) when
// the resource is missing or is not a JSON array.
bool LoadTableArray(const std::string& txtName, nlohmann::json& array);
// "Load Data Error：<txtName>" and the reason on the next line.
void ReportTableError(const std::string& txtName, const std::string& reason);

// The common part of the five read-only tables: one table object per run, its rows loaded from the
// text resource "Data/<TxtName>" on first use and kept in file order. A table that fails to load
// logs once and stays empty for the rest of the run.
template <class TSelf, class TRecord>
class BaseStaticData {
public:
    virtual ~BaseStaticData() = default;

    static TSelf& Instance() { return engine::Engine::Current().Global<TSelf>(); }

protected:
    virtual std::string TxtName() const { return ""; }

    const std::vector<TRecord>& Data() {
        if (!loaded_) {
            loaded_ = true;
            Load();
        }
        return m_Data;
    }

    // The first row in file order that matches, or none.
    template <class Pred>
    const TRecord* First(Pred pred) {
        for (const auto& row : Data())
            if (pred(row)) return &row;
        return nullptr;
    }

private:
    void Load() {
        nlohmann::json array;
        if (!LoadTableArray(TxtName(), array)) return;
        try {
            std::vector<TRecord> rows;
            for (const auto& j : array) rows.push_back(j.template get<TRecord>());
            m_Data = std::move(rows);
        } catch (const std::exception& ex) {
            ReportTableError(TxtName(), ex.what());
        }
    }

    std::vector<TRecord> m_Data;
    bool loaded_ = false;
};
