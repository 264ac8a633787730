/*
 * Prepares text for use: fills in placeholders and line breaks, cuts lists at their commas and
 * reads whole numbers. Both replacing functions share one loop, and no function keeps state
 * between calls.
 */
#include "shell/common/TextUtils.h"

#include <charconv>

namespace {
// The search goes on behind the inserted text, so a value that itself contains "{0}" is not
// expanded again and the loop ends. `from` must not be empty.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

std::string ExpandLineBreaks(std::string text) {
    return ReplaceAll(std::move(text), "\\n", "\n");
}

std::string FormatMessage(std::string format, const std::string& value) {
    return ReplaceAll(std::move(format), "{0}", value);
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(',', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::optional<int> ParseWholeNumber(const std::string& text) {
    constexpr const char* blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::nullopt;
    auto last = text.find_last_not_of(blanks);
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // "+5" reads as 5, as the platform's parser takes it; "+-5" is no number.
    if (*begin == '+' && ++begin != end && *begin == '-') return std::nullopt;
    int value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // "12a" stops before the end and a number too large for an int sets ec; both give none, as
    // does a lone "+", which leaves no digits to read.
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}
