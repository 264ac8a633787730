#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;
using uitest::Recorder;
using uitest::Tapper;
using uitest::UiFixture;

namespace {

// An item icon as the game drags it: it follows the pointer, may stop taking pointer input while
// dragged, remembers the tag of the last drop area its trigger entered, and returns at the end.
class DragIcon : public Tapper,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public TriggerHandler2D {
    ENGINE_COMPONENT(DragIcon)
public:
    bool useGroup = false;
    bool ignoreAll = false;  // a worn icon: every handler returns at once
    bool refuse = false;
    std::string receivingObjTag;

    void OnBeginDrag(PointerEventData& d) override {
        if (refuse) {
            d.CancelDrag();
            return Note("Refused");
        }
        if (ignoreAll) return;
        start_ = transform().localPosition;
        if (useGroup) gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = false;
        Note("BeginDrag");
    }
    void OnDrag(PointerEventData& d) override {
        if (ignoreAll) return;
        gameObject().SetWorldPosition(ScreenToWorldPoint(d.position, 10));
    }
    void OnEndDrag(PointerEventData&) override {
        Note("EndDrag(" + receivingObjTag + ")");
        if (ignoreAll) return;
        transform().localPosition = start_;
        if (useGroup) gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = true;
    }
    void OnTriggerEnter2D(Collider2D& other) override { receivingObjTag = other.tag(); }
    void OnTriggerExit2D(Collider2D& other) override {
        if (other.tag() == receivingObjTag) receivingObjTag.clear();
    }

private:
    Vector3 start_;
};

void DragIcon::Describe(ClassBuilder<DragIcon>&) {}
ENGINE_REGISTER(DragIcon, Tapper, "UiTestDragIcon")

// A drop target that uses the icon up: hides it and destroys it.
class UsingDrop : public Tapper, public DropHandler {
    ENGINE_COMPONENT(UsingDrop)
public:
    void OnDrop(PointerEventData& d) override {
        Note("Drop");
        d.pointerDrag->SetActive(false);
        Destroy(d.pointerDrag.Get());
    }
};

void UsingDrop::Describe(ClassBuilder<UsingDrop>&) {}
ENGINE_REGISTER(UsingDrop, Tapper, "UiTestUsingDrop")

struct DragDropTest : UiFixture {
    GameObject* bar = nullptr;
    GameObject* target = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        target = Rect("target", canvas, {0, 300}, {200, 200});
        bar = Rect("bar", canvas, {0, -500}, {720, 150});
    }
    DragIcon* Icon(bool useGroup) {
        GameObject* g = Rect("icon", bar, {0, 0}, {120, 120});
        if (useGroup) g->AddComponent<CanvasGroup>();
        auto* icon = g->AddComponent<DragIcon>();
        icon->useGroup = useGroup;
        return icon;
    }
    void DragToTarget(DragIcon* icon) { Drag(ScreenPointOf(icon->gameObject()), ScreenPointOf(*target)); }
};

}  // namespace

TEST_F(DragDropTest, DropReachesEveryHandlerOfTheTargetBeforeEndDrag) {
    auto* zone = target->AddComponent<Recorder>();
    zone->label = "trapZone";
    auto* drop = target->AddComponent<Recorder>();
    drop->label = "dropController";
    DragIcon* icon = Icon(true);
    DragToTarget(icon);
    EXPECT_EQ(lines, (std::vector<std::string>{"icon.BeginDrag", "trapZone.Drop(icon)",
                                               "dropController.Drop(icon)", "icon.EndDrag()"}));
    EXPECT_EQ(icon->transform().localPosition, Vector3{});
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsOf(icon->gameObject()));
}

TEST_F(DragDropTest, IconThatKeepsTakingInputHidesTheTarget) {
    Record(target);
    DragToTarget(Icon(false));
    // The icon under the finger is what the release hits; it has no drop handler, nor has the bar.
    EXPECT_EQ(lines, (std::vector<std::string>{"icon.BeginDrag", "icon.EndDrag()"}));
}

TEST_F(DragDropTest, IconUsedUpInItsDropStillGetsItsEndDrag) {
    target->AddComponent<UsingDrop>();
    DragIcon* icon = Icon(true);
    Ref<GameObject> iconObject = &icon->gameObject();
    DragToTarget(icon);
    EXPECT_EQ(lines, (std::vector<std::string>{"icon.BeginDrag", "target.Drop", "icon.EndDrag()"}));
    EXPECT_FALSE(iconObject);
}

TEST_F(DragDropTest, RefusedDragGetsNoDropButIgnoredOneDoes) {
    Record(target);
    DragIcon* refused = Icon(true);
    refused->refuse = true;
    DragToTarget(refused);
    EXPECT_EQ(lines, std::vector<std::string>{"icon.Refused"});

    // A begin that returns without refusing: the drag goes on, as the platform does.
    lines.clear();
    refused->SetEnabled(false);
    DragIcon* worn = Icon(false);
    worn->ignoreAll = true;
    DragToTarget(worn);
    EXPECT_EQ(lines, (std::vector<std::string>{"target.Drop(icon)", "icon.EndDrag()"}));
}

TEST_F(DragDropTest, BarIconReleasedWithItsLastMoveSeesTheAreaEnteredLast) {
    // A larger phone: both canvases scale by 1.5, the icon follows the finger in screen pixels.
    engine.Global<Screen>().SetSize(1080, 1920);
    GameObject* hud = MakeCanvas(engine.scenes().Persistent(), "HUD", 10);
    GameObject* slot = Rect("slot", hud, {-200, -550}, {100, 100});
    slot->AddComponent<DragIcon>();
    auto* iconBox = slot->AddComponent<BoxCollider2D>();
    iconBox->size = {100, 100};
    iconBox->isTrigger = true;
    auto area = [&](const char* tag, Vector2 pos) {
        GameObject* g = CreateGameObject(tag, canvas);
        g->tag = tag;
        g->transform.localPosition = {pos.x, pos.y, 0};
        g->AddComponent<BoxCollider2D>()->size = {200, 200};
        g->GetComponent<BoxCollider2D>()->isTrigger = true;
        return g;
    };
    area("drop1", {0, 0});
    GameObject* drop2 = area("drop2", {150, 0});

    Vector2 from = ScreenPointOf(*slot);
    EXPECT_FLOAT_EQ(from.x, 540 - 300);
    Drag(from, ScreenPointOf(*drop2), 6, true);
    EXPECT_EQ(lines.back(), "slot.EndDrag(drop2)");

    // Into the overlap (drop2 entered last), then back over drop1 alone: drop2 was left again,
    // and drop1 was entered before it, so the icon holds no tag at the release.
    lines.clear();
    input.Press(from);
    engine.RunFrame();
    input.Move({540 + 112, 960});
    engine.RunFrame();
    input.Move({540 - 75, 960});
    input.Release({540 - 75, 960});
    engine.RunFrame();
    EXPECT_EQ(lines, (std::vector<std::string>{"slot.BeginDrag", "slot.EndDrag()"}));
}
