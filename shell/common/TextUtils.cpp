#include "shell/common/TextUtils.h"

namespace {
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
