#include "engine/reflect/JsonRead.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string JsonPath::Text() const {
    std::vector<const JsonPath*> steps;
    for (const JsonPath* p = this; p && p->parent_; p = p->parent_) steps.push_back(p);
    std::string text;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        text += '/';
        if ((*it)->indexPlusOne_ > 0) {
            text += std::to_string((*it)->indexPlusOne_ - 1);
        } else {
            text += (*it)->key_;
        }
    }
    return text;
}

namespace {
// Keys are short: a plain loop beats a call into the C library's comparison.
bool KeyLess(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}
}  // namespace

JsonMembers::JsonMembers(simdjson::dom::object object) {
    std::size_t count = object.size();
    if (count > InlineSlots) spill_.resize(count);
    data_ = count > InlineSlots ? spill_.data() : inline_.items;
    // Each member goes where its key sorts among those read before it; a repeated key takes the
    // place of the earlier one, so the last value read is kept.
    for (auto field : object) {
        std::size_t at = size_;
        while (at > 0 && KeyLess(field.key, data_[at - 1].key)) --at;
        if (at > 0 && jsonread::SameKey(field.key, data_[at - 1].key)) {
            data_[at - 1].value = field.value;
            continue;
        }
        for (std::size_t i = size_; i > at; --i) data_[i] = data_[i - 1];
        data_[at] = Member{field.key, field.value};
        ++size_;
    }
}

const JsonValue* JsonMembers::Find(std::string_view key) const {
    for (const Member& m : *this)
        if (jsonread::SameKey(m.key, key)) return &m.value;
    return nullptr;
}

namespace jsonread {

std::string TypeName(JsonValue j) {
    switch (j.type()) {
        case Type::OBJECT: return "object";
        case Type::ARRAY: return "array";
        case Type::STRING: return "string";
        case Type::BOOL: return "boolean";
        case Type::NULL_VALUE: return "null";
        default: return "number";
    }
}

std::string NumberText(JsonValue j) {
    switch (j.type()) {
        case Type::INT64: return std::to_string(j.get_int64().value_unsafe());
        case Type::UINT64: return std::to_string(j.get_uint64().value_unsafe());
        // The JSON library's shortest form, as these messages have always shown it.
        default: return nlohmann::json(j.get_double().value_unsafe()).dump();
    }
}

bool ReadFloats(JsonValue j, float* out, int minCount, int maxCount) {
    if (!IsArray(j)) return false;
    simdjson::dom::array items = Array(j);
    int count = static_cast<int>(items.size());
    if (count < minCount || count > maxCount) return false;
    int i = 0;
    for (JsonValue item : items) {
        if (!IsNumber(item) || !NumberFits<float>(item)) return false;
        out[i++] = Number<float>(item);
    }
    return true;
}

}  // namespace jsonread

}  // namespace engine
