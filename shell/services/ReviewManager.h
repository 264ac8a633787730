#pragma once

#include <string>

#include "engine/object/Component.h"

// The store-review button: opens the app's page in the Android store.
class ReviewManager : public engine::Component {
    ENGINE_COMPONENT(ReviewManager)
public:
    // The app's id in another platform's store; set in the scene, not used on Android.
    std::string appleId;

    void Request();
};
