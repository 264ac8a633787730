#include "shell/services/ReviewManager.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/web/UrlCodec.h"
#include "engine/web/UrlOpener.h"

void ReviewManager::Describe(engine::ClassBuilder<ReviewManager>& c) {
    c.Field("appleId", &ReviewManager::appleId);
    c.Method("Request", &ReviewManager::Request);
}
ENGINE_REGISTER(ReviewManager, void, "ReviewManager")

void ReviewManager::Request() {
    // The package id comes from the platform; escaping keeps anything odd in it inside the query.
    engine::Engine::Current().Global<engine::UrlOpener>().OpenURL(
        "market://details?id=" + engine::UrlCodec::Escape(engine::Platform::PackageName()));
}
