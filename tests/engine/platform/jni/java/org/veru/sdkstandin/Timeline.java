package org.veru.sdkstandin;

import com.calvenor.sdk.ISdkListener;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.veru.engine.GameActivity;

// The publisher's side as the JNI tests play it, on a clock the test drives: an advert load is
// answered after a delay, an interstitial closes itself, a rewarded video stays up until reward,
// close or fail. The test calls advance() at the start of each frame; every callback then due
// is made from the SDK's own thread while the caller waits, so what it posts lands in that frame.
// The natives (trace, info, now) are bound by the test to the game's trace, log and clock.
public final class Timeline {
    public enum Kind { INTERSTITIAL, VIDEO, BANNER }

    private static final String[] LOADED = {"onInterstitialLoaded", "onVideoAdLoaded", "onBannerLoaded"};
    private static final String[] FAILED = {"onInterstitialLoadFailed", "onVideoAdFailed", "onBannerLoadFailed"};

    private interface Resolve {
        // Settles the SDK's state when due; says which callback to make (null: none).
        Object[] run();
    }

    private static final class Pending {
        final double due;
        final long seq;
        final ISdkListener listener;
        final Resolve resolve;

        Pending(double due, long seq, ISdkListener listener, Resolve resolve) {
            this.due = due;
            this.seq = seq;
            this.listener = listener;
            this.resolve = resolve;
        }
    }

    private static final class Placement {
        boolean loaded;
        ISdkListener listener;
    }

    private static final class Showing {
        final Kind kind;
        final String name;
        final ISdkListener listener;

        Showing(Kind kind, String name, ISdkListener listener) {
            this.kind = kind;
            this.name = name;
            this.listener = listener;
        }
    }

    private static boolean[] fill;
    private static double loadDelay, interstitialDuration;
    private static boolean sdkObject;
    private static Map<String, Boolean> flags;
    private static Map<String, String> ids;
    private static Set<String> failing;
    private static Map<String, Placement> placements;
    private static List<Pending> pending;
    private static long nextSeq;
    private static Showing showing;
    private static boolean bannerVisible, bannerHadView;
    private static int clickMore, backResult;
    private static SdkThread thread;

    static {
        reset();
    }

    private Timeline() {}

    public static native void trace(String kind, String details);

    public static native void info(String text);

    private static native double now();

    // --- set-up, by the test ---

    public static synchronized void reset() {
        fill = new boolean[] {true, true, true};
        loadDelay = 1;
        interstitialDuration = 1;
        sdkObject = true;
        flags = new HashMap<>();
        ids = new HashMap<>();
        ids.put("uuid", "test-device-0001");
        ids.put("app", "test-app");
        ids.put("channel", "test-channel");
        failing = new HashSet<>();
        placements = new HashMap<>();
        pending = new ArrayList<>();
        nextSeq = 0;
        showing = null;
        bannerVisible = false;
        bannerHadView = false;
        clickMore = 0;
        backResult = -1;
        GameActivity.currentActivity = new GameActivity();
        if (thread == null) {
            thread = new SdkThread();
            thread.start();
        }
    }

    public static synchronized void setFill(int kind, boolean filled) {
        fill[kind] = filled;
    }

    public static synchronized void setFlag(String name, boolean value) {
        flags.put(name, value);
    }

    public static synchronized void setSdkObjectAvailable(boolean available) {
        sdkObject = available;
    }

    // The named method throws until told otherwise.
    public static synchronized void setFailing(String method, boolean fails) {
        if (fails) {
            failing.add(method);
        } else {
            failing.remove(method);
        }
    }

    public static synchronized boolean reward() {
        if (!showingVideo()) return false;
        String name = showing.name;
        return endVideo(new Object[][] {{"onVideoAdComplete", name}, {"onVideoAdReward", name}, {"onVideoAdClosed", name}});
    }

    public static synchronized boolean close() {
        if (!showingVideo()) return false;
        return endVideo(new Object[][] {{"onVideoAdClosed", showing.name}});
    }

    public static synchronized boolean fail() {
        if (!showingVideo()) return false;
        return endVideo(new Object[][] {{"onVideoAdFailed", showing.name, "video failed while playing"}});
    }

    public static synchronized boolean bannerVisible() {
        return bannerVisible;
    }

    public static synchronized boolean bannerHadView() {
        return bannerHadView;
    }

    public static synchronized boolean showingAdvert() {
        return showing != null;
    }

    public static synchronized int clickMoreCount() {
        return clickMore;
    }

    // -1 none yet, else 0 or 1.
    public static synchronized int lastBackResult() {
        return backResult;
    }

    // Makes every callback due by now from the SDK thread, in order, and waits for them.
    public static void advance() {
        double time = now();
        List<Object[]> calls = new ArrayList<>();
        List<ISdkListener> listeners = new ArrayList<>();
        synchronized (Timeline.class) {
            while (!pending.isEmpty() && pending.get(0).due <= time + 1e-9) {
                Pending p = pending.remove(0);
                Object[] call = p.resolve.run();
                if (p.listener == null || call == null) continue;
                calls.add(call);
                listeners.add(p.listener);
            }
        }
        if (!calls.isEmpty()) thread.deliver(calls, listeners);
    }

    // --- what the SDK classes ask ---

    public static synchronized void failIfAsked(String method) {
        if (failing.contains(method)) throw new IllegalStateException(method + " failed in the stand-in");
    }

    public static synchronized boolean sdkObjectAvailable() {
        return sdkObject;
    }

    public static synchronized boolean flag(String name) {
        failIfAsked(name);
        Boolean value = flags.get(name);
        if (value == null) throw new IllegalStateException(name + " is not set");
        return value;
    }

    public static synchronized String id(String name) {
        return ids.get(name);
    }

    public static synchronized void clickMore() {
        ++clickMore;
    }

    public static synchronized void backResult(boolean handled) {
        backResult = handled ? 1 : 0;
    }

    public static synchronized boolean isLoaded(String name) {
        Placement p = placements.get(name);
        return p != null && p.loaded;
    }

    public static synchronized void load(Kind kind, String name, ISdkListener listener) {
        trace("ad", name + " load");
        schedule(loadDelay, listener, () -> {
            int k = kind.ordinal();
            if (!fill[k]) return new Object[] {FAILED[k], name, "no fill"};
            Placement p = placement(name);
            p.loaded = true;
            p.listener = listener;
            return new Object[] {LOADED[k], name};
        });
    }

    public static synchronized void loadBanner(Object activity, String name, ISdkListener listener, Object view,
                                               int width, int height) {
        bannerHadView = activity == GameActivity.currentActivity && view != null
                && view == GameActivity.currentActivity.getViewB();
        load(Kind.BANNER, name, listener);
    }

    public static synchronized void showInterstitial(String name) {
        trace("ad", name + " show");
        Placement p = placement(name);
        if (!p.loaded || showing != null) return;
        p.loaded = false;
        ISdkListener listener = p.listener;
        showing = new Showing(Kind.INTERSTITIAL, name, listener);
        schedule(0, listener, () -> new Object[] {"onInterstitialShow", name});
        schedule(interstitialDuration, listener, () -> {
            if (showing != null && showing.kind == Kind.INTERSTITIAL) showing = null;
            return new Object[] {"onInterstitialClosed", name};
        });
    }

    public static synchronized void showRewardedVideo(String name, ISdkListener listener) {
        trace("ad", name + " show");
        Placement p = placement(name);
        if (!p.loaded || showing != null) {
            schedule(0, listener, () -> new Object[] {"onVideoAdFailed", name, "no video ready"});
            return;
        }
        p.loaded = false;
        showing = new Showing(Kind.VIDEO, name, listener);
        schedule(0, listener, () -> new Object[] {"onVideoAdShow", name});
    }

    public static synchronized void showBanner(String name) {
        trace("ad", name + " show");
        Placement p = placement(name);
        if (!p.loaded) return;
        bannerVisible = true;
        schedule(0, p.listener, () -> new Object[] {"onBannerShow", name});
    }

    // --- inside ---

    private static Placement placement(String name) {
        return placements.computeIfAbsent(name, n -> new Placement());
    }

    private static boolean showingVideo() {
        return showing != null && showing.kind == Kind.VIDEO;
    }

    private static boolean endVideo(Object[][] callbacks) {
        ISdkListener listener = showing.listener;
        showing = null;
        for (Object[] c : callbacks) schedule(0, listener, () -> c);
        return true;
    }

    private static void schedule(double delay, ISdkListener listener, Resolve resolve) {
        double due = now() + delay;
        int at = 0;
        while (at < pending.size() && pending.get(at).due <= due) ++at;
        pending.add(at, new Pending(due, nextSeq++, listener, resolve));
    }

    private static void call(ISdkListener l, Object[] c) {
        String name = c.length > 1 ? (String) c[1] : null;
        String reason = c.length > 2 ? (String) c[2] : null;
        switch ((String) c[0]) {
            case "onInterstitialLoaded": l.onInterstitialLoaded(name); break;
            case "onInterstitialLoadFailed": l.onInterstitialLoadFailed(name, reason); break;
            case "onInterstitialShow": l.onInterstitialShow(name); break;
            case "onInterstitialClosed": l.onInterstitialClosed(name); break;
            case "onVideoAdLoaded": l.onVideoAdLoaded(name); break;
            case "onVideoAdShow": l.onVideoAdShow(name); break;
            case "onVideoAdFailed": l.onVideoAdFailed(name, reason); break;
            case "onVideoAdComplete": l.onVideoAdComplete(name); break;
            case "onVideoAdReward": l.onVideoAdReward(name); break;
            case "onVideoAdClosed": l.onVideoAdClosed(name); break;
            case "onBannerLoaded": l.onBannerLoaded(name); break;
            case "onBannerLoadFailed": l.onBannerLoadFailed(name, reason); break;
            case "onBannerShow": l.onBannerShow(name); break;
            default: throw new IllegalArgumentException((String) c[0]);
        }
    }

    // The SDK's own thread: runs one batch of callbacks at a time while the test's thread waits.
    private static final class SdkThread extends Thread {
        private List<Object[]> calls;
        private List<ISdkListener> listeners;

        SdkThread() {
            super("sdk-callbacks");
            setDaemon(true);
        }

        synchronized void deliver(List<Object[]> batchCalls, List<ISdkListener> batchListeners) {
            calls = batchCalls;
            listeners = batchListeners;
            notifyAll();
            while (calls != null) {
                try {
                    wait();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
            }
        }

        @Override
        public synchronized void run() {
            for (;;) {
                while (calls == null) {
                    try {
                        wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                }
                for (int i = 0; i < calls.size(); ++i) call(listeners.get(i), calls.get(i));
                calls = null;
                listeners = null;
                notifyAll();
            }
        }
    }
}
