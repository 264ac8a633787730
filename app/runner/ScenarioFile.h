#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veru {

// One command of a scenario file: its words, with quoted texts kept whole (quotes removed).
struct ScenarioLine {
    int number = 0;
    std::vector<std::string> words;
    std::vector<bool> quoted;          // the word was written in double quotes
    std::vector<std::size_t> offsets;  // where each word starts in the text
    std::string text;                  // the line as written, for messages

    // The line as written from word `index` on (JSON values keep their blanks and quotes).
    std::string RestFrom(std::size_t index) const;
};

struct ScenarioFile {
    std::string path;
    std::vector<ScenarioLine> lines;
    std::string error;  // set when the file cannot be read or a line cannot be split
};

ScenarioFile ReadScenarioFile(const std::string& path);
// Splits a line at blanks; "a text with blanks" stays one word. False on an unclosed quote.
bool SplitScenarioLine(const std::string& text, ScenarioLine& out);

}  // namespace veru
