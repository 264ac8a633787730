#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"

// The rows of "Data/<txtName>": the process-wide parsed document itself; none (after the error
// line) when the resource is missing or is not a JSON array of objects.
std::shared_ptr<const nlohmann::json> LoadTableRows(const std::string& txtName);
// The same rows copied into `array`; false when LoadTableRows gives none.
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
        std::shared_ptr<const nlohmann::json> doc = LoadTableRows(TxtName());
        if (!doc) return;
        // Rows read from one document come out the same every time (reading them logs nothing), so
        // the process keeps the last table built and later runs copy it while the file is unchanged.
        static std::shared_ptr<const nlohmann::json> builtFrom;
        static std::vector<TRecord> built;
        if (doc != builtFrom) {
            try {
                std::vector<TRecord> rows;
                rows.reserve(doc->size());
                for (const auto& j : *doc) rows.push_back(j.template get<TRecord>());
                built = std::move(rows);
                builtFrom = doc;
            } catch (const std::exception& ex) {
                ReportTableError(TxtName(), ex.what());
                return;
            }
        }
        m_Data = built;
    }

    std::vector<TRecord> m_Data;
    bool loaded_ = false;
};
