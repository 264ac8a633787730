#pragma once

#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace veru {

// Matches a trace line word by word from its kind on: each pattern word equals the line's word at
// that place, except that '*' in a pattern word stands for any run of characters; the line may
// have more words after the pattern's.
bool TraceLineMatches(const engine::TraceLine& line, const std::vector<std::string>& pattern);
bool WordMatches(const std::string& word, const std::string& pattern);

}  // namespace veru
