#pragma once

#include <string>

#include "shell/common/Singleton.h"
#include "shell/sdk/AndroidClassHandle.h"

// Level analytics through the publisher's "com.ombrel.base.AnalyticsUtil". The level is a stage
// number in decimal: the stage id, or the rank level in rank mode. Without the class (or off
// Android) nothing is reported.
class AnalysisManager : public Singleton<AnalysisManager> {
public:
    static constexpr const char* ClassName = "com.ombrel.base.AnalyticsUtil";

    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level);
    void FailLevel(const std::string& level);
    void StartLevel(int level) { StartLevel(std::to_string(level)); }
    void FinishLevel(int level) { FinishLevel(std::to_string(level)); }
    void FailLevel(int level) { FailLevel(std::to_string(level)); }

private:
    void Report(const char* method, const std::string& level);
    AndroidClassHandle analyticsClass{ClassName};
};
