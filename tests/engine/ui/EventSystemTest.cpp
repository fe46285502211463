#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, PressDragReleaseOverOverlappingObjects) {
    Object* a = Box("A", nullptr, {100, 100, 200, 200});
    a->AddComponent<PointerRecorder>(&log);
    Object* b = Box("B", nullptr, {150, 150, 200, 200});  // drawn after A, so on top where they overlap
    auto* drag = b->AddComponent<DragRecorder>(&log);
    MouseDrag({200, 200}, {120, 120});
    EXPECT_EQ(All(), "B:enter B:down B:begin B:drag B:drag B:exit A:enter B:drag B:drag B:up B:end");
    EXPECT_EQ(drag->lastUnder, a);  // the drop sees what lies under the pointer
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheDensityScaledThreshold) {
    struct Case {
        float dpi;
        float move;
        bool drags;
    };
    const Case cases[] = {{0, 8, false}, {0, 12, true}, {320, 15, false}, {320, 25, true}};
    Object* b = Box("B", nullptr, {100, 100, 200, 200});
    b->AddComponent<DragRecorder>(&log);
    for (const Case& c : cases) {
        Screen::Set(1920, 1080, c.dpi);
        log.clear();
        MouseDrag({150, 150}, {150 + c.move, 150}, 1);
        const std::string expected = c.drags ? "down begin drag up end" : "down up click";
        std::string events = EventsOf("B");
        if (events.rfind("enter ", 0) == 0) events = events.substr(6);
        EXPECT_EQ(events, expected) << "dpi " << c.dpi << " move " << c.move;
    }
}

TEST_F(EventSystemTest, EnterAndExitKeepWorkingWhileSomethingIsDragged) {
    Object* card = Box("C", nullptr, {600, 100, 200, 200});
    card->AddComponent<PointerRecorder>(&log);
    Object* item = Box("D", nullptr, {100, 100, 100, 100});
    auto* drag = item->AddComponent<DragRecorder>(&log);
    Image* zone = item->GetComponent<Image>();
    // As the game's items do: the dragged thing stops catching the pointer so what lies under it shows.
    drag->onBegin = [zone](PointerEventData&) { zone->SetRaycastTarget(false); };
    drag->onDrag = [item](PointerEventData& d) {
        item->transform().SetPosition({d.position.x, d.position.y, 0});
    };
    drag->onEnd = [zone](PointerEventData&) { zone->SetRaycastTarget(true); };

    MouseDrag({150, 150}, {1100, 150}, 8);
    EXPECT_EQ(EventsOf("C"), "enter exit");
    const std::string d = EventsOf("D");
    // The pointer leaves the item before the item starts following it.
    EXPECT_EQ(d, "enter down exit begin drag drag drag drag drag drag drag drag up end");
    EXPECT_EQ(drag->lastUnder, nullptr);
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
    struct Case {
        const char* name;
        bool panelBlocks;
        bool innerGroupIgnoresParents;
        const char* clicked;
    };
    const Case cases[] = {
        {"panel lets through", false, false, "Back"},
        {"panel blocks", true, false, "Front"},
        {"inner group overrides the panel", false, true, "Front"},
    };
    Object* back = Box("Back", nullptr, {100, 100, 400, 400});
    back->AddComponent<PointerRecorder>(&log);
    Object* panel = Box("Panel", nullptr, {0, 0, 800, 800}, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    Object* front = Box("Front", panel, {100, 100, 400, 400});
    front->AddComponent<PointerRecorder>(&log);
    auto* inner = front->AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        group->SetBlocksRaycasts(c.panelBlocks);
        inner->SetIgnoreParentGroups(c.innerGroupIgnoresParents);
        log.clear();
        MouseDrag({300, 300}, {300, 300}, 0);
        EXPECT_NE(All().find(std::string(c.clicked) + ":click"), std::string::npos)
            << c.name << ": " << All();
        input.MoveMouse({1500, 1000});
        Frame();
    }
}

TEST_F(EventSystemTest, MasksClipHitsAndInactiveObjectsAreNeverHit) {
    Object* viewport = Box("View", nullptr, {100, 100, 200, 200}, false);
    viewport->AddComponent<RectMask>();
    Object* inside = Box("Inside", viewport, {0, 0, 600, 100});  // runs past the mask on the right
    RaycastResult hit;
    EXPECT_TRUE(EventSystem::Raycast({150, 150}, hit));
    EXPECT_EQ(hit.gameObject.Get(), inside);
    EXPECT_FALSE(EventSystem::Raycast({500, 150}, hit));  // outside the mask
    inside->SetActive(false);
    EXPECT_FALSE(EventSystem::Raycast({150, 150}, hit));
}

// A storage shelf: it takes the player's drag and hands it to an item it creates.
class Shelf : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::function<Object*()> spawn;
    Object* spawned = nullptr;
    void OnBeginDrag(PointerEventData& d) override {
        if (!spawned) spawned = spawn();
        ExecuteEvents::Execute(spawned, d, PointerEventKind::BeginDrag);
    }
    void OnDrag(PointerEventData& d) override { ExecuteEvents::Execute(spawned, d, PointerEventKind::Drag); }
    void OnEndDrag(PointerEventData& d) override {
        ExecuteEvents::Execute(spawned, d, PointerEventKind::EndDrag);
        spawned = nullptr;
    }
};

TEST_F(EventSystemTest, AForwardedDragReachesTheSpawnedItemToTheEnd) {
    Object* slot = Box("Slot", nullptr, {800, 100, 200, 200});
    Object* shelfObject = Box("Shelf", nullptr, {100, 100, 200, 200});
    auto* shelf = shelfObject->AddComponent<Shelf>();
    std::vector<DragRecorder*> items;
    shelf->spawn = [&] {
        Object* item = Box("Item", nullptr, {0, 0, 50, 50});
        auto* r = item->AddComponent<DragRecorder>(&log);
        Image* image = item->GetComponent<Image>();
        r->onBegin = [image](PointerEventData&) { image->SetRaycastTarget(false); };
        r->onDrag = [item](PointerEventData& d) {
            item->transform().SetPosition({d.position.x, d.position.y, 0});
        };
        items.push_back(r);
        return item;
    };
    MouseDrag({200, 200}, {900, 200});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(EventsOf("Item"), "begin drag drag drag drag end");
    EXPECT_EQ(items[0]->lastUnder, slot);
    MouseDrag({200, 200}, {500, 200});
    EXPECT_EQ(items.size(), 2u);  // the next drag from the shelf spawns a new item
}

TEST_F(EventSystemTest, TwoTouchesKeepTheirOwnPressAndDrag) {
    input.SetDevices(false, false, false, true);
    Object* item = Box("A", nullptr, {100, 100, 100, 100});
    item->AddComponent<DragRecorder>(&log);
    Object* button = Box("B", nullptr, {1000, 100, 100, 100});
    button->AddComponent<PointerRecorder>(&log);

    input.TouchDown(0, {150, 150});
    Frame();
    input.TouchDown(1, {1050, 150});
    Frame();
    input.TouchMove(0, {300, 300});
    Frame();
    input.TouchUp(1, {1050, 150});
    Frame();
    input.TouchMove(0, {350, 350});
    Frame();
    input.TouchUp(0, {350, 350});
    Frame();
    // A touch enters with its press and leaves after its release, the click coming before the exit.
    EXPECT_EQ(EventsOf("B"), "enter down up click exit");
    EXPECT_EQ(EventsOf("A"), "enter down exit begin drag drag up end");
}

TEST_F(EventSystemTest, ADestroyedPressTargetReadsAsNone) {
    Object* b = Box("B", nullptr, {100, 100, 100, 100});
    b->AddComponent<DragRecorder>(&log);
    input.MoveMouse({150, 150});
    Frame();
    input.PressMouse({150, 150});
    Frame();
    Object::Destroy(b);
    input.MoveMouse({180, 180});
    Frame();
    input.ReleaseMouse({180, 180});
    Frame();
    EXPECT_EQ(All(), "B:enter B:down");
    EXPECT_EQ(EventSystem::current()->GetPointerData(-1)->pointerPress.Get(), nullptr);
}

}  // namespace
}  // namespace engine
