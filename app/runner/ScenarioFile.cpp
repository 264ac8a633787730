/*
 * Turns a scenario text into commands, splitting each line into words and dropping lines that have
 * none. Reading stops at the first unclosed quote with `error` set and the earlier lines kept, so
 * callers test `error` first.
 */
#include "app/runner/ScenarioFile.h"

#include <fstream>

namespace veru {

std::string ScenarioLine::RestFrom(std::size_t index) const {
    if (index >= offsets.size()) return "";
    std::string rest = text.substr(offsets[index]);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
    return rest;
}

// Appends to `out`, which must start empty. On success words, quoted and offsets have equal
// length. The line a#b "c d" # e gives a#b and c d at offsets 0 and 4, since # starts a remark
// only where a word could begin.
bool SplitScenarioLine(const std::string& line, ScenarioLine& out) {
    out.text = line;
    auto& words = out.words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        out.offsets.push_back(i);
        bool quoted = line[i] == '"';
        if (quoted) {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(std::move(word));
        out.quoted.push_back(quoted);
    }
    return true;
}

ScenarioFile ReadScenarioFile(const std::string& path) {
    ScenarioFile file;
    file.path = path;
    std::ifstream in(path);
    if (!in) {
        file.error = "cannot read the file";
        return file;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counts blank lines too, so messages name the line an editor shows.
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        ScenarioLine line;
        line.number = number;
        if (!SplitScenarioLine(text, line)) {
            file.error = "line " + std::to_string(number) + ": a quote is not closed";
            return file;
        }
        if (line.words.empty()) continue;
        file.lines.push_back(std::move(line));
    }
    return file;
}

}  // namespace veru
