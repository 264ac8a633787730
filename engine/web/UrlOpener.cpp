/*
 * Checks a link's characters and scheme, then traces it and passes it to the plugged-in opener, if
 * there is one.
 */
#include "engine/web/UrlOpener.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string SchemeOf(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(other && !scheme.empty())) return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

}  // namespace

bool UrlOpener::OpenURL(const std::string& url) {
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) {
            Log::Error("url: refused a link holding blanks or control characters");
            return false;
        }
    }
    std::string scheme = SchemeOf(url);
    if (scheme != "https" && scheme != "http" && scheme != "market") {
        Log::Error(url.empty() ? std::string("url: refused an empty link")
                               : "url: refused a link with scheme \"" + scheme + "\"");
        return false;
    }
    // Traced before the opener runs. True means the link was accepted, not that it opened: a
    // failure in SystemOpener is only logged.
    Engine::Current().trace().Add("url", url);
    if (opener_) opener_(url);
    return true;
}

UrlOpener::Opener UrlOpener::SystemOpener() {
    return [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Error(std::string("url: the system could not open it: ") + SDL_GetError());
    };
}

}  // namespace engine
