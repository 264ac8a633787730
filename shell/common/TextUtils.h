#pragma once

#include <string>

// The tables write a line break as the two characters backslash and "n".
std::string ExpandLineBreaks(std::string text);
// Replaces "{0}" with the value, as the tables' format strings expect.
std::string FormatMessage(std::string format, const std::string& value);
