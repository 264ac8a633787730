#pragma once

#include <deque>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// Loads by address that complete in a later frame on the main thread, in the order they were asked
// for, at the start of the frame. A failed load completes with none. A request made with an owner
// is dropped, callback and all, when the owner is gone by then.
class Assets {
public:
    Assets();

    // T is Sprite or AudioClip.
    template <class T>
    static void LoadAssetAsync(const std::string& address, std::function<void(T)> onLoaded,
                               Ref<Component> owner = {});
    // A live copy of the template at that path under parent (none: the active scene's root);
    // the callback gets none when the template is absent. Dropped when the given parent is gone.
    static void InstantiateAsync(const std::string& address, Ref<GameObject> parent,
                                 std::function<void(GameObject*)> onDone, Ref<Component> owner = {});

    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Request {
        long long frame;
        bool owned;
        Ref<Component> owner;
        std::function<void()> complete;
    };
    static Assets& Current();
    void Enqueue(Ref<Component> owner, std::function<void()> complete);
    void Deliver();
    std::deque<Request> pending_;
};

template <class T>
void Assets::LoadAssetAsync(const std::string& address, std::function<void(T)> onLoaded,
                            Ref<Component> owner) {
    static_assert(std::is_same_v<T, Sprite> || std::is_same_v<T, AudioClip>,
                  "assets by address are sprites or clips");
    Current().Enqueue(std::move(owner), [address, onLoaded = std::move(onLoaded)] {
        T asset;
        if constexpr (std::is_same_v<T, Sprite>) {
            asset = Resources::LoadSprite(address);
        } else {
            asset = Resources::LoadAudioClip(address);
        }
        if (onLoaded) onLoaded(asset);
    });
}

}  // namespace engine
