#pragma once

#include <string>

#include "engine/platform/JavaValue.h"

// A publisher class looked up by name and kept once found. While it is missing every use looks it
// up again, so a class that turns up later is picked up.
class AndroidClassHandle {
public:
    explicit AndroidClassHandle(std::string className) : className_(std::move(className)) {}

    // Empty off Android and while the class is missing; then `missingLine` (when given) goes to
    // the publisher's log.
    const engine::JavaClass& Get(const char* missingLine = nullptr);
    const std::string& className() const { return className_; }

private:
    std::string className_;
    engine::JavaClass cls_;
};
