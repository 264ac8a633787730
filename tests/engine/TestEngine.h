#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// Options for a quiet test engine that reads its data from tests/data.
inline engine::EngineOptions TestEngineOptions() {
    engine::EngineOptions o;
    o.echoLog = false;
    o.assetDir = VERU_TEST_DATA;
    return o;
}

// The texts of the error lines logged so far.
// The details of the trace lines of one kind, in order.
inline std::vector<std::string> TraceDetails(engine::Engine& e, const std::string& kind) {
    std::vector<std::string> out;
    for (auto& line : e.trace().Lines())
        if (line.kind == kind) out.push_back(line.details);
    return out;
}

inline std::vector<std::string> LoggedErrors(engine::Engine& e) {
    std::vector<std::string> out;
    for (auto& line : e.trace().Lines())
        if (line.kind == "log" && line.details.rfind("error ", 0) == 0) out.push_back(line.details.substr(6));
    return out;
}
