#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// Maps one JSON member onto a record field by name: a missing member keeps the field's default,
// unknown members are ignored, a member of the wrong type throws (the table load then fails whole).
template <class T>
void ReadMember(const nlohmann::json& row, const char* name, T& field) {
    auto it = row.find(name);
    if (it == row.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean())
            throw std::runtime_error(std::string("member \"") + name + "\" is not true or false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!it->is_number())
            throw std::runtime_error(std::string("member \"") + name + "\" is not a number");
    } else {
        if (!it->is_string())
            throw std::runtime_error(std::string("member \"") + name + "\" is not a string");
    }
    field = it->get<T>();
}
