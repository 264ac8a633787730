package org.veru.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

// The Java side of a native listener: a java.lang.reflect.Proxy for the listener interface hands
// every call of an interface method to native code, which queues it for the game's main thread.
// The handler holds only a number; native code knows whether that listener still exists.
public final class NativeProxyHandler implements InvocationHandler {
    private final long bridge;
    private final long listener;

    private NativeProxyHandler(long bridge, long listener) {
        this.bridge = bridge;
        this.listener = listener;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        // The Object methods are answered here: collections the SDK keeps listeners in call them.
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals":
                    return proxy == args[0];
                case "hashCode":
                    return System.identityHashCode(proxy);
                default:
                    return "NativeProxy#" + listener;
            }
        }
        nativeCall(bridge, listener, method.getName(), args == null ? new Object[0] : args);
        return null;  // listener methods return nothing
    }

    private static native void nativeCall(long bridge, long listener, String method, Object[] args);
}
