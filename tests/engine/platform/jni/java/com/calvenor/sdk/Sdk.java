package com.calvenor.sdk;

import org.veru.sdkstandin.Timeline;

// The publisher's advertising SDK as the tests play it: every call is answered by the timeline.
public final class Sdk {
    private static final Sdk instance = new Sdk();

    private Sdk() {}

    public static Sdk get() {
        return Timeline.sdkObjectAvailable() ? instance : null;
    }

    public boolean isLoaded(String name) {
        Timeline.failIfAsked("isLoaded");
        return Timeline.isLoaded(name);
    }

    public void loadInterstitial(Object activity, String name, ISdkListener listener) {
        Timeline.failIfAsked("loadInterstitial");
        Timeline.load(Timeline.Kind.INTERSTITIAL, name, listener);
    }

    public void loadRewardedVideo(Object activity, String name, ISdkListener listener) {
        Timeline.failIfAsked("loadRewardedVideo");
        Timeline.load(Timeline.Kind.VIDEO, name, listener);
    }

    public void showInterstitial(String name) {
        Timeline.failIfAsked("showInterstitial");
        Timeline.showInterstitial(name);
    }

    public void showRewardedVideo(String name, ISdkListener listener) {
        Timeline.failIfAsked("showRewardedVideo");
        Timeline.showRewardedVideo(name, listener);
    }

    public void loadBanner(Object activity, String name, ISdkListener listener, Object view, int width, int height) {
        Timeline.failIfAsked("loadBanner");
        Timeline.loadBanner(activity, name, listener, view, width, height);
    }

    public void showBanner(String name, int position) {
        Timeline.failIfAsked("showBanner");
        Timeline.showBanner(name);
    }
}
