package org.veru.sdkstandin;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

// The app's class loader as the tests play it: a class can be taken away and given back, and
// every lookup by name is counted.
public final class HidingClassLoader extends ClassLoader {
    private final Set<String> hidden = new HashSet<>();
    private final Map<String, Integer> lookups = new HashMap<>();

    public HidingClassLoader() {
        super(ClassLoader.getSystemClassLoader());
    }

    public synchronized void setAvailable(String name, boolean available) {
        if (available) {
            hidden.remove(name);
        } else {
            hidden.add(name);
        }
    }

    public synchronized int lookups(String name) {
        return lookups.getOrDefault(name, 0);
    }

    public synchronized void resetCounts() {
        lookups.clear();
        hidden.clear();
    }

    @Override
    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        synchronized (this) {
            lookups.merge(name, 1, Integer::sum);
            if (hidden.contains(name)) throw new ClassNotFoundException(name);
        }
        return super.loadClass(name, resolve);
    }
}
