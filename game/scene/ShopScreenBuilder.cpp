/*
 * Builds the shop screen: decor tabs over a scrolling grid of cards, a column of store offers on
 * the right, and a reward overlay across it all, plus the button on the new-day card that opens
 * it. Build makes the screen and its ShopPanel, then the section functions add their objects and
 * leave pointers to them in the ShopPanel or in the returned Objects. Cards, tabs and confetti are
 * only described here, as prefabs whose functions later fill a bare root using the sprites and
 * folder that Build kept. Click handlers look up the ShopPanel when tapped and do nothing if there
 * is none.
 */
#include "game/scene/ShopScreenBuilder.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/services/store/StoreConfiguration.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/foundation/catalogue/Catalogue.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopOfferScriptableObject.h"
#include "game/panels/IAPShopCardUI.h"
#include "game/panels/ShopCardUI.h"
#include "game/panels/ShopCategoryTab.h"
#include "game/panels/ShopPanel.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"
#include "game/screens/UIElement.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector2;

// Used for both the card's root and the grid cell, so the card's inner layout and the grid stay in
// step.
constexpr Vector2 kCardSize{232, 300};
// Side of a reward slot and its thumbnail, and the height of the row that holds them.
constexpr float kSlotSize = 240;

// Shop texts keep to one line and shrink to fit, down to half the size: a price of size 30 may go
// to 15. There is no shadow unless the caller adds it to the result.
TextStyle Style(float size, Color color, bool bold = false) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.fitOneLine = true;
    return style;
}

// The three colour sets fill in only what differs; a field not set here keeps the default of
// ShopCardStateColors. This one greys the thumbnail along with the card.
ShopCardStateColors LockedColors() {
    ShopCardStateColors c;
    c.cardFront = {0.86f, 0.82f, 0.76f, 1};
    c.cardBack = {0.78f, 0.72f, 0.64f, 1};
    c.thumbnail = {0.72f, 0.72f, 0.72f, 1};
    c.priceText = SceneBuilder::kInk;
    return c;
}

// Only the price colour is set, so an owned card otherwise shows the default colours.
ShopCardStateColors OwnedColors() {
    ShopCardStateColors c;
    c.priceText = SceneBuilder::kInk;
    return c;
}

// Green front, back and badge set the equipped card apart from the owned one.
ShopCardStateColors EquippedColors() {
    ShopCardStateColors c;
    c.cardFront = {0.88f, 1.0f, 0.86f, 1};
    c.cardBack = {0.52f, 0.78f, 0.46f, 1};
    c.priceText = SceneBuilder::kInk;
    c.statusBadge = {0.36f, 0.66f, 0.32f, 1};
    return c;
}

// Runs for each card made from the prefab, on a root that has nothing of the shop on it yet. It
// only lays out parts and stores them in the ShopCardUI; name, price and thumbnail start out empty
// for that component to be filled with an entry.
void BuildCard(engine::Object& root) {
    SceneBuilder builder = SceneBuilder::ForTemplate();
    root.transform().SetSizeDelta(kCardSize);
    auto* card = root.AddComponent<ShopCardUI>();
    card->cardBackImage = builder.AddImage(root, "ui/shop_card_back");
    // The root's image is the one that takes taps for the whole card: the pictures and texts above
    // it have their raycast target off, so a tap anywhere reaches the button.
    card->cardBackImage->SetRaycastTarget(true);
    card->button = root.AddComponent<engine::Button>();
    card->button->SetTargetGraphic(card->cardBackImage);
    card->cardFrontImage = builder.Picture("Front", &root, Place::Fill(10, 10, 10, 10), "ui/shop_card_front");
    card->thumbnailImage =
        builder.Picture("Thumbnail", &root, Place::At({0.5f, 0.5f}, {0, 14}, {170, 170}), "ui/empty");
    card->thumbnailImage->SetPreserveAspect(true);
    // Margins of -62 below and 14 above the top anchor line make a strip 48 high, from 14 to 62
    // under the card's top edge, and 16 in from each side.
    card->nameText = builder.Term("Name", &root, Place::Between({0, 1}, {1, 1}, 16, -62, 16, 14), "",
                                  Style(26, SceneBuilder::kInk, true));
    card->priceBadgeImage =
        builder.Picture("PriceBadge", &root, Place::At({0.5f, 0}, {0, 40}, {190, 58}), "ui/shop_price_badge");
    card->priceBadgeRoot = &card->priceBadgeImage->gameObject();
    card->priceText = builder.Label("Price", card->priceBadgeRoot, Place::Fill(14, 6, 14, 6), "",
                                    Style(30, SceneBuilder::kInk, true));
    // Takes the same rectangle as the price badge. Both roots are left active here, and each is
    // stored separately so that one can be shown without the other.
    card->statusBadgeImage = builder.Picture("StatusBadge", &root, Place::At({0.5f, 0}, {0, 40}, {190, 58}),
                                             "ui/shop_status_badge");
    card->statusBadgeRoot = &card->statusBadgeImage->gameObject();
    card->statusBadgeText = builder.Term("Status", card->statusBadgeRoot, Place::Fill(14, 6, 14, 6),
                                         "Shop/Equipped", Style(26, SceneBuilder::kWhite, true));
    card->lockIconImage =
        builder.Picture("Lock", &root, Place::At({1, 1}, {0.5f, 0.5f}, {-30, -78}, {52, 52}), "ui/padlock");
    card->lockIconRoot = &card->lockIconImage->gameObject();
    // Shares its centre with the padlock, 30 in from the right edge and 78 down, so the two are
    // meant for different card states.
    card->equippedCheckmarkImage = builder.Picture(
        "Checkmark", &root, Place::At({1, 1}, {0.5f, 0.5f}, {-30, -78}, {56, 56}), "ui/checkmark");
    card->equippedCheckmarkRoot = &card->equippedCheckmarkImage->gameObject();
    card->lockedColors = LockedColors();
    card->ownedColors = OwnedColors();
    card->equippedColors = EquippedColors();
}

// Builds the same background and mark pair as SceneBuilder's Switch, but on the prefab's given
// root instead of a new object.
void BuildTab(engine::Object& root) {
    SceneBuilder builder = SceneBuilder::ForTemplate();
    root.transform().SetSizeDelta({150, 76});
    engine::Image* background = builder.AddImage(root, "ui/tab");
    engine::Image* mark = builder.Picture("On", &root, Place::Fill(), "ui/tab_selected");
    auto* toggle = root.AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(mark);
    auto* tab = root.AddComponent<ShopCategoryTab>();
    tab->toggle = toggle;
    tab->label =
        builder.Term("Label", &root, Place::Fill(5, 8, 5, 6), "", Style(28, SceneBuilder::kInk, true));
    // The label is made with an empty term; keeping its localiser lets the tab be given a
    // category's term later.
    tab->labelLocalize = SceneBuilder::LocaliserOf(*tab->label);
}

// A small white square, so that a colour set on the image shows as it is; it takes no taps, or
// falling pieces would cover the Claim button.
void BuildConfetti(engine::Object& root) {
    SceneBuilder builder = SceneBuilder::ForTemplate();
    root.transform().SetSizeDelta({16, 10});
    builder.AddImage(root, "ui/white_square")->SetRaycastTarget(false);
}

// The most entries a bundle of the catalogue shows in the overlay (at least one slot).
int OverlaySlotCount(const Catalogue& catalogue) {
    int most = 1;
    for (const auto& entry : catalogue.shopEntries()) {
        // The entries are held by a base type, and the cast gives null for those that are not
        // bundles.
        const auto* bundle = dynamic_cast<const ShopBundleScriptableObject*>(entry.get());
        if (bundle == nullptr) continue;
        const auto visible = std::count_if(bundle->includedItems.begin(), bundle->includedItems.end(),
                                           [](const BundleItem& item) { return item.isVisible; });
        // Bundles with three and five visible items give five slots; hidden items do not count.
        most = std::max(most, static_cast<int>(visible));
    }
    return most;
}

// Fills the left part of the panel and gives the ShopPanel the parents, prefabs and terms for its
// tabs and cards. No tab or card is made here.
void BuildDecor(SceneBuilder& builder, engine::Object& panel, ShopPanel& shop) {
    // The tab row on top takes as many rows as the width needs (two on a wide screen); the cards the rest.
    engine::Object* decor = builder.Node("Decor", &panel, Place::Fill(40, 40, 460, 130));
    auto* column = decor->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(16);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    // Spare height is not shared out between the rows; the flexible height of 1 on the card view
    // claims it instead.
    column->SetChildForceExpandHeight(false);
    engine::Object* tabs = builder.Node("Tabs", decor, Place::Fill());
    auto* rows = tabs->AddComponent<engine::GridLayoutGroup>();
    rows->SetCellSize({146, 70});
    rows->SetSpacing({8, 8});
    rows->SetChildAlignment(engine::TextAnchor::UpperCenter);
    shop.categoryTabsParent = &tabs->transform();
    shop.categoryToggleGroup = tabs->AddComponent<engine::ToggleGroup>();

    engine::Image* view = builder.Tint("Cards", decor, Place::Fill(), {0.23f, 0.14f, 0.086f, 0.08f});
    view->gameObject().AddComponent<engine::LayoutElement>()->SetFlexibleHeight(1);
    view->SetRaycastTarget(true);  // a drag on the gaps between cards scrolls too
    view->gameObject().AddComponent<engine::RectMask>();
    // All margins are zero between two anchors on the top edge, so the content starts with no
    // height. The fitter gives it the height the grid asks for, and the pivot moved to the top
    // makes it grow downwards from the first row.
    engine::Object* content = builder.Node("Content", &view->gameObject(), Place::Between({0, 1}, {1, 1}));
    content->transform().SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kCardSize);
    grid->SetSpacing({20, 20});
    grid->SetPadding({16, 16, 16, 16});
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(&content->transform());
    // The cards scroll up and down only; the content is as wide as the view.
    scroll->SetHorizontal(false);
    shop.itemShopUICardGenericParent = &content->transform();
    shop.cardsScrollRect = scroll;
    TextStyle message = Style(40, SceneBuilder::kInk);
    // A child of the view and not of the content, so the message is not moved by scrolling or laid
    // out as a grid cell.
    shop.emptyMessageText = builder.Term("Empty", &view->gameObject(), Place::Fill(60, 60, 60, 60),
                                         "Shop/NoItemsToDecorate", message);
    shop.noItemsToDecorateMessage = "Shop/NoItemsToDecorate";
    shop.shopUICardPrefab = &ShopScreenBuilder::CardPrefab();
    shop.categoryTabPrefab = &ShopScreenBuilder::TabPrefab();
    // Walks the enum by number, so the categories must be consecutive, with Table first and
    // ChineseCup last. A category added outside that range gets no term until the bounds are
    // changed.
    for (int c = static_cast<int>(DecorCategory::Table); c <= static_cast<int>(DecorCategory::ChineseCup);
         ++c) {
        const auto category = static_cast<DecorCategory>(c);
        shop.categoryTerms.push_back({category, std::string("ShopCategories/") + EnumMemberName(category)});
    }
}

// The product each offer is sold as at the store, from the configuration beside the catalogue.
std::string ProductIdOf(const ShopOfferScriptableObject& offer,
                        const std::vector<engine::ConfiguredProduct>& products) {
    std::string id = engine::StoreConfiguration::ProductIdFor(products, offer.key);
    if (id.empty()) {
        engine::Log::Warning("[Shop] No store product is configured for the offer '" + offer.key +
                             "'; it is asked for as '" + offer.key + "'");
        // Falling back to the key keeps the offer on show with an id to ask the store for, instead
        // of dropping it.
        id = offer.key;
    }
    return id;
}

// y is the offset of the card's top edge from the column's top, so it is negative. The card keeps
// a pointer to the offer, so the catalogue must outlive the screen.
IAPShopCardUI* BuildOffer(SceneBuilder& builder, engine::Object& column,
                          const ShopOfferScriptableObject& offer, const std::string& productId, float y) {
    engine::Image* back =
        builder.Picture("Offer_" + offer.key, &column, Place::At({0.5f, 1}, {0.5f, 1}, {0, y}, {340, 470}),
                        "ui/shop_card_back");
    engine::Object& root = back->gameObject();
    auto* card = root.AddComponent<IAPShopCardUI>();
    card->shopOfferScriptableObject = &offer;
    card->productId = productId;
    builder.Picture("Front", &root, Place::Fill(10, 10, 10, 10), "ui/shop_card_front");
    card->nameText = builder.Term("Name", &root, Place::Between({0, 1}, {1, 1}, 20, -70, 20, 16), offer.name,
                                  Style(34, SceneBuilder::kInk, true));
    // An offer without sprites shows the same "ui/empty" picture that the decor cards start with.
    card->thumbnailImage =
        builder.Picture("Thumbnail", &root, Place::At({0.5f, 0.5f}, {0, 40}, {200, 200}),
                        offer.thumbnailSprites.empty() ? "ui/empty" : offer.thumbnailSprites[0]);
    card->thumbnailImage->SetPreserveAspect(true);
    card->rewardText = builder.Label("Reward", &root, Place::At({0.5f, 0}, {0, 150}, {280, 60}), "",
                                     Style(40, SceneBuilder::kInk, true));
    // Neither a click handler nor a caption is given: the price label below stands in for the
    // caption, and the button is stored in the card for its component to use.
    card->purchaseButton =
        builder.Button("Buy", &root, Place::At({0.5f, 0}, {0, 62}, {260, 96}), "ui/button_primary", {});
    card->priceText = builder.Label("Price", &card->purchaseButton->gameObject(), Place::Fill(20, 10, 20, 4),
                                    "", Style(40, SceneBuilder::kWhite, true));
    return card;
}

void BuildOffers(SceneBuilder& builder, engine::Object& panel, const Catalogue& catalogue,
                 ShopScreenBuilder::Objects& out) {
    // A strip along the panel's right side, from 430 to 40 in from the edge and so 390 wide. The
    // decor area ends 460 from that edge, which leaves a gap of 30.
    engine::Object* column =
        builder.Node("Offers", &panel, Place::Between({1, 0}, {1, 1}, -430, 40, 40, 130));
    builder.Term("Heading", column, Place::Between({0, 1}, {1, 1}, 0, -70, 0, 0), "Shop/Offers",
                 Style(44, SceneBuilder::kInk, true));
    std::vector<std::string> problems;
    const auto products = engine::StoreConfiguration::Read(
        builder.assets() / "catalogue" / ShopScreenBuilder::kStoreConfiguration, problems);
    // Problems in the configuration are only reported; the offers are still built with the
    // products that could be read.
    for (const std::string& problem : problems) engine::Log::Warning("[Shop] " + problem);
    // The heading takes the top 70 of the column, so the first card begins 20 under it.
    float y = -90;
    for (const ShopOfferScriptableObject* offer : catalogue.shopDatabase.offersData) {
        if (offer == nullptr) continue;
        out.offers.push_back(BuildOffer(builder, *column, *offer, ProductIdOf(*offer, products), y));
        // A card is 470 high, so a step of 500 leaves 30 between cards: the tops are at -90, -590
        // and so on. Null offers are skipped before this and leave no hole.
        y -= 500;
    }
}

// Parented to the screen and not to the panel, so the dimmer covers the margins around the panel
// as well. It is built hidden, with its slots inactive.
void BuildOverlay(SceneBuilder& builder, engine::Object& screen, const Catalogue& catalogue, ShopPanel& shop,
                  ShopScreenBuilder::Objects& out) {
    engine::Object* overlay = builder.Node("RewardOverlay", &screen, Place::Fill());
    shop.overlayCanvasGroup = SceneBuilder::Group(*overlay, 0, false);
    // Group has just switched off both input flags. This turns one back on, while raycasts stay
    // off, so the invisible overlay does not take taps meant for the shop under it.
    shop.overlayCanvasGroup->SetInteractable(true);
    builder.Tint("Dim", overlay, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.7f})->SetRaycastTarget(true);
    TextStyle title = Style(72, SceneBuilder::kCream, true);
    title.shadow = true;
    builder.Term("Title", overlay, Place::At({0.5f, 0.5f}, {0, 260}, {1200, 120}), "Shop/Purchased", title);
    engine::Object* content =
        builder.Node("Slots", overlay, Place::At({0.5f, 0.5f}, {0, 10}, {1600, kSlotSize}));
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(40);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The row only positions its slots; with size control and expansion off, each keeps its own
    // 240 x 240.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // The slots are made once, enough for the largest bundle. The row is 1600 wide: five slots
    // with their gaps need 5 * 240 + 4 * 40 = 1360, six would need 1640.
    const int slots = OverlaySlotCount(catalogue);
    for (int i = 0; i < slots; ++i) {
        engine::Object* slot = builder.Node("Slot" + std::to_string(i), content,
                                            Place::At({0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize}));
        builder
            .Picture("Thumbnail", slot, Place::At({0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize}), "ui/empty")
            ->SetPreserveAspect(true);
        slot->SetActive(false);
    }
    shop.overlayContent = &content->transform();
    out.overlayButton = builder.Button(
        "Claim", overlay, Place::At({0.5f, 0.5f}, {0, -260}, {420, 120}), "ui/button_primary",
        [] {
            if (ShopPanel* panel = ShopPanel::Instance()) panel->CloseRewardOverlay();
        },
        "Shop/Claim", Style(48, SceneBuilder::kWhite, true));
    engine::Object* confetti = builder.Node("Confetti", overlay, Place::Fill());
    shop.confettiParticleParent = &confetti->transform();
    shop.confettiParticlePrefab = &ShopScreenBuilder::ConfettiPrefab();
    shop.confettiParticleColors = {{0.95f, 0.33f, 0.3f, 1},
                                   {0.98f, 0.8f, 0.25f, 1},
                                   {0.35f, 0.75f, 0.45f, 1},
                                   {0.3f, 0.6f, 0.95f, 1},
                                   {0.9f, 0.5f, 0.85f, 1}};
    shop.confettiParticleAmount = 50;
}

}  // namespace

// Adds the shop screen under parent and its opening button on newDayCard, which is outside the
// shop's own screen. The builder's sprites must outlive the templates, and cash may be null.
ShopScreenBuilder::Objects ShopScreenBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                    engine::Object& newDayCard, UIElement* cash,
                                                    const Catalogue& catalogue) {
    Objects out;
    // Comes first because the prefab functions make their builders from what is kept here, and
    // they can run once the ShopPanel has the prefabs.
    builder.KeepForTemplates();
    out.panel = builder.Screen("Shop", &parent, ScreenID::Shop);
    engine::Object& screen = out.panel->gameObject();
    out.shop = screen.AddComponent<ShopPanel>();
    // The dimmer takes taps, so what lies behind the open shop cannot be pressed through it.
    builder.Tint("Dim", &screen, Place::Fill(), {0.12f, 0.07f, 0.04f, 0.55f})->SetRaycastTarget(true);
    engine::Object* panel =
        &builder.Picture("Panel", &screen, Place::Fill(70, 40, 70, 80), "ui/panel")->gameObject();
    engine::Image* ribbon = builder.Picture(
        "Ribbon", panel, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {560, 120}), "ui/panel_dark");
    TextStyle heading = Style(56, SceneBuilder::kCream, true);
    heading.shadow = true;
    builder.Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8), "Shop/Title", heading);
    // Centred 50 in and 50 down from the panel's corner at 110 wide, the button sticks out 5
    // beyond both edges.
    out.closeButton = builder.Button("Close", panel, Place::At({1, 1}, {0.5f, 0.5f}, {-50, -50}, {110, 110}),
                                     "ui/button_close", [] {
                                         if (ShopPanel* shop = ShopPanel::Instance()) shop->Close();
                                     });
    BuildDecor(builder, *panel, *out.shop);
    BuildOffers(builder, *panel, catalogue, out);
    BuildOverlay(builder, screen, catalogue, *out.shop, out);
    out.shopButton =
        builder.Button("ShopButton", &newDayCard, Place::At({1, 0}, {0.5f, 0.5f}, {-72, 78}, {112, 112}),
                       "ui/button_shop", [] {
                           if (ShopPanel* shop = ShopPanel::Instance()) shop->Open();
                       });
    // Lists the shop among the screens where the cash element is visible. Each call adds one
    // entry, so building twice with the same element lists it twice.
    if (cash != nullptr) cash->visibleInScreen.push_back(ScreenID::Shop);
    return out;
}

// Made on first use and kept for the rest of the program, so the address that BuildDecor stores in
// the ShopPanel stays good. The same goes for the tab and confetti prefabs.
const engine::Prefab& ShopScreenBuilder::CardPrefab() {
    static const engine::Prefab prefab{"ShopCard", [](engine::Object& root) { BuildCard(root); }};
    return prefab;
}

const engine::Prefab& ShopScreenBuilder::TabPrefab() {
    static const engine::Prefab prefab{"ShopCategoryTab", [](engine::Object& root) { BuildTab(root); }};
    return prefab;
}

const engine::Prefab& ShopScreenBuilder::ConfettiPrefab() {
    static const engine::Prefab prefab{"Confetti", [](engine::Object& root) { BuildConfetti(root); }};
    return prefab;
}

}  // namespace game
