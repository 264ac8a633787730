#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/PersistentCall.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tween.h"

// A page-turning view: its pages lie side by side and slide past a window one page wide. The
// shown position runs from the page it stood on to the current page in turnTime; only the pages
// within one page of the shown position are drawn, and only the current page takes taps.
class Book : public engine::Component {
    ENGINE_COMPONENT(Book)
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> pages;
    float pageWidth = 720;
    float turnTime = 0.3f;
    // Raised as soon as the current page changes, and when a turn has come to rest.
    engine::CallList onPageChanged;
    engine::CallList onPageTurned;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    // A new index restarts the turn from the position shown now and raises onPageChanged; the
    // same index changes nothing. An index outside the book is logged and ignored.
    void SetCurrentPage(int index);
    // Where the pages stand: the current page once a turn has ended, a fraction between pages
    // during one.
    float ShownPosition() const { return position_; }
    bool IsTurning() const { return turn_.IsActive(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Layout();
    void Turned();

    int currentPage_ = 0;
    float position_ = 0;
    engine::Tween turn_;
};
