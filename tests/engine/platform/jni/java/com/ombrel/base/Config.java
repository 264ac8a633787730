package com.ombrel.base;

import org.veru.sdkstandin.Timeline;

// The publisher's configuration. An unset flag throws, as a method the build lacks would fail.
public final class Config {
    private Config() {}

    public static boolean isShowMore() {
        return Timeline.flag("isShowMore");
    }

    public static boolean isRy() {
        return Timeline.flag("isRy");
    }

    public static void clickMore() {
        Timeline.failIfAsked("clickMore");
        Timeline.clickMore();
    }

    public static String getUUID() {
        Timeline.failIfAsked("getUUID");
        return Timeline.id("uuid");
    }

    public static String getApp() {
        Timeline.failIfAsked("getApp");
        return Timeline.id("app");
    }

    public static String getChannel() {
        Timeline.failIfAsked("getChannel");
        return Timeline.id("channel");
    }
}
