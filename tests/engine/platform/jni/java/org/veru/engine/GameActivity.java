package org.veru.engine;

import org.veru.sdkstandin.Timeline;

// The app's activity as the engine's player keeps it: the banner's view and the back-key answer.
public final class GameActivity {
    public static GameActivity currentActivity;

    private final Object viewB = new Object() {
        @Override
        public String toString() {
            return "banner view";
        }
    };

    public Object getViewB() {
        return viewB;
    }

    public void onBackResult(boolean handled) {
        Timeline.backResult(handled);
    }

    public String getPackageName() {
        return "org.veru.game";
    }
}
