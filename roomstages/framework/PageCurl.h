#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/PersistentCall.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

// The picture book's page turn: the right-hand page folds over (its width closes to nothing over
// turnTime), the next page lies open beneath, and onFlipEnd runs when the fold has finished.
class PageCurl : public engine::Component {
    ENGINE_COMPONENT(PageCurl)
public:
    std::vector<engine::Ref<engine::GameObject>> pages;  // top page first
    float turnTime = 0.6f;
    engine::CallList onFlipEnd;

    // Turns the top page still showing; nothing when every page has been turned.
    void FlipRightPage();
    int TurnedPages() const { return turned_; }

private:
    engine::Routine Turn(engine::Ref<engine::GameObject> page);
    int turned_ = 0;
};
