#pragma once

#include <string>

// Whoever answers an item released over a tagged drop area: the scene's stage script, which says
// whether it used the item there. The bar lives in the shell and cannot name the stage scripts, so
// they implement this and the bar finds the first one in the loaded scenes.
class ItemSwipeTarget {
public:
    virtual ~ItemSwipeTarget() = default;
    virtual bool Swipe(int itemID, std::string dropObj) = 0;
};
