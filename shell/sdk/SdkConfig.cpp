/*
 * Puts argument-less questions to a static Java configuration class and converts the replies.
 * Everything goes through Ask; the id getters add Text, which lets only a string reply through.
 */
#include "shell/sdk/SdkConfig.h"

#include "engine/platform/Platform.h"

namespace {
engine::CallResult Ask(const char* method) {
    // A fresh lookup each time: the title and the ranking client ask rarely.
    return engine::Platform::CallStatic(SdkConfig::ClassName, method);
}
std::optional<std::string> Text(const char* method) {
    engine::CallResult r = Ask(method);
    // A call can succeed and still carry another type, so both are tested before the string is
    // read. An empty string counts as an answer.
    if (!r.ok || !std::holds_alternative<std::string>(r.value)) return std::nullopt;
    return r.String();
}
}  // namespace

bool SdkConfig::IsShowMore() {
    return Ask("isShowMore").Bool();
}

bool SdkConfig::IsRy() {
    return Ask("isRy").Bool();
}

void SdkConfig::ClickMore() {
    Ask("clickMore");
}

std::optional<std::string> SdkConfig::GetUUID() {
    return Text("getUUID");
}

std::optional<std::string> SdkConfig::GetApp() {
    return Text("getApp");
}

std::optional<std::string> SdkConfig::GetChannel() {
    return Text("getChannel");
}
