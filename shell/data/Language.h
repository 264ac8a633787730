#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One row of the Language table: a message code and its text.
struct Language {
    int ID = 0;
    std::string Code;
    std::string Msg;
};

void from_json(const nlohmann::json& j, Language& r);
