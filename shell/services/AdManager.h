#pragma once

#include <functional>

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "shell/common/ComponentSingleton.h"
#include "shell/sdk/AdSdk.h"

// The game's advertising policy over the publisher SDK: keeps an interstitial and a rewarded video
// loaded, shows them at the game's fixed points, sizes and shows the banner, and retries a failed
// load a minute later. Whether an advert is ready is always asked of the SDK.
class AdManager : public ComponentSingleton<AdManager> {
    ENGINE_COMPONENT(AdManager)
public:
    static constexpr const char* VIDEO_NAME = "v";
    static constexpr const char* INTERSTITIAL_NAME = "i";
    static constexpr const char* BANNER_NAME = "b";
    static constexpr float DelayLoadTime = 60;
    static constexpr const char* VideoNotReadyToast = "视频在准备中";

    // Keeps the manager across scene loads and starts loading both advert kinds.
    void Init();
    // Whether an advert of the kind is ready; when not, one more load is started.
    bool CheckInterstitial();
    bool CheckVideo();
    void LoadInterstitial(AdSdk::Listener listener);
    void LoadVideo(AdSdk::Listener listener);
    void ShowInterstitial();
    // Plays a rewarded video; callBack runs on the main thread when the SDK grants the reward, at
    // most once. With a requester, a reward that arrives after it is gone is dropped.
    void ShowVideo(std::function<void()> callBack, engine::Component* requester = nullptr);
    void LoadBanner();
    void ShowBanner();
    // Banner height in pixels for a screen: 80 design units on tall screens plus half the height
    // beyond the 720 x 1280 design, else 105 units.
    static int BannerHeight(float width, float height);

    // Each retries its kind after DelayLoadTime.
    void OnDelayLoadInterstitial();
    void OnDelayLoadVideo();
    void OnDelayLoadBanner();

private:
    engine::Routine DelayLoadInterstitial();
    engine::Routine DelayLoadVideo();
    engine::Routine DelayLoadBanner();
};
