/*
 * Queues asset loads and template copies as closures and runs them in a later frame's input phase.
 * The public loads wrap their work and callback in a request, and the frame hook drains the queue
 * from the front.
 */
#include "engine/assets/Assets.h"

#include "engine/Engine.h"
#include "engine/scene/Templates.h"

namespace engine {

Assets::Assets() {
    Engine::Current().AddFrameHook(FramePhase::Input, [this] { Deliver(); });
}

Assets& Assets::Current() {
    return Engine::Current().Global<Assets>();
}

void Assets::Enqueue(Ref<Component> owner, std::function<void()> complete) {
    bool owned = static_cast<bool>(owner);
    pending_.push_back(Request{Engine::Current().FrameCount(), owned, std::move(owner), std::move(complete)});
}

void Assets::Deliver() {
    // Requests are stamped with the frame that made them, so one made during this frame (even by a
    // callback below) waits for the next.
    long long frame = Engine::Current().FrameCount();
    // Stamps never fall towards the back, so the first request of this frame ends the loop.
    while (!pending_.empty() && pending_.front().frame < frame) {
        Request request = std::move(pending_.front());
        // Popped before it runs, as its callback may append to the queue.
        pending_.pop_front();
        // The flag tells a lost owner from none given.
        if (request.owned && !request.owner) continue;
        request.complete();
    }
}

void Assets::InstantiateAsync(const std::string& address, Ref<GameObject> parent,
                              std::function<void(GameObject*)> onDone, Ref<Component> owner) {
    bool parented = static_cast<bool>(parent);
    Current().Enqueue(std::move(owner), [address, parent, parented, onDone = std::move(onDone)] {
        if (parented && !parent) return;
        const GameObject* original = LoadTemplate(address);
        GameObject* copy = original ? Instantiate(*original, parent.Get()) : nullptr;
        if (onDone) onDone(copy);
    });
}

}  // namespace engine
