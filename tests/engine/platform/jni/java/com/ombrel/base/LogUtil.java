package com.ombrel.base;

import org.veru.sdkstandin.Timeline;

// The publisher's log: lines become the game's info lines.
public final class LogUtil {
    private LogUtil() {}

    public static void d(String msg) {
        Timeline.failIfAsked("d");
        Timeline.info(msg);
    }
}
