/*
 * Turns pages by tweening one number, position_, towards the index of the current page and placing
 * every page from it. SetCurrentPage changes currentPage_ at once, starts the tween and raises
 * onPageChanged; each tween step runs Layout, and Turned settles on the exact index before raising
 * onPageTurned. Taps follow currentPage_ while placement follows position_, so the two disagree
 * during a turn.
 */
#include "shell/select/Book.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

void Book::Describe(engine::ClassBuilder<Book>& c) {
    c.Field("pages", &Book::pages)
        .Field("pageWidth", &Book::pageWidth)
        .Field("turnTime", &Book::turnTime)
        .Field("onPageChanged", &Book::onPageChanged)
        .Field("onPageTurned", &Book::onPageTurned);
    c.Method("SetCurrentPage", &Book::SetCurrentPage);
}
ENGINE_REGISTER(Book, void, "Book")

void Book::Awake() {
    // Each page gets a group so that the pages passing by during a turn take no taps.
    for (auto& page : pages)
        if (page && !page->GetComponent<engine::CanvasGroup>()) page->AddComponent<engine::CanvasGroup>();
    position_ = static_cast<float>(currentPage_);
    Layout();
}

void Book::OnDestroy() {
    turn_.Kill();
}

void Book::SetCurrentPage(int index) {
    if (index < 0 || index >= PageCount()) {
        engine::Log::Error("Book page " + std::to_string(index) + " is outside the book of " +
                           std::to_string(PageCount()) + " pages");
        return;
    }
    if (index == currentPage_) return;
    currentPage_ = index;
    // The running turn must stop first, or two tweens would write position_ together. position_
    // keeps its value: a turn stopped at 2.4 and sent to page 0 slides from 2.4 to 0.
    turn_.Kill();
    engine::Ref<Book> self(this);
    turn_ = engine::Tween::To([self] { return self ? self->position_ : 0.0f; },
                              [self](float v) {
                                  if (!self) return;
                                  self->position_ = v;
                                  self->Layout();
                              },
                              static_cast<float>(index), turnTime)
                .SetEase(engine::Ease::OutQuad)
                .SetTarget(this)
                .OnComplete([self] {
                    if (self) self->Turned();
                });
    // The page that will take taps is known at once, before the turn has moved anything.
    Layout();
    engine::InvokeAll(onPageChanged);
}

void Book::Turned() {
    position_ = static_cast<float>(currentPage_);
    Layout();
    engine::InvokeAll(onPageTurned);
}

void Book::Layout() {
    for (int i = 0; i < PageCount(); ++i) {
        engine::GameObject* page = pages[i].Get();
        if (!page) continue;
        float offset = static_cast<float>(i) - position_;
        page->transform.localPosition.x = offset * pageWidth;
        // At position 1.4 with width 720, page 1 stands at x -288 and page 2 at 432, both active;
        // page 3, with offset 1.6, is off. The current page stays active even when a long turn has
        // not yet brought it near.
        page->SetActive(i == currentPage_ || std::fabs(offset) < 1.0f);
        if (auto* group = page->GetComponent<engine::CanvasGroup>()) {
            group->blocksRaycasts = i == currentPage_;
            group->interactable = i == currentPage_;
        }
    }
}
