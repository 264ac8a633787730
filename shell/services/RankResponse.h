#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/services/BackController.h"

// The ranking server's reply, mapped from JSON by member name.
struct BackController::RankResponse {
    int resCode = 0;  // result of a report: 1 = accepted
    int rank = 0;     // the player's global rank; -1 in a rank request's reply = not ranked
    bool hasRank = false;

    // A body is a record only when it is a JSON object with an integer resCode and, when it carries
    // a rank, an integer rank; anything else answers none and says why.
    static std::optional<RankResponse> FromJson(std::string_view body, std::string& why);
};
