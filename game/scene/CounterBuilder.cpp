#include "game/scene/CounterBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderBubble.h"
#include "game/customers/OrderBubblePopup.h"
#include "game/customers/OrderQueueManager.h"
#include "game/customers/SatisfactionBar.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/StoryPanelsBuilder.h"

namespace game {

namespace {

// Slot x positions on the 1920-wide reference screen, a little left of the middle since each customer's
// bubble sits to its right. They are anchored as fractions of the width, so the row with its bubbles
// closes up on a narrower screen (4:3, square) and spreads on a wider one.
constexpr float kSlotX[CounterBuilder::kSlots] = {-610, -90, 430};

engine::Vector2 SlotAnchor(int slot, float y) {
    return {0.5f + kSlotX[slot] / 1920.0f, y};
}
// An order view is authored at 2.5 times its sprite and shown at its visible scale (0.4): the card's
// 256 x 192 picture fills a 640 x 480 view.
constexpr float kViewWidth = 640;
constexpr float kCardHeight = 480;
constexpr float kBubbleHeight = 500;
constexpr float kBodyWidth = 333;
constexpr float kBodyHeight = 416;

// The drink icon on the left, up to five ingredient icons in two rows on the right, each in its slot.
OrderIcons BuildIcons(SceneBuilder& builder, engine::Object& parent, float y) {
    OrderIcons icons;
    engine::Object* drink = builder.Node("Drink", &parent, Place::At({0.5f, 0.5f}, {-165, y}, {220, 220}));
    icons.orderTypeImage = builder.Picture("Icon", drink, Place::Fill(), "ui/empty");
    // As many icons as the planner gives an order ingredients.
    const engine::Vector2 at[OrderQueueManager::MaxIngredientsPerOrder] = {
        {20, y + 55}, {120, y + 55}, {220, y + 55}, {70, y - 50}, {170, y - 50}};
    for (const engine::Vector2& position : at) {
        engine::Object* slot = builder.Node("AddOn", &parent, Place::At({0.5f, 0.5f}, position, {100, 100}));
        icons.addOnsSlot.push_back(slot);
        icons.addOnsImages.push_back(builder.Picture("Icon", slot, Place::Fill(), "ui/empty"));
        slot->SetActive(false);
    }
    icons.orderTypeImage->gameObject().SetActive(false);
    return icons;
}

// The patience bar along the bottom of a view, with its mood emoji and the emoji that pops above.
SatisfactionBar* BuildBar(SceneBuilder& builder, engine::Object& parent, float y) {
    engine::Object* bar =
        builder.Node("SatisfactionBar", &parent, Place::At({0.5f, 0.5f}, {40, y}, {480, 64}));
    builder.AddImage(*bar, "scene/satisfaction_bar_back");
    engine::Image* fill =
        builder.Picture("Fill", bar, Place::Fill(14, 10, 14, 10), "scene/satisfaction_bar_fill");
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    auto* view = bar->AddComponent<SatisfactionBar>();
    view->satisfactionBarFillImage = fill;
    view->satisfactionEmojiImage =
        builder.Picture("Emoji", bar, Place::At({0, 0.5f}, {-60, 0}, {96, 96}), "ui/satisfaction_happy");
    view->cardPopEmojiImage = builder.Picture("PopEmoji", &parent, Place::At({0.5f, 1}, {0, 110}, {160, 160}),
                                              "ui/satisfaction_neutral");
    view->showEmoji = true;
    return view;
}

// One order view: its picture, icons and bar, hidden until shown.
OrderBubble* BuildView(SceneBuilder& builder, engine::Object& root, const char* sprite, float height) {
    root.transform().SetSizeDelta({kViewWidth, height});
    builder.AddImage(root, sprite)->SetRaycastTarget(true);  // the card takes hover and clicks
    auto* view = root.AddComponent<OrderBubble>();
    view->canvasGroup = SceneBuilder::Group(root, 0, false);
    view->canvasGroup->SetBlocksRaycasts(true);
    const float middle = height == kCardHeight ? -30 : 10;
    view->icons = BuildIcons(builder, root, middle + 30);
    view->satisfactionBar = BuildBar(builder, root, middle - 150);
    return view;
}

// A place on the customer screen where a cup is served: every cup kind, nothing else.
void AddServingPlace(engine::Object& object) {
    auto* place = object.AddComponent<ItemSlot>();
    place->_slotLocation = ItemLocation::InServing;
    place->_acceptedItemTypes = {ItemType::Zimbrel, ItemType::ZimbrelWithHandle, ItemType::CoffeeCup,
                                 ItemType::SaudiCoffeeCup, ItemType::ChineseCup};
}

void BuildCard(engine::Object& root, bool vip) {
    SceneBuilder builder = SceneBuilder::ForTemplate();
    BuildView(builder, root, vip ? "scene/order_card_vip" : "scene/order_card", kCardHeight);
}

OrderBubble* BuildOwnBubble(SceneBuilder& builder, engine::Object& body, const char* name,
                            const char* sprite) {
    engine::Object* node =
        builder.Node(name, &body, Place::At({1, 1}, {0.5f, 0}, {70, -160}, {kViewWidth, kBubbleHeight}));
    OrderBubble* bubble = BuildView(builder, *node, sprite, kBubbleHeight);
    node->transform().SetLocalScale({0, 0, 1});
    return bubble;
}

void BuildCustomer(engine::Object& root) {
    SceneBuilder builder = SceneBuilder::ForTemplate();
    engine::RectTransform& rect = root.transform();
    rect.SetAnchorMin({0.5f, 0});  // stands on its slot's bottom edge
    rect.SetAnchorMax({0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({kBodyWidth, kBodyHeight});
    auto* customer = root.AddComponent<CustomerController>();
    customer->canvasGroup = SceneBuilder::Group(root, 0, true);
    customer->customerRectTransform = &rect;
    customer->customerImage = builder.AddImage(root, "ui/empty");  // the face of the look it is given
    AddServingPlace(root);
    engine::Object* emote = builder.Node("Emote", &root, Place::At({0.5f, 1}, {-90, -10}, {120, 120}));
    customer->emoteRectTransform = &emote->transform();
    customer->emoteImage = builder.AddImage(*emote, "ui/happy_emote");
    customer->emoteImage->SetRaycastTarget(false);
    customer->emoteCanvasGroup = SceneBuilder::Group(*emote, 0, false);
    emote->transform().SetLocalScale({0, 0, 1});
    customer->orderCardBubbleCustomer = BuildOwnBubble(builder, root, "Bubble", "scene/order_bubble");
    customer->orderCardBubbleCustomerVIP =
        BuildOwnBubble(builder, root, "BubbleVIP", "scene/order_bubble_vip");
    for (OrderBubble* bubble : {customer->orderCardBubbleCustomer, customer->orderCardBubbleCustomerVIP}) {
        bubble->canvasGroup->SetBlocksRaycasts(false);  // taps on the bubble reach the customer
    }
    customer->speechBubble = StoryPanelsBuilder::BuildSpeechBubble(builder, root);
}

OrderBubblePopup* BuildPopup(SceneBuilder& builder, engine::Object& parent, const char* name,
                             const char* sprite) {
    engine::Object* root = builder.Node(name, &parent, Place::Fill());
    SceneBuilder::Group(*root, 0, false);
    builder.Tint("Dimmer", root, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.55f})->SetRaycastTarget(true);
    engine::Object* card =
        builder.Node("Card", root, Place::At({0.5f, 0.5f}, {0, 0}, {kViewWidth * 1.4f, kCardHeight * 1.4f}));
    builder.AddImage(*card, sprite);
    engine::Object* content =
        builder.Node("Content", card, Place::At({0.5f, 0.5f}, {0, -42}, {kViewWidth, kCardHeight}));
    content->transform().SetLocalScale({1.4f, 1.4f, 1});
    auto* popup = root->AddComponent<OrderBubblePopup>();
    popup->cardRectTransform = &card->transform();
    popup->icons = BuildIcons(builder, *content, 0);
    popup->HideImmediately();
    return popup;
}

}  // namespace

CounterBuilder::Objects CounterBuilder::Build(SceneBuilder& builder, engine::Object& screen,
                                              engine::Object& counter) {
    Objects out;
    builder.KeepForTemplates();
    // Behind the counter: the customers' slots are drawn before it.
    engine::Object* standing = builder.Node("CustomerSlots", &screen, Place::Fill());
    standing->SetSiblingIndex(counter.GetSiblingIndex());
    for (int i = 0; i < kSlots; ++i) {
        out.customerSlots.push_back(
            builder.Node("CustomerSlot" + std::to_string(i), standing,
                         Place::At(SlotAnchor(i, 0), {0.5f, 0}, {0, 150}, {kBodyWidth, kBodyHeight})));
    }
    engine::Object* cards = builder.Node("OrderCardSlots", &screen, Place::Fill());
    for (int i = 0; i < kSlots; ++i) {
        out.cardSlots.push_back(builder.Node(
            "OrderCardSlot" + std::to_string(i), cards,
            Place::At(SlotAnchor(i, 1), {0.5f, 1}, {0, -230}, {kViewWidth * 0.4f, kCardHeight * 0.4f})));
        AddServingPlace(*out.cardSlots.back());  // a cup dropped on the card is served there
    }
    out.popup = BuildPopup(builder, screen, "OrderPopup", "scene/order_card");
    out.popupVIP = BuildPopup(builder, screen, "OrderPopupVIP", "scene/order_card_vip");
    return out;
}

void CounterBuilder::Wire(const Objects& objects, CustomerManager& customers) {
    customers.customerPrefab = &CustomerPrefab();
    customers.orderCardPrefab = &OrderCardPrefab();
    customers.orderCardVIPPrefab = &OrderCardVIPPrefab();
    customers.customerSlotRectTransforms = objects.customerSlots;
    customers.orderCardSlotRectTransforms = objects.cardSlots;
    customers.orderBubblePopup = objects.popup;
    customers.orderBubblePopupVIP = objects.popupVIP;
}

const engine::Prefab& CounterBuilder::CustomerPrefab() {
    static const engine::Prefab prefab{"Customer", [](engine::Object& root) { BuildCustomer(root); }};
    return prefab;
}

const engine::Prefab& CounterBuilder::OrderCardPrefab() {
    static const engine::Prefab prefab{"OrderCard", [](engine::Object& root) { BuildCard(root, false); }};
    return prefab;
}

const engine::Prefab& CounterBuilder::OrderCardVIPPrefab() {
    static const engine::Prefab prefab{"OrderCardVIP", [](engine::Object& root) { BuildCard(root, true); }};
    return prefab;
}

}  // namespace game
