#include "shell/boot/PublisherConfig.h"

#include "engine/platform/Platform.h"

bool PublisherConfig::Flag(const std::string& name) {
    // A fresh class handle per question, as the configuration class may come and go.
    return engine::Platform::CallStatic(ClassName, name).Bool();
}

bool PublisherConfig::IsShowMore() {
    return Flag("isShowMore");
}

bool PublisherConfig::IsRy() {
    return Flag("isRy");
}

void PublisherConfig::ClickMore() {
    engine::Platform::CallStatic(ClassName, "clickMore");
}
