// The shared drag protocol through the real pointer path: the event system turns injected mouse and touch
// input into drags on the shelf and the cups.
#include <gtest/gtest.h>

#include <functional>

#include "../TableFixture.h"

namespace game {
namespace {

using engine::Vector2;
using testing::TableFixture;

// Feeds mouse and touch input to the table and checks that one drag at a time holds the lock and
// that every tested drop leads to the right place. A drag lifts a cup off a slot or takes one from
// the shelf, and its release sends the cup to a slot, to the customer or back to the pool. Passing
// false to MouseDrag keeps the button down, so a test can look at the drag before calling Release.
// Flights and shakes need frames, so most tests step time before they check where a cup ended.
class DragTest : public TableFixture {};

// ---- the single drag lock

struct LockCase {
    // Becomes part of the generated test's name, so it may hold only characters that are valid
    // there and must be unique in the table.
    const char* name;
    // Ends the drag of the cup that was lifted off slot A and now hangs over kNowhere.
    std::function<void(DragTest&, Zimbrel&)> end;
};

class DragLockTable : public DragTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(DragLockTable, IsFreeAgainAfterTheDragEnds) {
    Zimbrel* cup = CupOnSlotA();
    ASSERT_NE(cup, nullptr);
    MouseDrag(kSlotA, kNowhere, false);
    // Proves that the lock was really taken. Without this the final check would also pass if no
    // drag had begun.
    ASSERT_TRUE(table->IsDragging(cup->gameObject()));
    GetParam().end(*this, *cup);
    // No Seconds call comes before this, so the lock must not wait for a refused cup's flight
    // home.
    EXPECT_TRUE(table->IsDragLockFree());
}

// The first three cases release the button. The last two do not, so destroying or resetting the
// item must free the lock by itself.
INSTANTIATE_TEST_SUITE_P(
    EveryPath, DragLockTable,
    ::testing::Values(
        LockCase{"AcceptedDrop", [](DragTest& t, Zimbrel&) { t.Release(TableFixture::kSlotB); }},
        LockCase{"RefusedDrop", [](DragTest& t, Zimbrel&) { t.Release(TableFixture::kHandleOnly); }},
        LockCase{"CancelledDrag",
                 [](DragTest& t, Zimbrel& cup) {
                     // The cup is switched off while it hangs on the pointer, so the release comes
                     // when the dragged object is already inactive.
                     cup.gameObject().SetActive(false);
                     t.Release(TableFixture::kNowhere);
                 }},
        LockCase{"ItemDestroyed",
                 [](DragTest& t, Zimbrel& cup) {
                     engine::Object::Destroy(&cup.gameObject());
                     // Gives the engine a frame to carry out the destruction.
                     t.headless.Step();
                 }},
        LockCase{"ItemReset", [](DragTest&, Zimbrel& cup) { cup.ResetState(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, ASecondDragWhileOneRunsIsIgnoredFromStartToEnd) {
    Zimbrel* first = CupOnSlotA();
    MouseDrag(kShelf, kSlotB);
    Seconds(0.3f);
    auto cups = engine::Object::FindObjectsOfType<Zimbrel>(false);
    ASSERT_EQ(cups.size(), 2u);
    // The search promises no order, so the second cup is picked by ruling out the first.
    Zimbrel* second = cups[0] == first ? cups[1] : cups[0];

    // A finger lifts the first cup; the mouse then tries to drag the second one onto slot A's place.
    input.TouchDown(1, kSlotA);
    // Press and movement go into separate frames, so the event system sees a press first and then
    // a drag.
    headless.Step();
    input.TouchMove(1, kNowhere);
    headless.Step(2);
    ASSERT_TRUE(table->IsDragging(first->gameObject()));
    // A whole mouse drag, from press to release, while the finger still holds the first cup.
    MouseDrag(kSlotB, kHandleOnly);
    Seconds(0.6f);
    EXPECT_EQ(second->CurrentSlot(), slotB) << "its drag was ignored, so it never left its slot";
    // The end of an ignored drag must not free a lock that belongs to another drag.
    EXPECT_TRUE(table->IsDragging(first->gameObject()));
    input.TouchUp(1, kNowhere);
    headless.Step();
    EXPECT_TRUE(table->IsDragLockFree());
}

// ---- the spawner

TEST_F(DragTest, AShelfDragUnderAHeldLockSpawnsNothing) {
    Zimbrel* cup = CupOnSlotA();
    MouseDrag(kSlotA, kNowhere, false);  // the mouse holds the lock
    input.TouchDown(2, kShelf);
    headless.Step();
    input.TouchMove(2, kSlotB);
    // Enough frames for the finger's drag to begin, had the lock been free.
    headless.Step(3);
    input.TouchUp(2, kSlotB);
    headless.Step();
    EXPECT_EQ(ActiveCups(), 1u) << "no stray cup under the second finger";
    // A cup can be hidden and still be registered with the game, so the item list is checked
    // besides the active cups.
    EXPECT_EQ(game->Items().size(), 1u);
    EXPECT_TRUE(table->IsDragging(cup->gameObject())) << "the second finger's end did not end the mouse drag";
    // The mouse drag must still work to its end after the finger's attempt, and the cup lands
    // where the mouse lets go.
    Release(kSlotB);
    EXPECT_EQ(cup->CurrentSlot(), slotB);
}

TEST_F(DragTest, EachShelfDragTakesAFreshCupAndTheFirstStays) {
    Zimbrel* first = CupOnSlotA();
    MouseDrag(kShelf, kSlotB);
    Seconds(0.3f);
    EXPECT_EQ(ActiveCups(), 2u);
    EXPECT_EQ(first->CurrentSlot(), slotA);
    EXPECT_EQ(game->Items().size(), 2u);
    // The first cup still knows the shelf as its storage place after it has moved to a slot and
    // another cup was taken.
    EXPECT_EQ(first->storageSlotTransform.Get(), &shelf->gameObject());
}

// ---- where a drop leads

struct ReturnCase {
    const char* name;
    bool fromShelf;     // dragged straight from the shelf, else lifted off slot A
    bool withContents;  // sugar in the cup first
    Vector2 dropAt;
    // Chosen close to what the case needs: 0.02 s gives (int)(0.02 * 60) = 1 frame and so proves
    // an immediate result, while 0.6 s gives 36 frames for a flight back.
    float wait;                     // seconds after the drop
    bool pooled;                    // back in the pool
    // A pointer to member, because the table is built before any fixture exists. The test applies
    // it to its own fixture with this->*.
    ItemSlot* TableFixture::*slot;  // where it ends (when not pooled)
    ItemLocation location;
    bool shaken;
};

class ReturnModeTable : public DragTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnModeTable, EndsAtTheRightPlace) {
    const ReturnCase c = GetParam();
    Zimbrel* cup = nullptr;
    if (c.fromShelf) {
        // The drag stays open, so the release below is a separate step and the shake is watched
        // from there on.
        MouseDrag(kShelf, c.dropAt, false);
        cup = OnlyCup();
    } else {
        cup = CupOnSlotA();
        if (c.withContents) cup->AddIngredient(Ingredient::Sugar);
        MouseDrag(kSlotA, c.dropAt, false);
    }
    ASSERT_NE(cup, nullptr);
    Release(c.dropAt);
    bool shaken = false;  // the rejection shake shows as the body's reddish tint
    for (int frame = 0; frame < static_cast<int>(c.wait * 60); ++frame) {
        headless.Step();
        // An untinted body has green at about 1, so less than 0.99 means the shake was seen. A
        // pooled cup is inactive and is not sampled.
        if (cup->gameObject().activeInHierarchy() && cup->zimbrelBody->color().g < 0.99f) shaken = true;
    }
    if (c.pooled) {
        EXPECT_FALSE(cup->gameObject().activeInHierarchy());
        EXPECT_EQ(game->Items().size(), 0u);
        // The pooled cup is kept and not destroyed, which is why the test can still read its
        // fields through the old pointer.
        EXPECT_EQ(pool->IdleCount(cupPrefab), 1u);
        EXPECT_EQ(cup->itemLocation, ItemLocation::InStorage);
        EXPECT_EQ(cup->CurrentSlot(), nullptr);
    } else {
        // Cases that end in the pool pass nullptr here, so this must stay in the branch for cups
        // that end on a slot.
        ItemSlot* expected = this->*c.slot;
        EXPECT_TRUE(cup->gameObject().activeInHierarchy());
        EXPECT_EQ(cup->CurrentSlot(), expected);
        // Slot and cup point at each other and the cup is the slot's child. All three links must
        // agree after a return.
        EXPECT_EQ(expected->CurrentItem(), cup);
        EXPECT_EQ(cup->gameObject().parent(), &expected->gameObject());
        EXPECT_EQ(cup->itemLocation, c.location);
        // The cup has to receive pointer hits again, or it could not be dragged a second time.
        EXPECT_TRUE(cup->dragZoneImage->raycastTarget());
    }
    EXPECT_EQ(shaken, c.shaken);
}

// A refusing slot sends the cup back without a shake, but the shelf shakes back a filled one.
// Drops at the customers that fail for a cup from a slot get 1 s, since the cup first shakes and
// drops down before it is home.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, ReturnModeTable,
    ::testing::Values(ReturnCase{"OnASlotItStays", false, false, TableFixture::kSlotB, 0.3f, false,
                                 &TableFixture::slotB, ItemLocation::InPreparationSlot, false},
                      ReturnCase{"OnNothingBackToItsSlot", false, false, TableFixture::kNowhere, 0.6f, false,
                                 &TableFixture::slotA, ItemLocation::InPreparationSlot, false},
                      ReturnCase{"RefusedBySlotBackWithoutShake", false, false, TableFixture::kHandleOnly,
                                 0.6f, false, &TableFixture::slotA, ItemLocation::InPreparationSlot, false},
                      ReturnCase{"FilledOnTheShelfShakenBack", false, true, TableFixture::kShelf, 0.8f, false,
                                 &TableFixture::slotA, ItemLocation::InPreparationSlot, true},
                      ReturnCase{"EmptyOnTheShelfPooledAtOnce", false, false, TableFixture::kShelf, 0.02f,
                                 true, nullptr, ItemLocation::InStorage, false},
                      ReturnCase{"WashedPooled", false, true, TableFixture::kWashing, 0.02f, true, nullptr,
                                 ItemLocation::InStorage, false},
                      ReturnCase{"FromTheShelfOnNothingShakenIntoThePool", true, false,
                                 TableFixture::kNowhere, 0.6f, true, nullptr, ItemLocation::InStorage, true},
                      ReturnCase{"FilledOnACustomerServedAndPooled", false, true, TableFixture::kCustomer,
                                 0.02f, true, nullptr, ItemLocation::InStorage, false},
                      ReturnCase{"FilledOnACustomerWhoCannotBeServedShakenDownAndBack", false, true,
                                 TableFixture::kLeavingCustomer, 1.0f, false, &TableFixture::slotA,
                                 ItemLocation::InPreparationSlot, true},
                      ReturnCase{"FilledOnAServingPlaceWithoutCustomerShakenDownAndBack", false, true,
                                 TableFixture::kNoCustomer, 1.0f, false, &TableFixture::slotA,
                                 ItemLocation::InPreparationSlot, true},
                      ReturnCase{"EmptyOnACustomerShakenDownAndBack", false, false, TableFixture::kCustomer,
                                 1.0f, false, &TableFixture::slotA, ItemLocation::InPreparationSlot, true},
                      ReturnCase{"FromTheShelfOnACustomerShakenIntoThePool", true, false,
                                 TableFixture::kCustomer, 0.6f, true, nullptr, ItemLocation::InStorage,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, AServedCupHandsItsLogToTheCustomerAndTakesAFreshOne) {
    Zimbrel* cup = CupOnSlotA();
    cup->AddIngredient(Ingredient::Sugar);
    // The button stays down, so the order cards can be checked while the cup is still being
    // dragged.
    MouseDrag(kSlotA, kCustomer, false);
    EXPECT_EQ(counter.shown, 1) << "a filled cup brings the order cards out";
    Release(kCustomer);
    EXPECT_EQ(counter.hidden, 1);
    EXPECT_EQ(customer->served, 1);
    EXPECT_EQ(customer->cardsServed, 1);
    // The log must survive in the customer's hands although the cup itself goes back to the pool
    // for reuse.
    EXPECT_TRUE(customer->lastServed.Exists(Step::AddIngredient)) << "the customer keeps the served log";
    EXPECT_EQ(cup->preparationSteps.GetStepEvents().size(), 1u);
    EXPECT_TRUE(game->isDecreasingSatisfactionPaused());
    EXPECT_TRUE(slotA->IsEmpty());
    EXPECT_TRUE(headless.log().Contains(engine::LogLevel::Info, "Serving to: Customer"));
}

TEST_F(DragTest, AnEmptyCupBringsNoOrderCardsOut) {
    CupOnSlotA();
    MouseDrag(kSlotA, kCustomer);
    EXPECT_EQ(counter.shown, 0);
    // Cards that did not come out are not hidden either, so the two counts stay paired.
    EXPECT_EQ(counter.hidden, 0);
    EXPECT_EQ(customer->served, 0);
}

TEST_F(DragTest, ShakenIntoThePoolOnlyAfterItsFlight) {
    MouseDrag(kShelf, kNowhere);
    // Taken while the cup is still in flight; after the flight it is inactive.
    Zimbrel* cup = OnlyCup();
    ASSERT_NE(cup, nullptr);
    Seconds(0.5f);
    EXPECT_TRUE(cup->gameObject().activeInHierarchy()) << "still flying back at 0.5 s";
    // The two checks, at 0.50 s and 0.56 s, enclose the moment of pooling at 0.54 s.
    Seconds(0.06f);
    EXPECT_FALSE(cup->gameObject().activeInHierarchy()) << "pooled 0.54 s after the drop";
}

TEST_F(DragTest, ADragDuringTheFlightBackFinishesTheReturnFirst) {
    Zimbrel* cup = CupOnSlotA();
    MouseDrag(kSlotA, kNowhere);  // flies back to slot A for 0.5 s
    Seconds(0.1f);
    ASSERT_TRUE(cup->IsReturning());
    // A pointer that was already on its way hands the cup a begin-drag now.
    engine::PointerEventData data;
    data.position = kNowhere;
    // Called directly and not through the pointer, so the drag begins in the middle of the flight.
    // The cup must complete its return at once before it starts the new drag.
    cup->OnBeginDrag(data);
    EXPECT_FALSE(cup->IsReturning());
    EXPECT_TRUE(table->IsDragging(cup->gameObject()));
    EXPECT_EQ(cup->SlotBeforeDrag(), slotA) << "the return had re-entered the slot before this drag began";
    cup->OnEndDrag(data);
    // The second drag also ends over nothing, so the cup needs another 0.5 s flight to be home.
    Seconds(0.6f);
    EXPECT_EQ(cup->CurrentSlot(), slotA);
    EXPECT_EQ(slotA->CurrentItem(), cup);
    EXPECT_EQ(slotB->CurrentItem(), nullptr);
}

TEST_F(DragTest, ACupDroppingOutOfTheCustomerScreenSnapsHomeWhenTheTableStartsOpening) {
    Zimbrel* cup = CupOnSlotA();
    cup->AddIngredient(Ingredient::Sugar);
    MouseDrag(kSlotA, kNowhere);
    // Takes over from the ordinary return that the drop on nothing has just begun.
    cup->GoBackToOriginalPlaceBeforeDragFromCustomerScreen(true);
    Seconds(0.3f);
    ASSERT_TRUE(cup->IsReturning());
    // While it falls the cup is not yet a child of its slot. The parent changes when the return is
    // finished.
    EXPECT_NE(cup->gameObject().parent(), &slotA->gameObject());
    GameEvents::RaiseScreenOpenStarted(ScreenID::Customer);  // not the table: it keeps falling
    EXPECT_TRUE(cup->IsReturning());
    GameEvents::RaiseScreenOpenStarted(ScreenID::Preparation);
    // No frame is stepped after the event, so the return has to be completed inside the event's
    // handler.
    EXPECT_FALSE(cup->IsReturning());
    EXPECT_EQ(cup->CurrentSlot(), slotA);
    EXPECT_EQ(cup->gameObject().parent(), &slotA->gameObject());
}

TEST_F(DragTest, TheSlotStaysReservedDuringTheDrag) {
    Zimbrel* first = CupOnSlotA();
    MouseDrag(kSlotA, kNowhere, false);
    // A second Item component on the same object plays the other item that asks for the slot. The
    // slot must refuse it, or the dragged cup would have no place to return to.
    EXPECT_FALSE(slotA->CanAccept(*first->gameObject().AddComponent<Item>()));
    Release(kNowhere);
    Seconds(0.6f);
    EXPECT_EQ(first->CurrentSlot(), slotA);
}

}  // namespace
}  // namespace game
