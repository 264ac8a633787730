#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's log: every line also goes to the event trace as "log error|warning|info TEXT".
// Texts are written byte for byte (the game's lines carry full-width punctuation).
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Whether lines are also printed to stderr (on by default; the scenario runner turns it off).
    static void SetEcho(bool echo);
};

}  // namespace engine
