#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON whose objects keep their members in the order they were added, so a record built member by
// member serialises in declaration order ({"stageId":3,"stageOpenIndex":1}).
using OrderedJson = nlohmann::ordered_json;

// Deepest nesting of arrays and objects the stores read or write; deeper documents are refused so
// that no reader or writer recurses without bound.
inline constexpr int MaxJsonDepth = 64;

// One whole JSON document, nested at most `maxDepth` deep; none, with the reason, otherwise.
std::optional<OrderedJson> ParseJsonDocument(std::string_view bytes, int maxDepth, std::string* reason);
// Reads a store's document, {"version":1,"values":{KEY: VALUE, ...}}, handing each member of
// "values" to `member` as soon as it is read (a false return, with its reason, stops the read), so
// that a store of many keys loads in time linear in its size. Nested at most `maxDepth` deep,
// document included. False, with the reason, when the bytes are no such whole document.
using StoreMember = std::function<bool(const std::string& key, OrderedJson value, std::string* reason)>;
bool ReadStoreDocument(std::string_view bytes, int maxDepth, const StoreMember& member, std::string* reason);
// Compact text, UTF-8 kept as is; a string that is not valid UTF-8 has its bad bytes replaced
// rather than failing the write.
std::string DumpCompact(const OrderedJson& value);
// Why `value` could not be written and read back as it is (nested deeper than `maxDepth`, a
// number that is not finite, binary or discarded data); none when it can.
std::optional<std::string> WhyNotStorable(const OrderedJson& value, int maxDepth);

}  // namespace engine
