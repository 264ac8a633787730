/*
 * Reads vectors and dates from text. SplitAt cuts the text at its separator and ParseFloat or
 * ParseInt must accept each part used; a single bad part makes the public method return its
 * fallback, the zero vector or the current time.
 */
#include "shell/common/MathUtils.h"

#include <cstdlib>
#include <vector>

#include "engine/Engine.h"

namespace {

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Empty parts are kept: "1,,3" gives three parts, and the empty middle one then fails to parse. An
// empty text gives one empty part.
std::vector<std::string> SplitAt(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool ParseFloat(const std::string& s, float& out) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    char* end = nullptr;
    out = std::strtof(t.c_str(), &end);
    // strtof stops at the first character it cannot use, so only a part read to its end counts:
    // "1.5" passes and "1.5x" does not. By then out has been written either way.
    return *end == '\0';
}

bool ParseInt(const std::string& s, int& out) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    out = static_cast<int>(v);
    return *end == '\0';
}

}  // namespace

engine::Vector3 MathUtils::GetVec3ByString(const std::string& text) {
    if (text.empty()) return {};
    auto parts = SplitAt(Trim(text), ',');
    if (parts.size() != 3) return {};
    float v[3];
    for (int i = 0; i < 3; ++i)
        if (!ParseFloat(parts[i], v[i])) return {};
    return {v[0], v[1], v[2]};
}

engine::DateTime MathUtils::ConvertToDateTime(const std::string& str) {
    auto now = engine::Engine::Current().Now();
    if (str.empty()) return now;
    auto parts = SplitAt(str, '-');
    int y = 0, m = 0, d = 0;
    // Parts after the third are ignored.
    if (parts.size() < 3 || !ParseInt(parts[0], y) || !ParseInt(parts[1], m) || !ParseInt(parts[2], d))
        return now;
    char buf[16];
    // Padding lets unpadded parts through, as month 3 becomes "03" before the text is parsed as a
    // date.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    auto date = engine::DateTime::Parse(buf);
    return date ? *date : now;
}
