#pragma once

#include <string>

// Debug lines through the publisher's log on Android ("com.ombrel.base.LogUtil"), the ordinary log
// elsewhere. A missing class drops the line.
class LogUtil {
public:
    static constexpr const char* ClassName = "com.ombrel.base.LogUtil";
    static void Debug(const std::string& msg);
};
