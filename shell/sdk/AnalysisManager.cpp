#include "shell/sdk/AnalysisManager.h"

#include "engine/platform/Platform.h"

void AnalysisManager::StartLevel(const std::string& level) {
    Report("startLevel", level);
}

void AnalysisManager::FinishLevel(const std::string& level) {
    Report("finishLevel", level);
}

void AnalysisManager::FailLevel(const std::string& level) {
    Report("failLevel", level);
}

void AnalysisManager::Report(const char* method, const std::string& level) {
    const engine::JavaClass& cls = analyticsClass.Get("Can't Find com.ombrel.base.AnalyticsUtil");
    // A failed report changes nothing of the game's state; there is nothing to undo.
    if (cls) engine::Platform::CallStatic(cls, method, {level});
}
