#pragma once

#include "engine/object/Component.h"

// Kept in the scene for the push-message service; it has nothing to do here.
class FirebaseCloudMessageManager : public engine::Component {
    ENGINE_COMPONENT(FirebaseCloudMessageManager)
public:
    void Start() override {}
};
