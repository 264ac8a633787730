/*
 * Splits a trace line into words, the kind first and then the whitespace-separated details, and
 * tests each pattern word against the word at the same index.
 */
#include "app/runner/TraceMatch.h"

#include <sstream>

namespace veru {

bool WordMatches(const std::string& word, const std::string& pattern) {
    // Glob with '*' only: greedy with backtracking to the last star.
    std::size_t w = 0, p = 0, star = std::string::npos, mark = 0;
    while (w < word.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = w;
        } else if (p < pattern.size() && pattern[p] == word[w]) {
            ++p;
            ++w;
        } else if (star != std::string::npos) {
            // Lets the last star take one more character and retries: "abab" against "*ab" first
            // matches at 0, has characters left over, and succeeds from 2.
            p = star + 1;
            w = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool TraceLineMatches(const engine::TraceLine& line, const std::vector<std::string>& pattern) {
    std::vector<std::string> words{line.kind};
    std::istringstream details(line.details);
    for (std::string w; details >> w;) words.push_back(w);
    // Also keeps words[i] in range below; an empty pattern matches every line.
    if (pattern.size() > words.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (!WordMatches(words[i], pattern[i])) return false;
    return true;
}

}  // namespace veru
