#pragma once

#include <memory>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    // Destroy was asked for; the object goes at the end of the frame.
    bool DestroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class GameObject;
    std::shared_ptr<LifeToken> life_;
    bool destroyPending_ = false;
};

}  // namespace engine
