package com.ombrel.base;

import org.veru.sdkstandin.Timeline;

// Level analytics, traced as "analytics start|finish|fail LEVEL".
public final class AnalyticsUtil {
    private AnalyticsUtil() {}

    public static void startLevel(String level) {
        report("startLevel", "start", level);
    }

    public static void finishLevel(String level) {
        report("finishLevel", "finish", level);
    }

    public static void failLevel(String level) {
        report("failLevel", "fail", level);
    }

    private static void report(String method, String word, String level) {
        Timeline.failIfAsked(method);
        Timeline.trace("analytics", word + " " + level);
    }
}
