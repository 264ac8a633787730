#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <simdjson.h>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

// Builds objects from scene and template files:
// {"objects": [ {"name", "tag", "active", "pos", "scale", "rot", "size", "pivot",
//                "components": [ {"type": "Image", "enabled": true, FIELD: VALUE ...} ],
//                "children": [ ... ]} ]}
// A template file holds one object under "object" instead. Every error names the file and the
// JSON path; whatever could be read is built.
struct LoadResult {
    std::vector<std::unique_ptr<GameObject>> roots;
    int errors = 0;
    bool fileFound = false;
};

LoadResult LoadObjectsFromFile(const std::string& relativePath);
LoadResult LoadObjectsFromDocument(const simdjson::dom::document& doc, const std::string& fileLabel);
// The same from the JSON library's tree (tests and tools that write their files in code).
LoadResult LoadObjectsFromJson(const nlohmann::json& doc, const std::string& fileLabel);

}  // namespace engine
