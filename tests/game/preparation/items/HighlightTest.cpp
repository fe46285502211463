// Drop targets that light up for the dragged item, with their own materials.
#include <gtest/gtest.h>

#include <vector>

#include "../TableFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Material.h"
#include "game/preparation/items/Highlightable.h"

namespace game {
namespace {

using testing::TableFixture;

// Checks which drop targets light up for a dragged item, and how their outline, shine and the
// washing door change over time. The matching tests build a target, give it conditions, let a
// frame pass and call HighlightItems on the table directly, without a pointer; highlightRequests
// then tells how often the target was lit. The later tests call the highlight and door methods
// themselves and step time with Seconds. kBoth joins two state flags into one value, going through
// int for the bitwise or.
constexpr ItemState kBoth = static_cast<ItemState>(static_cast<int>(ItemState::HasIngredient) |
                                                   static_cast<int>(ItemState::IsHeated));

class HighlightFixture : public TableFixture {
public:
    // Builds an image with an outline as its child and puts the Highlightable on the image. The
    // item is optional, because a target without one is a case of its own. Callers add the
    // conditions afterwards and then step a frame.
    Highlightable* Target(const char* name, ItemLocation location, bool withItem = true, bool active = true) {
        engine::Image* image = Box(name, canvas, {100, 100}, {100, 100});
        engine::Image* outline = Box("Outline", &image->gameObject(), {50, 50}, {100, 100}, false);
        // Comes before the component is added, so a hidden target's Highlightable has not been
        // active at any time when the test begins.
        if (!active) image->gameObject().SetActive(false);
        auto* target = image->gameObject().AddComponent<Highlightable>();
        target->outlineImage = outline;
        target->shineImages = {image};
        if (withItem) image->gameObject().AddComponent<Item>()->itemLocation = location;
        return target;
    }
    // An item's state is not set but follows from its logged steps, so a test describes the state
    // by naming steps. An empty list gives the state None.
    Item& Dragged(ItemType type, ItemLocation location, std::initializer_list<Step> steps) {
        auto* item = engine::Object::Create("Dragged", canvas)->AddComponent<Item>();
        item->itemType = type;
        item->itemLocation = location;
        for (Step step : steps)
            item->preparationSteps.Log(step, Ingredient::HotWater, Container::Kettle, Container::Zimbrel);
        return *item;
    }
};

struct LightCase {
    const char* name;
    ItemLocation conditionLocation;  // where the target's own item must stand
    // When false, conditionState is ignored and the target's own state does not matter.
    bool account;
    ItemState conditionState;
    DraggedItemCondition entry;
    // HasIngredient is the one value turned into a step. Any other leaves the target's log empty,
    // which means None.
    ItemState targetState;  // made from steps below
    std::vector<Step> draggedSteps;
    ItemLocation draggedLocation;
    // With one condition and one entry this can be 0 or 1.
    int expectedLights;
};

class LightTable : public HighlightFixture, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightTable, LightsOnlyForAnExactMatch) {
    const LightCase c = GetParam();
    // The target's own item stands in storage in every case, so a condition that asks for a
    // preparation slot cannot match.
    Highlightable* target = Target("Target", ItemLocation::InStorage);
    auto* own = target->gameObject().GetComponent<Item>();
    if (c.targetState == ItemState::HasIngredient)
        own->preparationSteps.Log(Step::AddIngredient, Ingredient::Mint, Container::Kettle,
                                  Container::Zimbrel);
    HighlightCondition condition;
    condition.currentItemLocationIs = c.conditionLocation;
    condition.accountCurrentItemState = c.account;
    condition.currentItemStateIs = c.conditionState;
    condition.whenItemsAreDragged = {c.entry};
    target->highlightConditions = {condition};
    // The conditions are complete before this first frame, as they would be for a target that
    // belongs to the scene.
    headless.Step();

    auto* dragged = engine::Object::Create("Dragged", canvas)->AddComponent<Item>();
    // The type is the same in all cases. The case for another type changes the entry instead.
    dragged->itemType = ItemType::Zimbrel;
    dragged->itemLocation = c.draggedLocation;
    for (Step step : c.draggedSteps)
        dragged->preparationSteps.Log(step, Ingredient::Mint, Container::Kettle, Container::Zimbrel);
    // The target's location, its state if asked for, and the dragged item's type, location and
    // state must all fit before the target is lit.
    table->HighlightItems(*dragged);
    EXPECT_EQ(target->highlightRequests, c.expectedLights);
}

// Anywhere matches every location, but None is no such wildcard: it asks for an item without any
// state flag. It is defined above the table because both are initialized in the order they are
// written.
const DraggedItemCondition kTeaGlassAnywhere{ItemType::Zimbrel, ItemLocation::Anywhere, ItemState::None};

// States are compared as a whole and not flag by flag. A dragged item with an ingredient that was
// also heated has the state kBoth: it matches an entry asking for kBoth and gives 1, but not an
// entry asking for HasIngredient, which gives 0. A heated item likewise fails an entry asking for
// None.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightTable,
    ::testing::Values(LightCase{"AnywhereBothSides",
                                ItemLocation::Anywhere,
                                false,
                                ItemState::None,
                                kTeaGlassAnywhere,
                                ItemState::HasIngredient,
                                {},
                                ItemLocation::InPreparationSlot,
                                1},
                      LightCase{"HeatedIsNotNone",
                                ItemLocation::Anywhere,
                                false,
                                ItemState::None,
                                kTeaGlassAnywhere,
                                ItemState::None,
                                {Step::Heat},
                                ItemLocation::InPreparationSlot,
                                0},
                      LightCase{"TwoFlagsMatchTheirCombination",
                                ItemLocation::Anywhere,
                                false,
                                ItemState::None,
                                {ItemType::Zimbrel, ItemLocation::Anywhere, kBoth},
                                ItemState::None,
                                {Step::AddIngredient, Step::Heat},
                                ItemLocation::InPreparationSlot,
                                1},
                      LightCase{"TwoFlagsAreNotOne",
                                ItemLocation::Anywhere,
                                false,
                                ItemState::None,
                                {ItemType::Zimbrel, ItemLocation::Anywhere, ItemState::HasIngredient},
                                ItemState::None,
                                {Step::AddIngredient, Step::Heat},
                                ItemLocation::InPreparationSlot,
                                0},
                      LightCase{"TargetStateCountedWhenAsked",
                                ItemLocation::Anywhere,
                                true,
                                kBoth,
                                kTeaGlassAnywhere,
                                ItemState::HasIngredient,
                                {},
                                ItemLocation::InPreparationSlot,
                                0},
                      LightCase{"TargetStateIgnoredOtherwise",
                                ItemLocation::Anywhere,
                                false,
                                kBoth,
                                kTeaGlassAnywhere,
                                ItemState::HasIngredient,
                                {},
                                ItemLocation::InPreparationSlot,
                                1},
                      LightCase{"TargetElsewhere",
                                ItemLocation::InPreparationSlot,
                                false,
                                ItemState::None,
                                kTeaGlassAnywhere,
                                ItemState::None,
                                {},
                                ItemLocation::InPreparationSlot,
                                0},
                      LightCase{"DraggedFromElsewhere",
                                ItemLocation::Anywhere,
                                false,
                                ItemState::None,
                                {ItemType::Zimbrel, ItemLocation::InStorage, ItemState::None},
                                ItemState::None,
                                {},
                                ItemLocation::InPreparationSlot,
                                0},
                      LightCase{"OtherType",
                                ItemLocation::Anywhere,
                                false,
                                ItemState::None,
                                {ItemType::CoffeeCup, ItemLocation::Anywhere, ItemState::None},
                                ItemState::None,
                                {},
                                ItemLocation::InPreparationSlot,
                                0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighlightFixture, EachMatchingPairLightsOnceMore) {
    Highlightable* target = Target("Target", ItemLocation::InStorage);
    HighlightCondition condition;
    condition.whenItemsAreDragged = {{ItemType::Zimbrel, ItemLocation::Anywhere, ItemState::None},
                                     {ItemType::Zimbrel, ItemLocation::InPreparationSlot, ItemState::None}};
    // The same condition twice with two matching entries each makes 2 * 2 = 4 requests. The table
    // does not stop at the first match, and repeated conditions are not merged.
    target->highlightConditions = {condition, condition};
    headless.Step();
    table->HighlightItems(Dragged(ItemType::Zimbrel, ItemLocation::InPreparationSlot, {}));
    EXPECT_EQ(target->highlightRequests, 4);
}

TEST_F(HighlightFixture, ATargetWithConditionsButNoItemIsSkippedWithOneWarning) {
    Highlightable* bare = Target("BareTarget", ItemLocation::InStorage, false);
    HighlightCondition condition;
    // This entry would fit the dragged item, so the missing item on the target is the reason it
    // stays dark.
    condition.whenItemsAreDragged = {{ItemType::Zimbrel, ItemLocation::Anywhere, ItemState::None}};
    bare->highlightConditions = {condition};
    headless.Step();
    // Starts capturing after the setup frame, so the list below holds what the two highlight calls
    // log.
    engine::LogCapture log;
    Item& dragged = Dragged(ItemType::Zimbrel, ItemLocation::InPreparationSlot, {});
    table->HighlightItems(dragged);
    // The second call meets the same target again and must not repeat the warning.
    table->HighlightItems(dragged);
    EXPECT_EQ(bare->highlightRequests, 0);
    // Compares the complete list, so a second copy or any other warning fails the test too.
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"[PreparationTable] Highlightable has conditions but no Item: BareTarget"});
}

TEST_F(HighlightFixture, FadesInAndOutAndSweepsWhileLit) {
    Highlightable* target = Target("Target", ItemLocation::InStorage);
    headless.Step();
    EXPECT_EQ(target->OutlineAlpha(), 0.0f);
    EXPECT_EQ(target->ShineLocation(), Highlightable::kShineHidden);
    target->Highlight();
    // In the middle of the fade, where the alpha must lie strictly between its end values. A jump
    // straight to 1 would fail here.
    Seconds(0.25f);
    EXPECT_GT(target->OutlineAlpha(), 0.0f);
    EXPECT_LT(target->OutlineAlpha(), 1.0f);
    // 0.25 + 0.27 = 0.52 s, just past the end of the fade in.
    Seconds(0.27f);
    EXPECT_FLOAT_EQ(target->OutlineAlpha(), 1.0f);
    Seconds(1.0f);  // the sweep started over
    EXPECT_LT(target->ShineLocation(), Highlightable::kShineHidden);
    target->UnHighlight();
    // Fading out is quicker than fading in: 0.27 s is enough here, while after 0.25 s of fading in
    // the outline was still below 1.
    Seconds(0.27f);
    EXPECT_FLOAT_EQ(target->OutlineAlpha(), 0.0f);
    // The shine gets more time than the outline, 0.57 s in all, to reach its hidden position.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(target->ShineLocation(), Highlightable::kShineHidden);
}

TEST_F(HighlightFixture, LightingATargetOfAHiddenCityMakesItsMaterialsFirst) {
    Highlightable* hidden = Target("Hidden", ItemLocation::InStorage, true, false);
    // No frame was stepped and the object is inactive, so the materials cannot come from an
    // earlier start-up. Highlight has to make them itself before it fades anything.
    hidden->Highlight();
    ASSERT_NE(hidden->highlightOutlineMaterial(), nullptr);
    // Making the material is not enough. The image must also use it, or the fade would change
    // nothing on screen.
    EXPECT_EQ(hidden->outlineImage->activeMaterial(), hidden->highlightOutlineMaterial());
    // The fade has to advance although the target's object is inactive.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(hidden->OutlineAlpha(), 1.0f);
}

TEST_F(HighlightFixture, TwoTargetsNeverShareALook) {
    // Set before the targets are made, so that both could take their look from this one material.
    table->materialOutlineGlobal = std::make_shared<engine::Material>("Outline");
    Highlightable* a = Target("A", ItemLocation::InStorage);
    Highlightable* b = Target("B", ItemLocation::InStorage);
    headless.Step();
    // Each target needs its own material instance, since a fade writes the alpha into the material
    // and would otherwise show on both.
    ASSERT_NE(a->highlightOutlineMaterial(), b->highlightOutlineMaterial());
    a->Highlight();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(a->OutlineAlpha(), 1.0f);
    EXPECT_EQ(b->OutlineAlpha(), 0.0f);
    // The second argument is the fallback for a property that is not set. Getting -1 back shows
    // that the fade wrote nothing into the shared material.
    EXPECT_EQ(table->materialOutlineGlobal->GetFloat(Highlightable::SHADER_PROPERTY_OUTLINE_ALPHA, -1),
              -1.0f);
}

TEST_F(HighlightFixture, TheWashingDoorOpensAfterItsPauseAndAClosingCancelsIt) {
    // Has neither conditions nor an item. The table lights the door directly, without matching.
    auto* closedDoor = Target("ClosedDoor", ItemLocation::InWashing, false);
    engine::Object* openDoor = &Box("OpenDoor", canvas, {0, 0}, {10, 10})->gameObject();
    // The door starts closed, so exactly one of the two objects is active.
    openDoor->SetActive(false);
    table->washingDoorClosedGameObject = &closedDoor->gameObject();
    table->washingDoorOpenedGameObject = openDoor;
    headless.Step();
    // Lights the closed door as a drop target. The swap of the two door objects is left to
    // FullyOpenWashingDoor.
    table->OpenWashingDoor();
    EXPECT_EQ(closedDoor->highlightRequests, 1);
    table->FullyOpenWashingDoor();
    Seconds(0.1f);
    EXPECT_TRUE(closedDoor->gameObject().activeSelf()) << "the door waits 0.2 s";
    table->FullyOpenWashingDoor();  // restarts from the beginning
    // 0.25 s after the first call but 0.15 s after the second. Without the restart, the 0.2 s
    // pause would be over and the door open.
    Seconds(0.15f);
    EXPECT_TRUE(closedDoor->gameObject().activeSelf());
    // Now 0.25 s after the restart, so the pause has ended and the objects are swapped.
    Seconds(0.1f);
    EXPECT_FALSE(closedDoor->gameObject().activeSelf());
    EXPECT_TRUE(openDoor->activeSelf());
    // The door is open already, so this starts a pause whose end would open it again after the
    // closing.
    table->FullyOpenWashingDoor();
    table->FullyCloseWashingDoor();  // cancels the opening
    // Well past the 0.2 s pause, so an opening that was not cancelled would have shown by now.
    Seconds(0.5f);
    EXPECT_TRUE(closedDoor->gameObject().activeSelf());
    EXPECT_FALSE(openDoor->activeSelf());
}

}  // namespace
}  // namespace game
