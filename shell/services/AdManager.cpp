/*
 * Passes the game's advert requests to AdSdk. The two Check methods both report readiness and
 * start a load when nothing is ready, so Init, the show methods and the delayed retries go through
 * them. The banner has no such check: LoadBanner asks the SDK for a load on every call.
 */
#include "shell/services/AdManager.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Screen.h"
#include "shell/hud/ToastManager.h"
#include "shell/services/CustomAdListener.h"

using CustomListener::CustomAdListener;

void AdManager::Describe(engine::ClassBuilder<AdManager>& c) {
    c.Method("Init", &AdManager::Init);
    c.Method("ShowInterstitial", &AdManager::ShowInterstitial);
    c.Method("LoadBanner", &AdManager::LoadBanner);
    c.Method("ShowBanner", &AdManager::ShowBanner);
}
ENGINE_REGISTER(AdManager, void, "AdManager")

void AdManager::Init() {
    engine::DontDestroyOnLoad(&gameObject());
    // Both results are ignored; the calls are made for the loads they start.
    CheckInterstitial();
    CheckVideo();
}

bool AdManager::CheckInterstitial() {
    if (AdSdk::Instance().IsLoaded(INTERSTITIAL_NAME)) return true;
    LoadInterstitial(std::make_shared<CustomAdListener>());
    return false;
}

bool AdManager::CheckVideo() {
    if (AdSdk::Instance().IsLoaded(VIDEO_NAME)) return true;
    // This listener carries no reward callback; ShowVideo supplies one for the showing itself. The
    // result is false even though a load was just requested, so callers have to ask again later.
    LoadVideo(std::make_shared<CustomAdListener>());
    return false;
}

void AdManager::LoadInterstitial(AdSdk::Listener listener) {
    AdSdk::Instance().LoadInterstitial(INTERSTITIAL_NAME, std::move(listener));
}

void AdManager::LoadVideo(AdSdk::Listener listener) {
    AdSdk::Instance().LoadRewardedVideo(VIDEO_NAME, std::move(listener));
}

void AdManager::ShowInterstitial() {
    // An interstitial that is not ready is skipped without a message, and the check has already
    // asked for the next one.
    if (CheckInterstitial()) AdSdk::Instance().ShowInterstitial(INTERSTITIAL_NAME);
}

void AdManager::ShowVideo(std::function<void()> callBack, engine::Component* requester) {
    // On this path callBack is dropped and never runs; the player has to tap again once a video is
    // loaded.
    if (!CheckVideo()) {
        ToastManager::ShowMsg(VideoNotReadyToast);
        return;
    }
    AdSdk::Instance().ShowRewardedVideo(VIDEO_NAME,
                                        std::make_shared<CustomAdListener>(std::move(callBack), requester));
}

int AdManager::BannerHeight(float width, float height) {
    float bannerHeight;
    // A 1080 x 2340 screen has ratio 2.17: designHeight is 1920, so the height is 120 + 210 = 330.
    // A 1080 x 1920 screen has ratio 1.78 and gets 157.5, cut to 157 by the cast.
    if (height / width > 1.8055556f) {
        // The design width times 1280 is an integer product, as the screen size is whole pixels.
        float designHeight = static_cast<float>(static_cast<int>(width) * 1280) / 720;
        bannerHeight = width / 720 * 80 + (height - designHeight) * 0.5f;
    } else {
        bannerHeight = width / 720 * 105;
    }
    return static_cast<int>(bannerHeight);
}

void AdManager::LoadBanner() {
    engine::Vector2 screen = engine::Engine::Current().Global<engine::Screen>().Size();
    AdSdk::Instance().LoadBanner(BANNER_NAME, static_cast<int>(screen.x), BannerHeight(screen.x, screen.y),
                                 std::make_shared<CustomAdListener>());
}

void AdManager::ShowBanner() {
    AdSdk::Instance().ShowBanner(BANNER_NAME);
}

void AdManager::OnDelayLoadInterstitial() {
    StartCoroutine(DelayLoadInterstitial());
}

void AdManager::OnDelayLoadVideo() {
    StartCoroutine(DelayLoadVideo());
}

void AdManager::OnDelayLoadBanner() {
    StartCoroutine(DelayLoadBanner());
}

engine::Routine AdManager::DelayLoadInterstitial() {
    // The wait suspends only this routine. Going through the check afterwards means no second load
    // starts if an advert became ready in the meantime.
    co_await engine::Wait(DelayLoadTime);
    CheckInterstitial();
}

engine::Routine AdManager::DelayLoadVideo() {
    co_await engine::Wait(DelayLoadTime);
    CheckVideo();
}

engine::Routine AdManager::DelayLoadBanner() {
    co_await engine::Wait(DelayLoadTime);
    // The retry reads the screen size again, so the banner fits the screen as it is after the
    // wait.
    LoadBanner();
}
