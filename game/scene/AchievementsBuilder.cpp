/*
 * Builds the achievement objects of the main scene from one constant table. Build makes the two
 * managers, walks the table for the sticker strip and hands the resulting definitions to the
 * achievement manager, then adds the open button, the popup and the full screen, which walks the
 * same table for its tiles. The row order is therefore the order of stickers, definitions and
 * tiles alike. ItemAchievement only searches the table and needs no scene.
 */
#include "game/scene/AchievementsBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/scene/SceneBuilder.h"
#include "game/services/AchievementManager.h"
#include "game/services/AchievementPopupUI.h"
#include "game/services/AchievementSticker.h"
#include "game/services/AchievementsScreenUI.h"
#include "game/services/LoginManager.h"
#include "game/services/OpenAchievementsButton.h"

namespace game {

namespace {

// One row of the table. The sprite name and the store id are separate fields because neither
// follows from the other: Serve10Customer pairs sticker_serve10_customer with serve_10_customers.
struct Authored {
    Achievement achievement;
    const char* sticker;  // sprite id under ui/
    const char* storeId;  // the id in the stores' game services
    bool secret;
    ItemType item;  // the table object whose unlock earns it (with `byItem`)
    // Needed because item alone cannot say "none": ItemType{} is the value zero, which may be a
    // real table object.
    bool byItem;
};

// The nineteen achievements, in the order their stickers stand.
constexpr Authored kAchievements[] = {
    {Achievement::UnlockLocationErbil, "sticker_unlock_location_erbil", "unlock_location_erbil", false,
     ItemType{}, false},
    {Achievement::UnlockLocationBaghdad, "sticker_unlock_location_baghdad", "unlock_location_baghdad", false,
     ItemType{}, false},
    {Achievement::UnlockLocationJordan, "sticker_unlock_location_jordan", "unlock_location_jordan", false,
     ItemType{}, false},
    {Achievement::UnlockLocationRiyadh, "sticker_unlock_location_riyadh", "unlock_location_riyadh", false,
     ItemType{}, false},
    {Achievement::UnlockLocationChina, "sticker_unlock_location_china", "unlock_location_china", false,
     ItemType{}, false},
    {Achievement::Serve10Customer, "sticker_serve10_customer", "serve_10_customers", false, ItemType{},
     false},
    {Achievement::Serve100Customer, "sticker_serve100_customer", "serve_100_customers", false, ItemType{},
     false},
    {Achievement::ServeSweets, "sticker_serve_sweets", "serve_sweets", false, ItemType{}, false},
    {Achievement::ServeGooToCustomer, "sticker_serve_goo_to_customer", "serve_goo_to_customer", true,
     ItemType{}, false},
    {Achievement::UnlockItemGreenTea, "sticker_unlock_item_green_tea", "unlock_item_green_tea", false,
     ItemType::GreenTeaIngredientContainer, true},
    {Achievement::UnlockItemMilk, "sticker_unlock_item_milk", "unlock_item_milk", false,
     ItemType::MilkJarIngredientContainer, true},
    {Achievement::UnlockItemCardamom, "sticker_unlock_item_cardamom", "unlock_item_cardamom", false,
     ItemType::CardamomIngredientContainer, true},
    {Achievement::UnlockItemCinnamon, "sticker_unlock_item_cinnamon", "unlock_item_cinnamon", false,
     ItemType::CinnamonIngredientContainer, true},
    {Achievement::UnlockItemFlower, "sticker_unlock_item_flower", "unlock_item_flower", false,
     ItemType::FlowerIngredientContainer, true},
    {Achievement::UnlockItemLemoBasrai, "sticker_unlock_item_lemo_basrai", "unlock_item_lemon_basrai", false,
     ItemType::LemonBasraiTeaIngredientContainer, true},
    {Achievement::UnlockItemCoffee, "sticker_unlock_item_coffee", "unlock_item_coffee", false,
     ItemType::CoffeeIngredientContainer, true},
    {Achievement::UnlockItemSaudiCoffee, "sticker_unlock_item_saudi_coffee", "unlock_item_saudi_coffee",
     false, ItemType::SaudiCoffeeIngredientContainer, true},
    {Achievement::UnlockItemSaffron, "sticker_unlock_item_saffron", "unlock_item_saffron", false,
     ItemType::SaffronIngredientContainer, true},
    {Achievement::UnlockItemMint, "sticker_unlock_item_mint", "unlock_item_mint", false,
     ItemType::MintIngredientContainer, true},
};
// Taken from the table, so a new row widens the strip and adds a tile by itself. With 19 rows the
// strip is 86 * 19 + 24 = 1658 wide.
constexpr int kCount = sizeof(kAchievements) / sizeof(kAchievements[0]);

std::string SpriteOf(const Authored& a) {
    return std::string("ui/") + a.sticker;
}

// The text key comes from the enum value and not from the row's strings, so renaming an
// Achievement value also changes the key its translations are looked up by.
std::string DescriptionOf(const Authored& a) {
    return "Achievements/" + engine::Fmt::Enum(a.achievement);
}

// The strip of stickers along the foot of the end-of-day screen.
std::vector<AchievementDefinition> BuildStickers(SceneBuilder& builder, engine::Object& endOfDay,
                                                 AchievementsBuilder::Objects& out) {
    constexpr float kSize = 76, kStep = 86;
    engine::Object* strip = &builder
                                 .Picture("AchievementStickers", &endOfDay,
                                          Place::At({0.5f, 0}, {0, 92}, {kStep * kCount + 24, kSize + 28}),
                                          "ui/hud_pill", {1, 1, 1, 0.85f})
                                 ->gameObject();
    std::vector<AchievementDefinition> definitions;
    for (int i = 0; i < kCount; ++i) {
        const Authored& a = kAchievements[i];
        // Centres the row on the strip: (19 - 1) / 2 is 9, so x runs from -774 through 0 for the
        // tenth sticker to 774. Dividing by a float keeps an even count centred too, on half
        // steps.
        const float x = (i - (kCount - 1) / 2.0f) * kStep;
        // The button gets an empty click handler; the AchievementSticker added to the same object
        // below is told which achievement it stands for.
        engine::Button* button =
            builder.Button(engine::Fmt::Enum(a.achievement), strip,
                           Place::At({0.5f, 0.5f}, {x, 0}, {kSize, kSize}), SpriteOf(a), {});
        auto* shadow = button->gameObject().AddComponent<engine::Shadow>();
        shadow->SetEffectDistance({-4, -4});
        auto* sticker = button->gameObject().AddComponent<AchievementSticker>();
        sticker->achievement = a.achievement;
        // Filled in step with the definitions, so the same index means the same achievement in
        // both lists.
        out.stickers.push_back(sticker);
        AchievementDefinition d;
        d.achievement = a.achievement;
        // This is the Image on the button's own object, so whatever is changed through the
        // definition shows in the strip.
        d.stickerImage = button->gameObject().GetComponent<engine::Image>();
        d.descriptionKey = DescriptionOf(a);
        d.isSecret = a.secret;
        // One store id yields three: serve_sweets stays bare for Android and becomes
        // ios.serve_sweets and desktop.serve_sweets for the others. Editing a row's storeId
        // changes all three.
        d.iOSAchievementID = std::string("ios.") + a.storeId;
        d.androidAchievementID = a.storeId;
        d.desktopAchievementID = std::string("desktop.") + a.storeId;
        definitions.push_back(d);
    }
    return definitions;
}

// A dimmed popup layer with a cream panel and a close button at its top-right corner.
struct PopupFrame {
    engine::Object* root = nullptr;
    engine::Object* panel = nullptr;
    engine::Button* close = nullptr;
};

// Common start of the popup and the screen. The close button is made without a handler, because
// the component that does the closing is added later by the caller, which must attach the listener
// itself.
PopupFrame BuildFrame(SceneBuilder& builder, engine::Object& popups, const char* name, engine::Vector2 size) {
    PopupFrame frame;
    frame.root = builder.Node(name, &popups, Place::Fill());
    builder.Tint("Dim", frame.root, Place::Fill(), {0.12f, 0.07f, 0.04f, 0.6f});
    frame.panel = &builder.Picture("Panel", frame.root, Place::At({0.5f, 0.5f}, {0, 0}, size), "ui/panel")
                       ->gameObject();
    // The button's centre lies 30 inside the panel's corner and half its size is 48, so it sticks
    // out 18 past the top and right edges.
    frame.close = builder.Button("Close", frame.panel, Place::At({1, 1}, {0.5f, 0.5f}, {-30, -30}, {96, 96}),
                                 "ui/button_close", {});
    return frame;
}

// The popup starts hidden by alpha 0 while its root object stays active, unlike the screen below,
// which is switched off as a whole.
AchievementPopupUI* BuildPopup(SceneBuilder& builder, engine::Object& popups) {
    const PopupFrame frame = BuildFrame(builder, popups, "AchievementPopup", {720, 560});
    engine::Object* panel = frame.panel;
    SceneBuilder::Group(*frame.root, 0, false);
    auto* popup = frame.root->AddComponent<AchievementPopupUI>();
    // The lambda holds a raw pointer; the popup sits on the frame's root, an ancestor of this
    // button, so both belong to one tree.
    frame.close->onClick().AddListener([popup] { popup->CloseAchievementPopupPanel(); }, popup);
    popup->popupPanelRectTransform = panel;
    // The picture and the description key are only starting values, as no achievement has been
    // chosen at build time.
    popup->thumbnail = builder.Picture("Thumbnail", panel, Place::At({0.5f, 0.62f}, {0, 0}, {260, 260}),
                                       "ui/sticker_unlock_location_erbil");
    TextStyle style;
    style.size = 38;
    popup->description = builder.Term("Description", panel, Place::At({0.5f, 0.2f}, {0, 0}, {620, 150}),
                                      "Achievements/Title", style);
    return popup;
}

AchievementsScreenUI* BuildScreen(SceneBuilder& builder, engine::Object& popups) {
    const PopupFrame frame = BuildFrame(builder, popups, "AchievementsScreen", {1600, 900});
    engine::Object* panel = frame.panel;
    auto* screen = frame.root->AddComponent<AchievementsScreenUI>();
    frame.close->onClick().AddListener([screen] { screen->Hide(); }, screen);
    TextStyle title;
    title.size = 56;
    title.bold = true;
    builder.Term("Title", panel, Place::At({0.5f, 1}, {0, -70}, {900, 90}), "Achievements/Title", title);
    TextStyle caption;
    caption.size = 22;
    constexpr int kColumns = 5;
    for (int i = 0; i < kCount; ++i) {
        const Authored& a = kAchievements[i];
        // The column is i % 5, giving x from -600 to 600. The row is i / 5 and must be divided as
        // integers before the float factor: i = 18 is column 3, row 3, so x = 300 and y = 250 -
        // 525 = -275.
        const float x = (i % kColumns - (kColumns - 1) / 2.0f) * 300;
        const float y = 250 - (i / kColumns) * 175.0f;
        // Tiles of 290 by 170 on steps of 300 and 175 leave gaps of 10 and 5. The extra -40 lowers
        // the whole grid below the title.
        engine::Object* tile = builder.Node(engine::Fmt::Enum(a.achievement), panel,
                                            Place::At({0.5f, 0.5f}, {x, y - 40}, {290, 170}));
        AchievementsScreenUI::Tile t;
        t.achievement = a.achievement;
        t.sticker = builder.Picture("Sticker", tile, Place::At({0.5f, 1}, {0, 0}, {100, 100}), SpriteOf(a));
        t.description = builder.Term("Description", tile, Place::At({0.5f, 0}, {0, 0}, {280, 64}),
                                     DescriptionOf(a), caption);
        screen->tiles.push_back(t);
    }
    frame.root->SetActive(false);
    return screen;
}

}  // namespace

// Returns the first item row of that type. Without the byItem test a type of value zero would
// match the Erbil row, whose item is mere filler. MilkJarIngredientContainer, for example, gives
// UnlockItemMilk.
Achievement AchievementsBuilder::ItemAchievement(ItemType type) {
    for (const Authored& a : kAchievements) {
        if (a.byItem && a.item == type) return a.achievement;
    }
    return Achievement::None;
}

// The result holds plain pointers to objects parented under managers, endOfDay and popups, so they
// are good only while those trees live.
AchievementsBuilder::Objects AchievementsBuilder::Build(SceneBuilder& builder, engine::Object& managers,
                                                        engine::Object& endOfDay, engine::Object& popups) {
    Objects out;
    out.login = engine::Object::Create("LoginManager", &managers)->AddComponent<LoginManager>();
    out.manager = engine::Object::Create("AchievementManager", &managers)->AddComponent<AchievementManager>();
    // One call does two jobs: BuildStickers fills out.stickers as it goes and returns the
    // definitions. The manager has to exist by now to receive them.
    out.manager->SetDefinitions(BuildStickers(builder, endOfDay, out));
    TextStyle caption;
    caption.size = 34;
    caption.bold = true;
    caption.color = SceneBuilder::kWhite;
    caption.shadow = true;
    engine::Button* open =
        builder.Button("OpenAchievements", &endOfDay, Place::At({1, 1}, {1, 1}, {-40, -40}, {400, 110}),
                       "ui/button_secondary", {}, "Achievements/Open", caption);
    open->gameObject().AddComponent<OpenAchievementsButton>();
    out.openButton = &open->gameObject();
    out.popup = BuildPopup(builder, popups);
    out.screen = BuildScreen(builder, popups);
    return out;
}

}  // namespace game
