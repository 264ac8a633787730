package com.calvenor.sdk;

// The publisher's listener interface, callbacks in slot order.
public interface ISdkListener {
    void onInterstitialLoaded(String name);
    void onInterstitialLoadFailed(String name, String reason);
    void onInterstitialShow(String name);
    void onInterstitialClicked(String name);
    void onInterstitialClosed(String name);
    void onVideoAdLoaded(String name);
    void onVideoAdShow(String name);
    void onVideoAdFailed(String name, String reason);
    void onVideoAdClicked(String name);
    void onVideoAdComplete(String name);
    void onVideoAdClosed(String name);
    void onVideoAdReward(String name);
    void onSplashLoaded();
    void onSplashLoadFailed(String reason);
    void onSplashClicked(Object view, int type);
    void onSplashShow(Object view, int type);
    void onSplashSkip();
    void onSplashTimeOver();
    void onBannerLoaded(String name);
    void onBannerLoadFailed(String name, String reason);
    void onBannerShow(String name);
    void onBannerClicked(String name);
    void onBannerClosed(String name);
}
