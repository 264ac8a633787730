#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TraceLine {
    double time = 0;
    std::string kind;
    std::string details;
    // "T KIND DETAILS" with the time in seconds to three decimals.
    std::string Text() const;
};

// Every effect a player or a peer could notice, in order.
class Trace {
public:
    ~Trace();
    void Add(std::string_view kind, std::string details);
    const std::vector<TraceLine>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // Also writes each line to a file as it is added.
    bool OpenFile(const std::string& path);
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

private:
    std::vector<TraceLine> lines_;
    std::function<double()> clock_;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
