/*
 * Keeps the ranking server's address and timeout in one object per engine, filled from a JSON
 * asset on first use. Load passes its values through the public setters, so trimming and the
 * minimum timeout apply to file and caller alike. A bad value is logged and leaves its default in
 * place.
 */
#include "shell/services/RankingSettings.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

RankingSettings& RankingSettings::Current() {
    auto& settings = engine::Engine::Current().Global<RankingSettings>();
    // Loading comes before the caller gets the object, so values set afterwards are not
    // overwritten by the file.
    if (!settings.loaded_) settings.Load();
    return settings;
}

void RankingSettings::SetBaseUrl(std::string baseUrl) {
    // A trailing slash would double the one every path starts with.
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    baseUrl_ = std::move(baseUrl);
}

bool RankingSettings::IsPlaceholder() {
    std::string_view host = baseUrl_;
    if (auto scheme = host.find("://"); scheme != host.npos) host.remove_prefix(scheme + 3);
    // Cuts port, path and query: "rank.example:80/v1" leaves "rank.example".
    host = host.substr(0, host.find_first_of("/:?#"));
    // The size test keeps the subtraction from wrapping on short hosts. "myexample" does not
    // match, as its last eight characters lack the dot.
    bool placeholder = host == "example" || (host.size() > 8 && host.substr(host.size() - 8) == ".example");
    if (placeholder && !placeholderLogged_) {
        placeholderLogged_ = true;
        engine::Log::Warning("Ranking server address " + baseUrl_ +
                             " is a placeholder; the ranking is offline");
    }
    return placeholder;
}

void RankingSettings::SetTimeout(std::chrono::milliseconds timeout) {
    // Zero would mean "the web layer's default", which is not what a caller asking for it meant.
    timeout_ = timeout.count() > 0 ? timeout : std::chrono::milliseconds(1);
}

void RankingSettings::Load() {
    // Set before reading, so a failed load is not repeated and logged on each Current call.
    loaded_ = true;
    auto doc = engine::Resources::LoadJson(Path);
    if (!doc) {
        engine::Log::Error(std::string("Ranking settings \"") + Path + "\" missing; the ranking is offline");
        return;
    }
    if (!doc->is_object()) {
        engine::Log::Error(std::string("Ranking settings \"") + Path +
                           "\" are not an object; the ranking is offline");
        return;
    }
    auto url = doc->find("baseUrl");
    if (url != doc->end() && url->is_string() && !url->get<std::string>().empty()) {
        SetBaseUrl(url->get<std::string>());
    } else {
        engine::Log::Error(std::string("Ranking settings \"") + Path +
                           "\": /baseUrl is not a text; the ranking is offline");
    }
    auto seconds = doc->find("timeoutSeconds");
    if (seconds == doc->end()) return;
    if (seconds->is_number() && std::isfinite(seconds->get<double>()) && seconds->get<double>() > 0 &&
        seconds->get<double>() <= 600) {
        // The cast drops fractions of a millisecond: 2.5 gives 2500, while 0.0004 gives 0, which
        // SetTimeout raises to 1.
        SetTimeout(std::chrono::milliseconds(static_cast<long long>(seconds->get<double>() * 1000)));
    } else {
        engine::Log::Error(std::string("Ranking settings \"") + Path +
                           "\": /timeoutSeconds is not a number of seconds from 0 to 600; " +
                           std::to_string(DefaultTimeout.count() / 1000) + " s used");
    }
}
