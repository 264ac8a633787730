/*
 * Checks a book of turning pages: which page is current, which pages show and take taps, and when
 * the two events fire. SmallBook builds a book of four pages and binds its events to a
 * BookListener. The tests then call SetCurrentPage, run frames and follow ShownPosition, which
 * passes through fractions between two page indices while a turn runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/select/Book.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

// Counts the book's two events, as a scene binding would receive them.
class BookListener : public engine::Component {
    ENGINE_COMPONENT(BookListener)
public:
    int changed = 0;
    int turned = 0;
    // The position is read inside the event, which shows whether the pages had already jumped when
    // listeners were told.
    std::vector<float> positionsAtChange;
    engine::Ref<Book> book;
    void Changed() {
        ++changed;
        positionsAtChange.push_back(book->ShownPosition());
    }
    void Turned() { ++turned; }
};

// A book of four pages, each with a button-sized child.
struct SmallBook {
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    Book* book = nullptr;
    BookListener* listener = nullptr;
    std::vector<engine::GameObject*> pages;

    SmallBook() {
        engine.SetTargetFrameRate(45);
        engine.scenes().CreateEmpty("BookTest", engine::LoadSceneMode::Single);
        engine::GameObject* listenerObject = engine::CreateGameObject("Listener");
        listener = listenerObject->AddComponent<BookListener>();
        engine::GameObject* root = engine::CreateGameObject("Book");
        // Kept inactive until its pages and events are in place, so that it does not start up as
        // an empty book.
        root->SetActive(false);
        book = root->AddComponent<Book>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* page = engine::CreateGameObject("Page" + std::to_string(i + 1), root);
            engine::CreateGameObject("Cell", page);
            pages.push_back(page);
            book->pages.emplace_back(page);
        }
        // Events are bound by object and method name, so these strings must match the names
        // registered in BookListener::Describe.
        book->onPageChanged.push_back({listenerObject, "Changed", {}});
        book->onPageTurned.push_back({listenerObject, "Turned", {}});
        listener->book = book;
        root->SetActive(true);
        engine.RunFrame();
    }
    // One digit per page in order, 1 for active: "1100" means the first two pages show.
    std::string Shown() const {
        std::string out;
        for (auto* page : pages) out += page->activeSelf() ? '1' : '0';
        return out;
    }
    bool TakesTaps(int page) const {
        // Asks about the child rather than the page itself, because the page's setting has to
        // reach the buttons on it.
        return engine::CanvasGroup::BlocksRaycastsOf(*pages[page]->GetChild(0));
    }
};

}  // namespace

void BookListener::Describe(engine::ClassBuilder<BookListener>& c) {
    c.Method("Changed", &BookListener::Changed).Method("Turned", &BookListener::Turned);
}
ENGINE_REGISTER(BookListener, void, "BookListener")

TEST(BookTest, ANewPageIsCurrentAtOnceTurnsIntoViewAndOnlyItTakesTaps) {
    SmallBook b;
    EXPECT_EQ(b.Shown(), "1000");
    EXPECT_TRUE(b.TakesTaps(0));

    b.book->SetCurrentPage(1);
    EXPECT_EQ(b.book->CurrentPage(), 1);
    EXPECT_EQ(b.listener->changed, 1);
    EXPECT_EQ(b.Shown(), "1100") << "both pages show while the turn runs";
    EXPECT_FALSE(b.TakesTaps(0));
    EXPECT_TRUE(b.TakesTaps(1));

    b.engine.RunFor(b.book->turnTime / 2);
    EXPECT_GT(b.book->ShownPosition(), 0.0f);
    EXPECT_LT(b.book->ShownPosition(), 1.0f);
    EXPECT_EQ(b.listener->turned, 0);
    // Together with the half above this makes one and a half turn times, which leaves room for
    // rounding to whole frames.
    b.engine.RunFor(b.book->turnTime);
    EXPECT_FLOAT_EQ(b.book->ShownPosition(), 1.0f);
    EXPECT_EQ(b.Shown(), "0100");
    EXPECT_FLOAT_EQ(b.pages[1]->transform.localPosition.x, 0.0f);
    // A page rests at its distance from the current one in page widths: (0 - 1) * pageWidth for
    // the first page.
    EXPECT_FLOAT_EQ(b.pages[0]->transform.localPosition.x, -b.book->pageWidth);
    EXPECT_EQ(b.listener->turned, 1);

    // The same page again changes nothing; a page outside the book is refused.
    b.book->SetCurrentPage(1);
    // Valid indices run from 0 to 3. The two outside them log one error each, while repeating page
    // 1 logs none, hence the count of 2.
    b.book->SetCurrentPage(4);
    b.book->SetCurrentPage(-1);
    EXPECT_EQ(b.book->CurrentPage(), 1);
    EXPECT_EQ(b.listener->changed, 1);
    EXPECT_EQ(LoggedErrors(b.engine).size(), 2u);
}

TEST(BookTest, ATurnStartedDuringAnotherGoesOnFromWhereThePagesStand) {
    SmallBook b;
    b.book->SetCurrentPage(2);
    b.engine.RunFor(b.book->turnTime / 2);
    // Somewhere between 0 and 2, as the turn skips over page 1.
    float midway = b.book->ShownPosition();
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 2.0f);

    b.book->SetCurrentPage(0);
    // The change event fires with the pages still where the first turn left them; a jump to either
    // end would show here.
    EXPECT_FLOAT_EQ(b.listener->positionsAtChange.back(), midway);
    float last = midway;
    while (b.book->IsTurning()) {
        b.engine.RunFrame();
        // Going back to page 0 the position may only fall; "less or equal" allows a frame without
        // movement.
        EXPECT_LE(b.book->ShownPosition(), last) << "no jump back to the abandoned page";
        last = b.book->ShownPosition();
    }
    EXPECT_FLOAT_EQ(b.book->ShownPosition(), 0.0f);
    EXPECT_EQ(b.Shown(), "1000");
    // Both requests count as changes at once, but only the second turn gets to its end.
    EXPECT_EQ(b.listener->changed, 2);
    EXPECT_EQ(b.listener->turned, 1) << "the abandoned turn never ends";
}
