#pragma once

#include <simdjson.h>

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

struct JsonDocument;

// A JSON file read through the process-wide cache. Scenes, templates, tables, manifests and
// animator controllers do not change during a run, and every engine of a scenario suite reads the
// same ones, so each file is parsed once per process. The file is still looked at each time: it is
// read again unless stat vouches for the cached text (same file, size and times, last changed well
// before it was read), and a text that differs from the cached one (tests write their asset folders
// as they go) is parsed afresh.
// The scene loader reads simdjson's document itself (ReadDocument); the JSON library's tree that
// the other readers take is made from it the first time one asks.
struct JsonFile {
    bool found = false;                         // the file could be read
    std::shared_ptr<const nlohmann::json> doc;  // null when the text is not valid JSON
    std::string text;                           // the text of an invalid file, for the caller's report

    // The file at `fullPath`, parsed.
    static JsonFile Read(const std::string& fullPath);
    // The file at `fullPath` as simdjson's document.
    static JsonDocument ReadDocument(const std::string& fullPath);
    // Parsed documents held by the cache, for the benchmarks.
    static std::size_t CachedCount();
};

struct JsonDocument {
    bool found = false;                                  // the file could be read
    std::shared_ptr<const simdjson::dom::document> dom;  // null when the text is not valid JSON

    // The JSON library's tree as simdjson's document, for callers that hold such a tree.
    static std::shared_ptr<const simdjson::dom::document> FromJson(const nlohmann::json& doc);
};

}  // namespace engine
