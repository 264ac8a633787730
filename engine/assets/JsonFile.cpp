#include "engine/assets/JsonFile.h"

#include <simdjson.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {

using nlohmann::json;

struct Cached {
    std::string text;
    std::shared_ptr<const json> doc;
};

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, Cached> files;
    simdjson::dom::parser parser;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The document as the rest of the engine reads it. Numbers keep the kinds the engine's JSON
// library gives them: a non-negative integer is unsigned, a negative one signed.
json ToJson(simdjson::dom::element e) {
    using simdjson::dom::element_type;
    switch (e.type()) {
        case element_type::ARRAY: {
            json out = json::array();
            auto& items = out.get_ref<json::array_t&>();
            simdjson::dom::array array = e.get_array().value_unsafe();
            items.reserve(array.size());
            for (simdjson::dom::element item : array) items.push_back(ToJson(item));
            return out;
        }
        case element_type::OBJECT: {
            json out = json::object();
            auto& fields = out.get_ref<json::object_t&>();
            simdjson::dom::object object = e.get_object().value_unsafe();
            for (auto field : object)
                fields.insert_or_assign(std::string(field.key),
                                        ToJson(field.value));  // the last of a repeated key
            return out;
        }
        case element_type::INT64: {
            std::int64_t v = e.get_int64().value_unsafe();
            return v >= 0 ? json(static_cast<std::uint64_t>(v)) : json(v);
        }
        case element_type::UINT64:
            return json(e.get_uint64().value_unsafe());
        case element_type::DOUBLE:
            return json(e.get_double().value_unsafe());
        case element_type::STRING:
            return json(std::string(e.get_string().value_unsafe()));
        case element_type::BOOL:
            return json(e.get_bool().value_unsafe());
        case element_type::NULL_VALUE:
            break;
    }
    return json(nullptr);
}

// The fast parser first. What it refuses (numbers beyond its range, a byte-order mark, very deep
// nesting) goes to the engine's JSON library, so a file means exactly what it meant before.
std::shared_ptr<const json> Parse(simdjson::dom::parser& parser, const std::string& text) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) == simdjson::SUCCESS) return std::make_shared<const json>(ToJson(root));
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return nullptr;
    return std::make_shared<const json>(std::move(doc));
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace

JsonFile JsonFile::Read(const std::string& fullPath) {
    JsonFile result;
    auto text = ReadWhole(fullPath);
    if (!text) return result;
    result.found = true;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // Reading is cheap beside parsing; comparing the text keeps a rewritten file from being served
    // stale, however close in time the rewrite came.
    auto it = cache.files.find(fullPath);
    if (it != cache.files.end() && it->second.text == *text) {
        result.doc = it->second.doc;
        return result;
    }
    result.doc = Parse(cache.parser, *text);
    if (result.doc) {
        cache.files[fullPath] = Cached{std::move(*text), result.doc};
    } else {
        if (it != cache.files.end()) cache.files.erase(it);
        result.text = std::move(*text);
    }
    return result;
}

std::size_t JsonFile::CachedCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.files.size();
}

}  // namespace engine
