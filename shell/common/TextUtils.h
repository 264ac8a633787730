#pragma once

#include <optional>
#include <string>
#include <vector>

// The tables write a line break as the two characters backslash and "n".
std::string ExpandLineBreaks(std::string text);
// Replaces "{0}" with the value, as the tables' format strings expect.
std::string FormatMessage(std::string format, const std::string& value);
// The tables' comma lists, split at every comma with no trimming: "5,,7" keeps its empty middle
// entry, and "" gives one empty entry.
std::vector<std::string> SplitAtCommas(const std::string& text);
// A whole decimal number that fits an int, with nothing else but surrounding blanks; none otherwise.
std::optional<int> ParseWholeNumber(const std::string& text);
