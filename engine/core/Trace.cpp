/*
 * Keeps trace lines in memory and, while a file is open, writes each one there too.
 */
#include "engine/core/Trace.h"

namespace engine {

std::string TraceLine::Text() const {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", time);
    std::string s = t;
    s += ' ';
    s += kind;
    if (!details.empty()) {
        s += ' ';
        s += details;
    }
    return s;
}

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

void Trace::Add(std::string_view kind, std::string details) {
    // Without a clock the time is 0.
    TraceLine line{clock_ ? clock_() : 0.0, std::string(kind), std::move(details)};
    if (file_) {
        auto text = line.Text();
        std::fputs(text.c_str(), file_);
        std::fputc('\n', file_);
        // Flushed per line, so lines already added survive a crash.
        std::fflush(file_);
    }
    lines_.push_back(std::move(line));
}

bool Trace::OpenFile(const std::string& path) {
    // Replaces any earlier file; if the new one cannot be opened, lines go to memory only.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

}  // namespace engine
