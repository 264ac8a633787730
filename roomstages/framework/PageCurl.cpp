/*
 * Folds pages one after another, each in its own coroutine, with turned_ as the index of the next
 * page to fold.
 */
#include "roomstages/framework/PageCurl.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

void PageCurl::Describe(engine::ClassBuilder<PageCurl>& c) {
    c.Field("pages", &PageCurl::pages)
        .Field("turnTime", &PageCurl::turnTime)
        .Field("onFlipEnd", &PageCurl::onFlipEnd)
        .Method("FlipRightPage", &PageCurl::FlipRightPage);
}
ENGINE_REGISTER(PageCurl, void, "PageCurl")

void PageCurl::FlipRightPage() {
    if (turned_ >= static_cast<int>(pages.size())) return;
    // The index moves on before the fold starts, so a call during a fold turns the following page.
    engine::Ref<engine::GameObject> page = pages[turned_++];
    StartCoroutine(Turn(page));
}

engine::Routine PageCurl::Turn(engine::Ref<engine::GameObject> page) {
    constexpr int kSteps = 12;
    float step = std::max(turnTime, 0.0f) / kSteps;
    for (int i = 1; i <= kSteps && page; ++i) {
        co_await engine::Wait(step);
        // With turnTime 0.6 a step lasts 0.05 seconds; the width is 0.5 after step 6 and 0 after
        // step 12.
        if (page) page->transform.localScale.x = 1.0f - static_cast<float>(i) / kSteps;
    }
    SetShown(page, false);
    // Runs even when the page was destroyed midway and the loop ended early.
    engine::InvokeAll(onFlipEnd);
}
