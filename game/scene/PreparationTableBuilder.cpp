/*
 * Furnishes the preparation table with shelves, jars, cups, vessels, samovar, stoves, working
 * slots and washing cabinet, all laid out in one fixed frame. PreparationTableBuilder::Build drops
 * the old templates, renews the builder that clones are made with, and lets one helper object
 * create the groups in drawing order while it collects jars, labels, unlockables and skins for
 * Wire. Movable cups, kettles and milk pans come from prefabs, whose functions run later, when a
 * clone is made. Those functions keep pointers to the constant rows and the catalogue, so both
 * must outlive the templates.
 */
#include "game/scene/PreparationTableBuilder.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/Catalogue.h"
#include "game/preparation/ingredients/IngredientClump.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/ingredients/IngredientIndependentContainer.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/Highlightable.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/preparation/items/TableSprites.h"
#include "game/preparation/items/WasherCabinet.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/pouring/PortableGasStove.h"
#include "game/preparation/pouring/PouringGauge.h"
#include "game/preparation/pouring/Samovar.h"
#include "game/preparation/vessels/Kettle.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "game/scene/AchievementsBuilder.h"
#include "game/scene/HeatingGameBuilder.h"
#include "game/scene/MilkPanBuilder.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"

namespace game {

using engine::Vector2;

namespace {

// A box placed by its centre in the table's 1920 x 1080 frame (bottom-left origin).
Place At(float x, float y, float w, float h) {
    // Anchored to the parent's bottom-left corner, so y grows upwards and a box stands on a line
    // when its centre is half its height above it: a jar 110 high standing at 800 has its centre
    // at 855.
    return Place::At({0, 0}, {0.5f, 0.5f}, {x, y}, {w, h});
}
// A box placed by its centre relative to its parent's centre.
Place Around(float x, float y, float w, float h) {
    return Place::At({0.5f, 0.5f}, {x, y}, {w, h});
}

// The states a cup passes through on the table before it is heated or served.
constexpr ItemState kCupStates[] = {ItemState::None, ItemState::HasIngredient,
                                    static_cast<ItemState>(static_cast<int>(ItemState::HasIngredient) |
                                                           static_cast<int>(ItemState::IsHeated))};

// One row describes both the cup's place on the shelf and the movable cup cloned from it.
// Templates keep the address of their row, so rows must stay in static storage.
struct CupKind {
    ItemType type;
    Container container;
    const char* name;
    const char* bodySkin;    // default skin key, or null for an unskinned body
    const char* bodySprite;  // what the body shows before a skin
    Vector2 size;
    const char* liquid;
    float maskHeight;  // the part of the cup through which liquid shows, from the top
    bool saucer;
};

// The order is the order on the shelf from left to right. A mask height equal to the cup's height,
// as for the two glasses, lets liquid show all the way down; the other cups show it only near the
// rim, such as the top 42 of 100 units.
constexpr CupKind kCups[] = {
    {ItemType::Zimbrel,
     Container::Zimbrel,
     "Zimbrel",
     "zimbrel_glass_default",
     "skins/zimbrel_glass_default_0",
     {100, 140},
     "recipes/black_tea_glass",
     140,
     true},
    {ItemType::ZimbrelWithHandle,
     Container::ZimbrelWithHandle,
     "ZimbrelWithHandle",
     "zimbrel_with_handle_default",
     "skins/zimbrel_with_handle_default_0",
     {130, 140},
     "recipes/milk_handle_glass",
     140,
     false},
    {ItemType::CoffeeCup,
     Container::CoffeeCup,
     "CoffeeCup",
     nullptr,
     "scene/coffee_cup",
     {120, 100},
     "scene/coffee_cup_liquid",
     42,
     false},
    {ItemType::SaudiCoffeeCup,
     Container::SaudiCoffee,
     "SaudiCoffeeCup",
     nullptr,
     "scene/saudi_cup",
     {100, 84},
     "scene/saudi_cup_liquid",
     38,
     false},
    {ItemType::ChineseCup,
     Container::ChineseCup,
     "ChineseCup",
     "chinese_cup_default",
     "skins/chinese_cup_default_0",
     {120, 100},
     "scene/chinese_cup_liquid",
     40,
     false},
};

// A row with a null skin must name a sprite, because Jars builds a string from one or the other.
// Null contents mean that no contents picture is made, as for the milk jar and the sweets.
struct JarKind {
    ItemType type;
    Ingredient ingredient;
    const char* skin;    // null: the jar sprite below, unskinned
    const char* sprite;  // jar (slot 0) when unskinned
    const char* contents;
    const char* label;  // the term of its label under the shelf
};

// The order is the order on the upper shelf. The 14 jars stand 108 apart with centres from 260 to
// 1664, which fits the board from 100 to 1820; at this spacing one more row still fits.
constexpr JarKind kJars[] = {
    {ItemType::BlackTeaIngredientContainer, Ingredient::BlackTeaLeaves, "tea_ingredient_container_default",
     nullptr, "ingredients/black_tea_leaves_image", "Shop/BlackTeaLeaves"},
    {ItemType::GreenTeaIngredientContainer, Ingredient::GreenTeaLeaves, "tea_ingredient_container_default",
     nullptr, "ingredients/green_tea_leaves_image", "Shop/GreenTeaLeaves"},
    {ItemType::LemonBasraiTeaIngredientContainer, Ingredient::LemonBasrai, "tea_ingredient_container_default",
     nullptr, "ingredients/lemon_basrai_image", "Shop/LemoBasrai"},
    {ItemType::CoffeeIngredientContainer, Ingredient::Coffee, "tea_ingredient_container_default", nullptr,
     "ingredients/coffee_image", "Shop/Coffee"},
    {ItemType::SaudiCoffeeIngredientContainer, Ingredient::SaudiCoffee, "tea_ingredient_container_default",
     nullptr, "ingredients/saudi_coffee_image", "Shop/SaudiCoffee"},
    {ItemType::ChinaTeaContainer, Ingredient::ChineseTeaLeaves, "chinese_tea_container", nullptr,
     "ingredients/chinese_tea_leaves_image", "Recipes/ChineseTea"},
    {ItemType::SugarIngredientContainer, Ingredient::Sugar, "sugar_container_default", nullptr,
     "ingredients/sugar_image", "Shop/Sugar"},
    {ItemType::CardamomIngredientContainer, Ingredient::Cardamom, "glass_ingredient_container_default",
     nullptr, "ingredients/cardamom_image", "Shop/Cardamom"},
    {ItemType::CinnamonIngredientContainer, Ingredient::CinnamomumStick, "glass_ingredient_container_default",
     nullptr, "ingredients/cinnamomum_stick_image", "Shop/Cinnamon"},
    {ItemType::FlowerIngredientContainer, Ingredient::Flower, "glass_ingredient_container_default", nullptr,
     "ingredients/flower_image", "Shop/Flower"},
    {ItemType::SaffronIngredientContainer, Ingredient::Saffron, "glass_ingredient_container_default", nullptr,
     "ingredients/saffron_image", "Shop/Saffron"},
    {ItemType::MintIngredientContainer, Ingredient::Mint, "glass_ingredient_container_default", nullptr,
     "ingredients/mint_image", "Shop/Mint"},
    {ItemType::MilkJarIngredientContainer, Ingredient::Milk, nullptr, "scene/milk_jar", nullptr,
     "Shop/MilkJar"},
    {ItemType::SweetsIngredientContainer, Ingredient::SweetsIngredient, nullptr, "scene/sweets_container",
     nullptr, "Shop/Sweets"},
};

// Templates keep the address of a row, as they do for cups, so a row must not be a temporary copy.
struct KettleKind {
    ItemType type;
    const char* name;
    const char* skin;  // default skin key: body (slot 0) and lid (slot 1)
    const char* liquid;
};

constexpr KettleKind kKettles[] = {
    {ItemType::Kettle, "Kettle", "kettle_silver_skin", "scene/kettle_liquid"},
    {ItemType::ChineseKettle, "ChineseKettle", "chinese_kettle_default", "scene/chinese_kettle_liquid"},
};

// Returns the static row itself, whose address KettleTemplate may store. Null means that the type
// is no kettle, which VesselStands uses to tell the pans apart.
const KettleKind* FindKettle(ItemType type) {
    for (const KettleKind& kind : kKettles) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// Keeps the table's 1080-high frame inside a screen that is wider than 16:9 (and so lower in canvas
// units): the whole frame shrinks until its shelves clear the top bar.
class FitFrameToHeight : public engine::Component {
public:
    static constexpr float kFrameHeight = 1080;

protected:
    // Checked on every update, so the frame follows a window that changes its shape. A parent 930
    // high gives 930 / 1080, about 0.86; a parent 1440 high is capped at 1, so the table never
    // grows beyond its designed size.
    void Update() override {
        engine::RectTransform* parent = transform().parent();
        if (parent == nullptr) return;
        const float scale = std::min(1.0f, parent->rect().height / kFrameHeight);
        // The transform is written only when the scale has changed. The same height gives the same
        // quotient, so the exact comparison settles after one write.
        if (transform().localScale().x != scale) transform().SetLocalScale({scale, scale, 1});
    }
};

// The flames of a stove's plate: lit, flickering between their frames, while a vessel heats on it.
class PlateFlames : public engine::Component {
public:
    // How long each of the two flame pictures stays up; a full flicker takes 0.3 seconds.
    static constexpr float kFrameSeconds = 0.15f;

    // Set by Flames after the component is added; Update does nothing while the plate or the flame
    // picture is null.
    ItemSlot* plate = nullptr;
    engine::Image* flames = nullptr;
    const engine::Sprite* frames[2] = {nullptr, nullptr};

protected:
    // The state is read from the plate each time instead of being stored, so the flames go out by
    // themselves when the vessel is lifted off or stops heating.
    void Update() override {
        if (plate == nullptr || flames == nullptr) return;
        // The cast gives null both for no item and for an item that is not a fillable vessel, so
        // either leaves the flames out.
        const auto* vessel = dynamic_cast<const FillableVessel*>(plate->CurrentItem());
        const bool lit = vessel != nullptr && vessel->IsHeatingNow();
        if (flames->gameObject().activeSelf() != lit) flames->gameObject().SetActive(lit);
        if (!lit) return;
        // Taken from the game time, so all lit stoves flicker in step: at 0.40 s the quotient is
        // 2, which gives frame 0, and at 0.50 s it is 3, which gives frame 1.
        const int frame = static_cast<int>(engine::Time::time() / kFrameSeconds) % 2;
        // A frame without a sprite is skipped and leaves the picture before it in place.
        if (frames[frame] != nullptr && flames->sprite() != frames[frame]) flames->SetSprite(frames[frame]);
    }
};

// The cup templates outlive every pool that clones them; a new scene build makes them anew, with the
// builder their clones are made by (long after the scene build, from the same sprites and fonts).
std::deque<engine::Prefab>& CupTemplates() {
    // A deque, because adding at its end leaves references to earlier elements valid. The shelf
    // spawners hold pointers to these prefabs while more are added; a vector could move them. It
    // holds the kettle and milk pan templates as well as the cups.
    static std::deque<engine::Prefab> templates;
    return templates;
}
std::unique_ptr<SceneBuilder>& TemplateBuilder() {
    // Empty until PreparationTableBuilder::Build fills it. Template functions dereference it
    // without a check, so no clone may be made before that.
    static std::unique_ptr<SceneBuilder> builder;
    return builder;
}

// Gathers what the group methods share: the builder, the catalogue and the lists to fill. It owns
// none of them and must not outlive them. One instance furnishes the table, and each cup or kettle
// clone gets a short-lived one of its own.
class Build {
public:
    Build(SceneBuilder& b, const Catalogue& c, PreparationTableBuilder::Objects& o) : b_(b), c_(c), out_(o) {}

    // ---------------------------------------------------------------------------------- shared parts

    SkinnableItem* Skin(engine::Object& object, ItemType type, const char* skinKey,
                        std::vector<engine::Image*> images, bool listed = true) {
        // The order of the images matters: the first takes the skin's slot 0, the second slot 1,
        // so a body is passed before its lid or crown.
        auto* skin = object.AddComponent<SkinnableItem>();
        skin->itemType = type;
        skin->imagesToApplySkin = std::move(images);
        // A null key leaves the item without a current skin, and its images keep the sprites they
        // were built with.
        skin->currentSkinScriptableObject = skinKey != nullptr ? c_.FindSkin(skinKey) : nullptr;
        // Clones pass false here. The list goes to the settings once, at the end of the scene
        // build, while clones are made later.
        if (listed) out_.skinnableItems.push_back(skin);
        return skin;
    }

    UnlockableItem* Unlockable(engine::Object& object, ItemType type) {
        auto* unlockable = object.AddComponent<UnlockableItem>();
        unlockable->type = type;
        // The achievement is looked up from the item type, and the flag below follows from it, so
        // the two cannot disagree.
        unlockable->unlockAchievement = AchievementsBuilder::ItemAchievement(type);
        unlockable->doesItUnlockAchievementWhenItemUnlock =
            unlockable->unlockAchievement != Achievement::None;
        out_.unlockableItems.push_back(unlockable);
        return unlockable;
    }

    // A glow behind `shown` (a copy of its picture) and the shine on it; conditions need an Item here.
    Highlightable* Glow(engine::Object& object, engine::Image& shown,
                        std::vector<HighlightCondition> conditions, ItemLocation ownLocation) {
        // The glow lies behind the picture: under the same parent just before it, or first under the object.
        engine::Image* outline = nullptr;
        // If the picture is on the object itself, a child would be drawn over it, so the glow has
        // to become a sibling. This is the case for the slot mats and the closed cabinet door; the
        // other callers pass a child picture. An object without a parent takes the second way. In
        // both, the picture must already have a sprite, whose id is read here.
        if (&shown.gameObject() == &object && object.parent() != nullptr) {
            const engine::RectTransform& rect = object.transform();
            Place same = Place::At(rect.anchorMin(), rect.pivot(), rect.anchoredPosition(), rect.sizeDelta());
            // Place::At sets a single anchor point, so the far anchor is copied separately.
            // Without it the glow of a stretched picture, such as the closed door, would not
            // stretch with it.
            same.anchorMax = rect.anchorMax();
            outline = b_.Picture("Outline", object.parent(), same, shown.sprite()->id);
            // Taking the object's own index pushes the object one further: with the object at 3,
            // the glow ends up at 3 and the object at 4. An index read before this call is
            // therefore out of date.
            outline->gameObject().SetSiblingIndex(object.GetSiblingIndex());
        } else {
            outline = b_.Picture("Outline", &object, Place::Fill(), shown.sprite()->id);
            outline->gameObject().SetAsFirstSibling();
        }
        auto* glow = object.AddComponent<Highlightable>();
        glow->outlineImage = outline;
        glow->shineImages = {&shown};
        glow->highlightConditions = std::move(conditions);
        // Callers that need an Item with a type of its own add it before they call Glow, as the
        // shelf places do; otherwise a bare one with only a location is added here. With no
        // conditions ownLocation is not used.
        if (!glow->highlightConditions.empty() && object.GetComponent<Item>() == nullptr) {
            auto* own = object.AddComponent<Item>();
            own->itemLocation = ownLocation;
        }
        return glow;
    }

    // Lists every pairing of a type with a state. Three vessels in two states give six entries,
    // all with the same place of origin.
    static HighlightCondition WhenDragged(std::initializer_list<ItemType> types,
                                          std::initializer_list<ItemState> states,
                                          ItemLocation from = ItemLocation::Anywhere) {
        HighlightCondition condition;
        for (ItemType type : types) {
            for (ItemState state : states) condition.whenItemsAreDragged.push_back({type, from, state});
        }
        return condition;
    }

    // Covers the five cups in their three table states, 15 entries. It reads kCups, so a cup added
    // there lights the working slots without a change here.
    static HighlightCondition AnyCup(ItemLocation from = ItemLocation::Anywhere) {
        HighlightCondition condition;
        for (const CupKind& cup : kCups) {
            for (ItemState state : kCupStates)
                condition.whenItemsAreDragged.push_back({cup.type, from, state});
        }
        return condition;
    }

    // Sets up only the rule of what may be dropped and where the slot counts as being; the caller
    // provides the picture that catches the pointer.
    ItemSlot* Slot(engine::Object& object, ItemLocation location, std::vector<ItemType> accepted = {}) {
        auto* slot = object.AddComponent<ItemSlot>();
        slot->_slotLocation = location;
        slot->_acceptedItemTypes = std::move(accepted);
        return slot;
    }

    // ------------------------------------------------------------------------------------ cup template

    void CupParts(engine::Object& root, const CupKind& kind) {
        const float w = kind.size.x;
        const float h = kind.size.y;
        auto* group = SceneBuilder::Group(root, 1, true);
        auto* cup = root.AddComponent<Zimbrel>();
        cup->itemType = kind.type;
        cup->containerType = kind.container;
        cup->canvasGroup = group;
        // The time in seconds for the flight back to a slot.
        cup->returnToSlotSeconds = 0.5f;

        // The children are created from back to front: saucer, back wall, liquid, body. The liquid
        // must come between the back and the body to look as if it were inside the glass. Cups
        // without a saucer or a back wall keep null for it.
        engine::Image* saucer = nullptr;
        if (kind.saucer)
            saucer = b_.Picture("Saucer", &root, Around(0, -h * 0.5f + 6, 160, 56),
                                "skins/zimbrel_saucer_plain_0");
        engine::Image* back = nullptr;
        if (kind.type == ItemType::Zimbrel)
            back = b_.Picture("Back", &root, Place::Fill(), "scene/zimbrel_back");

        // Hangs from the cup's rim and clips the liquid and leaves to the part of the cup where
        // they may show.
        engine::Object* mask =
            b_.Node("LiquidMask", &root, Place::At({0.5f, 1}, {0.5f, 1}, {0, 0}, {w, kind.maskHeight}));
        mask->AddComponent<engine::RectMask>();
        // Starts a full cup height below the rim, where the mask hides it, and shows as it is
        // raised. In a coffee cup 100 high with a mask of 42, the first liquid appears once it has
        // risen 58.
        cup->liquidImage =
            b_.Picture("Liquid", mask, Place::At({0.5f, 1}, {0.5f, 1}, {0, -h}, {w, h}), kind.liquid);
        // Sits in the same mask, so leaves below the window are clipped as well. In a coffee cup
        // they start 55 down, under the 42 that show; in a glass they start 77 down, inside its
        // 140.
        cup->particleInLiquidImage =
            b_.Picture("Leaves", mask, Place::At({0.5f, 1}, {0.5f, 1}, {0, -h * 0.55f}, {w * 0.8f, 26}),
                       "scene/mint_leaves");
        engine::Image* body = b_.Picture("Body", &root, Place::Fill(), kind.bodySprite);
        cup->sugarObj = &b_.Picture("Sugar", &root, Around(0, -h * 0.3f, 34, 34), "ingredients/sugar_single")
                             ->gameObject();
        // Covers the whole cup and is made after the body, so it is drawn over it; it stays off
        // until there is something to show.
        cup->overpouringImage = b_.Picture("Spill", &root, Place::Fill(), "recipes/black_tea_overpour_1");
        cup->overpouringImage->gameObject().SetActive(false);
        cup->zimbrelBody = body;
        cup->zimbrelBack = back;
        cup->zimbrelSaucer = saucer;

        // Fully transparent, yet it takes the pointer. The negative margins make it 10 larger on
        // each side, so a glass of 100 by 140 can be grabbed in an area of 120 by 160.
        engine::Image* zone = b_.Tint("DragZone", &root, Place::Fill(-10, -10, -10, -10), {1, 1, 1, 0});
        zone->SetRaycastTarget(true);
        zone->gameObject().SetTag("Zimbrel");
        cup->dragZoneImage = zone;

        engine::Image* star = b_.Picture("Star", &root, Around(0, h * 0.5f + 30, 90, 90), "scene/cup_star");
        SceneBuilder::Group(star->gameObject(), 0, false);
        star->gameObject().SetActive(false);
        cup->starImage = star;

        // The icons of what is inside, on an arc over the cup.
        engine::Object* list = b_.Node("Ingredients", &root, Around(0, h * 0.5f + 44, 260, 90));
        // The whole arc sits in one group that starts at 0, so the icons can be shown together
        // without touching each one.
        cup->rectTransformIngredientRadialGroup = SceneBuilder::Group(*list, 0, false);
        const Vector2 arc[] = {{-96, -8}, {-34, 22}, {34, 22}, {96, -8}};
        for (const Vector2& at : arc) {
            engine::Image* holder = b_.Picture("Holder", list, Around(at.x, at.y, 58, 58), "ui/white_round",
                                               SceneBuilder::kCream);
            // Filled from left to right along the arc, so the index in the list is also the
            // position. There are four places, and each starts with the empty sprite.
            cup->ingredientImages.push_back(
                b_.Picture("Icon", &holder->gameObject(), Place::Fill(6, 6, 6, 6), "ui/empty"));
        }

        // The fill gauge over the cup while it is poured into.
        engine::Object* gauge = b_.Node("PouringGauge", &root, Around(0, h * 0.5f + 30, 232, 44));
        // The gauge is part of each clone, so two cups never share a needle. Its group starts at
        // 0, which keeps it out of sight until the cup is poured into.
        auto* pouring = gauge->AddComponent<PouringGauge>();
        pouring->canvasGroup = SceneBuilder::Group(*gauge, 0, false);
        b_.AddImage(*gauge, "scene/pouring_gauge_track");
        pouring->fillRegion = &gauge->transform();
        // The zone and the needle are both anchored to the track's left end, so their x positions
        // are measured from the same origin along its 232 units.
        pouring->greenZone = &b_.Picture("Zone", gauge, Place::At({0, 0}, {0, 0}, {0, 0}, {20, 44}),
                                         "scene/gauge_zone", {1, 1, 1, 0.8f})
                                  ->transform();
        pouring->needle = &b_.Picture("Needle", gauge, Place::At({0, 0.5f}, {0.5f, 0}, {16, 14}, {28, 30}),
                                      "scene/pouring_gauge_needle")
                               ->transform();
        cup->pouringGauge = pouring;

        // A glass with a saucer carries two skin components on the same object, one for each item
        // type, because cup and saucer skins are chosen separately. A cup with neither a body skin
        // nor a saucer gets none.
        if (kind.bodySkin != nullptr) Skin(root, kind.type, kind.bodySkin, {body}, false);
        if (saucer != nullptr) Skin(root, ItemType::ZimbrelSaucer, "zimbrel_saucer_plain", {saucer}, false);
        // The cup lights up while a filled kettle or milk pan is dragged, whether the vessel is
        // only filled or also heated; an empty one does not light it.
        Glow(root, *body,
             {WhenDragged({ItemType::Kettle, ItemType::ChineseKettle, ItemType::MilkPan},
                          {ItemState::HasIngredient, kCupStates[2]})},
             ItemLocation::InPreparationSlot);
        // A clone starts at its shelf size: a glass of 100 by 140 appears as 70 by 98. The parts
        // above are laid out at full size and shrink with the root.
        cup->shelfScale = 0.7f;
        root.transform().SetSizeDelta(kind.size);
        root.transform().SetLocalScale({cup->shelfScale, cup->shelfScale, 1});
    }

    // Adds a prefab whose function builds one cup, and returns a reference that stays valid until
    // the templates are cleared. Calling it twice for a row adds two templates.
    const engine::Prefab& CupTemplate(const CupKind& kind) {
        // The function captures these pointers and not this object, which lives only during the
        // scene build, while clones are made long after it.
        const CupKind* k = &kind;
        const Catalogue* catalogue = &c_;
        return CupTemplates().emplace_back(
            engine::Prefab{kind.name, [k, catalogue](engine::Object& root) {
                               // A clone's skins are reached through the shelf spawner, not the game
                               // manager's list.
                               PreparationTableBuilder::Objects unused;
                               // The temporary helper exists only for this call. Its output lists
                               // are thrown away, so CupParts must not leave anything in them that
                               // the game relies on.
                               Build(*TemplateBuilder(), *catalogue, unused).CupParts(root, *k);
                           }});
    }

    // --------------------------------------------------------------------------------------- fixtures

    void Wall(engine::Object& table) {
        // Two shelf boards: jars above, cups and vessel stands below.
        // A board's top surface lies 55 px above its picture's centre.
        const struct { float x, width, surface; } boards[] = {{960, 1720, 800}, {1130, 1380, 600}};
        // Built before the jars and cups, so that the boards are drawn behind what stands on them.
        for (const auto& shelf : boards) {
            // For the upper board the centre lands at 855 and the picture covers 755 to 955. The
            // jars, 110 high, are centred at the same 855 and so stand at 800.
            engine::Image* board =
                b_.Picture("Shelf", &table, At(shelf.x, shelf.surface + 55, shelf.width, 200),
                           "skins/storage_shelf_silver_0");
            Skin(board->gameObject(), ItemType::StorageShelf, "storage_shelf_silver", {board});
        }
    }

    // Builds each jar from its row: contents, glass and lid from back to front, then its
    // behaviour, label, skin, glow and unlocking. The position moves on for every row, unlocked or
    // not, so each jar has a fixed place.
    void Jars(engine::Object& table) {
        float x = 260;
        for (const JarKind& jar : kJars) {
            engine::Object* object = b_.Node("Jar", &table, At(x, 800 + 55, 88, 110));
            object->SetName(std::string("Jar ") + EnumMemberName(jar.type));
            engine::Image* contents = nullptr;
            if (jar.contents != nullptr) {
                // Keeps the contents within the glass: of the jar's 88 by 110 the margins leave a
                // window of 60 by 72.
                engine::Object* mask = b_.Node("ContentsMask", object, Place::Fill(14, 10, 14, 28));
                mask->AddComponent<engine::RectMask>();
                contents = b_.Picture("Contents", mask, Place::Fill(), jar.contents);
            }
            // The picture comes from slot 0 of the skin, for example
            // "skins/sugar_container_default_0", or from the plain sprite if the row has no skin.
            std::string body = jar.skin != nullptr ? std::string("skins/") + jar.skin + "_0" : jar.sprite;
            engine::Image* glass = b_.Picture("Glass", object, Place::Fill(), body);
            glass->SetRaycastTarget(true);  // a tap on an empty jar refills it
            std::vector<engine::Image*> images{glass};
            // Only a skinned jar has a lid. It is pushed second, so that it takes slot 1 of the
            // skin.
            if (jar.skin != nullptr)
                images.push_back(
                    b_.Picture("Lid", object, Place::Fill(), std::string("skins/") + jar.skin + "_1"));
            // Milk has no units or refill bar, so it gets another component, and the milk jar
            // therefore never enters the list of ingredient containers.
            if (jar.type == ItemType::MilkJarIngredientContainer) {
                MilkSource(*object, *glass);
                // The milk jar comes with its own stand, a table object of its own.
                engine::Object* stand = b_.Node("MilkJarStand", &table, At(x, 804, 96, 10));
                // The stand has no picture; it exists so that the MilkJar item can be unlocked
                // apart from the MilkJarIngredientContainer on it.
                Unlockable(*stand, ItemType::MilkJar);
            } else {
                JarOf(*object, jar, contents);
            }
            Label(*object, jar.label);
            // Applied to the glass and lid made above; the contents are left out, so a new skin
            // does not change what the jar holds.
            if (jar.skin != nullptr) Skin(*object, jar.type, jar.skin, images);
            Glow(*object, *glass, {}, ItemLocation::InStorage);  // lit when newly unlocked
            Unlockable(*object, jar.type);
            x += 108;
        }
    }

    // A jar with units and the clump on top of it; the sweets plate is one that never runs out.
    void JarOf(engine::Object& object, const JarKind& kind, engine::Image* contents) {
        auto* jar = object.AddComponent<IngredientContainer>();
        jar->ingredient = kind.ingredient;
        jar->itemType = kind.type;
        jar->itemLocation = ItemLocation::InStorage;
        // Null for the sweets, whose row has no contents picture.
        jar->ingredientImage = contents;
        // Jars start full, with the amount equal to the maximum; change both numbers together.
        jar->maxIngredientAmount = 10;
        jar->ingredientAmount = 10;
        jar->refillDuration = 1.5f;
        jar->ingredientClumpPrefab = &ClumpTemplate();
        // Parent of the bar below, so switching this one object shows or hides the whole progress
        // display. It starts hidden.
        jar->refillProgressBackground =
            &b_.Tint("RefillProgress", &object, Place::At({0.5f, 0}, {0.5f, 0.5f}, {0, -14}, {80, 16}),
                     {0.18f, 0.1f, 0.05f, 0.8f})
                 ->gameObject();
        jar->refillProgressBarImage =
            b_.Picture("Bar", jar->refillProgressBackground, Place::Fill(3, 3, 3, 3), "ui/white_square",
                       {0.4f, 0.86f, 0.4f, 1});
        // A filled image shows only its fill amount, here along the width, so progress is set by a
        // fraction and the bar's size never changes.
        jar->refillProgressBarImage->SetType(engine::ImageType::Filled);
        jar->refillProgressBarImage->SetFillMethod(engine::FillMethod::Horizontal);
        jar->refillProgressBackground->SetActive(false);
        jar->refillIndicatorImage =
            b_.Picture("RefillIndicator", &object, Around(0, 0, 64, 64), "ui/refill_indicator");
        jar->refillIndicatorImage->gameObject().SetActive(false);
        // Reached by 13 of the 14 rows, all but milk; Wire hands this list to the game manager.
        out_.ingredientContainers.push_back(jar);
    }

    // The milk jar is dragged itself; each use is charged.
    void MilkSource(engine::Object& object, engine::Image& glass) {
        auto* source = object.AddComponent<IngredientIndependentContainer>();
        source->ingredient = Ingredient::Milk;
        source->itemType = ItemType::MilkJarIngredientContainer;
        source->itemLocation = ItemLocation::InStorage;
        source->image = &glass;
        // The group is on the jar's root, so it acts on the glass, the label and everything else
        // in the jar while the jar itself is dragged.
        source->canvasGroup = SceneBuilder::Group(object, 1, true);
    }

    void Label(engine::Object& jar, const char* term) {
        TextStyle style;
        style.size = 20;
        style.color = SceneBuilder::kCream;
        style.shadow = true;
        // Labels are 104 wide and the jars 108 apart, which leaves only 4 units between them, so a
        // long translation has to shrink instead of wrapping or running into the next label.
        style.fitOneLine = true;
        // Hangs from 62 below the jar's foot, so it spans 738 down to 708 in the frame. That
        // clears the board's picture, which ends at 755.
        engine::Text* label =
            b_.Term("Label", &jar, Place::At({0.5f, 0}, {0.5f, 1}, {0, -62}, {104, 30}), term, style);
        // Collected so that the container-label setting can switch all jar labels together.
        out_.containerLabels.push_back(&label->gameObject());
    }

    const engine::Prefab& ClumpTemplate() {
        // Made once and kept for the whole run, shared by all jars. It captures nothing and asks
        // for the template builder only when a clump is cloned, so it also works after a new scene
        // build has replaced that builder.
        static engine::Prefab clump{"Clump", [](engine::Object& root) {
                                        root.transform().SetSizeDelta({64, 64});
                                        auto* unit = root.AddComponent<IngredientClump>();
                                        unit->canvasGroup = SceneBuilder::Group(root, 1, true);
                                        unit->image = TemplateBuilder()->Picture("Picture", &root,
                                                                                 Place::Fill(), "ui/empty");
                                        unit->image->SetRaycastTarget(true);
                                    }};
        return clump;
    }

    // Sets one place for each cup, at 0.9 of the cup's size. The place spawns a clone when dragged
    // and is also the slot that takes the cup back.
    void CupShelf(engine::Object& table) {
        float x = 560;
        for (const CupKind& kind : kCups) {
            const float w = kind.size.x * 0.9f;
            const float h = kind.size.y * 0.9f;
            // Stands each picture on 597 whatever its height: a glass is 126 high here, so its
            // centre is at 660. The place itself is 10 units larger in height and 20 in width, and
            // the picture's margins take these up again.
            engine::Object* place =
                b_.Node(std::string("Shelf ") + kind.name, &table, At(x, 597 + h * 0.5f, w + 20, h + 10));
            engine::Image* picture = b_.Picture("Picture", place, Place::Fill(10, 5, 10, 5), kind.bodySprite);
            picture->SetRaycastTarget(true);
            auto* spawner = place->AddComponent<DragSpawnUI>();
            // Keeps the address of a template in the deque, so this place can spawn only until the
            // templates are cleared by the next scene build.
            spawner->dragPrefab = &CupTemplate(kind);
            spawner->dragPrefabItemType = kind.type;
            Slot(*place, ItemLocation::InStorage, {kind.type});
            // Added before Glow, which would otherwise add an Item without the cup's type.
            auto* own = place->AddComponent<Item>();
            own->itemType = kind.type;
            own->itemLocation = ItemLocation::InStorage;
            // The place lights up when an empty cup of its own kind is dragged from a working
            // slot, to show where it can be put back. A filled cup does not light it.
            Glow(*place, *picture,
                 {WhenDragged({kind.type}, {ItemState::None}, ItemLocation::InPreparationSlot)},
                 ItemLocation::InStorage);
            if (kind.bodySkin != nullptr) Skin(*place, kind.type, kind.bodySkin, {picture});
            Unlockable(*place, kind.type);
            // The saucers are an item of their own, with their own skin and unlocking, even though
            // they are drawn beside the glass.
            if (kind.saucer) {
                engine::Object* stack = b_.Node("SaucerStack", &table, At(x + 120, 618, 130, 46));
                engine::Image* saucers =
                    b_.Picture("Saucers", stack, Place::Fill(), "skins/zimbrel_saucer_plain_0");
                b_.Picture("Saucer", stack, Around(0, 8, 120, 42), "skins/zimbrel_saucer_plain_0");
                Skin(*stack, ItemType::ZimbrelSaucer, "zimbrel_saucer_plain", {saucers});
                Glow(*stack, *saucers, {}, ItemLocation::InStorage);
                Unlockable(*stack, ItemType::ZimbrelSaucer);
                // Makes room for the stack before the usual step: from 560 the first glass moves
                // on by 150 for the saucers and by 90 + 110 for itself, so the next one is centred
                // at 910.
                x += 150;
            }
            x += w + 110;
        }
    }

    // The kettles and the milk pan are handed out from their shelf places; the coffee pan only stands there.
    void VesselStands(engine::Object& table) {
        // The slots field is the number of pictures in the skin: two for a body with a lid, one
        // for a pan.
        struct Stand {
            ItemType type;
            const char* skin;
            int slots;
            Vector2 size;
        };
        const Stand stands[] = {{ItemType::Kettle, "kettle_silver_skin", 2, {150, 150}},
                                {ItemType::ChineseKettle, "chinese_kettle_default", 2, {150, 150}},
                                {ItemType::MilkPan, "milkpot_default_skin", 1, {165, 120}},
                                {ItemType::CoffeePan, "coffee_pan_default_skin", 1, {150, 110}}};
        // The centre of the next stand, moved on by the full width plus 25: 1030, 1205, 1380 and
        // 1570. All stands rest on 345, since their centres are raised by half their height.
        float x = 1030;
        for (const Stand& stand : stands) {
            engine::Object* object = b_.Node(std::string("Stand ") + EnumMemberName(stand.type), &table,
                                             At(x, 345 + stand.size.y * 0.5f, stand.size.x, stand.size.y));
            std::vector<engine::Image*> images;
            // The index names both the sprite and the skin slot, so the body is always at position
            // 0, which the pointer and glow lines below rely on.
            for (int i = 0; i < stand.slots; ++i) {
                images.push_back(b_.Picture(i == 0 ? "Body" : "Lid", object, Place::Fill(),
                                            std::string("skins/") + stand.skin + "_" + std::to_string(i)));
            }
            Skin(*object, stand.type, stand.skin, images);
            std::vector<HighlightCondition> conditions;
            const KettleKind* kettle = FindKettle(stand.type);
            // Decides what the place can hand out. A kettle type gets its own template, the milk
            // pan gets its template, and the coffee pan gets null.
            const engine::Prefab* prefab = kettle != nullptr                 ? &KettleTemplate(*kettle)
                                           : stand.type == ItemType::MilkPan ? &MilkPanTemplate()
                                                                             : nullptr;
            // Without a prefab there is no spawner, slot or Item, the condition list stays empty,
            // and the stand is only a picture that can be skinned and unlocked.
            if (prefab != nullptr) {
                images[0]->SetRaycastTarget(true);
                auto* spawner = object->AddComponent<DragSpawnUI>();
                spawner->dragPrefab = prefab;
                spawner->dragPrefabItemType = stand.type;
                Slot(*object, ItemLocation::InStorage, {stand.type});
                auto* own = object->AddComponent<Item>();
                own->itemType = stand.type;
                own->itemLocation = ItemLocation::InStorage;
                // As on the cup shelf, the stand lights up only for an empty vessel of its own
                // type coming back from a working slot.
                conditions.push_back(
                    WhenDragged({stand.type}, {ItemState::None}, ItemLocation::InPreparationSlot));
            }
            Glow(*object, *images[0], std::move(conditions), ItemLocation::InStorage);
            Unlockable(*object, stand.type);
            x += stand.size.x + 25;
        }
    }

    // ---------------------------------------------------------------------------------- kettle template

    void KettleParts(engine::Object& root, const KettleKind& kind) {
        // The size is fixed for both kettles, so their pictures must suit a square of 150; the
        // margins below are measured in it.
        const float w = 150;
        const float h = 150;
        root.transform().SetSizeDelta({w, h});
        // The tag is set on the root as well as on the touch area below, so a search by tag finds
        // the kettle from either.
        root.SetTag(Kettle::kTag);
        auto* kettle = root.AddComponent<Kettle>();
        kettle->itemType = kind.type;
        kettle->canvasGroup = SceneBuilder::Group(root, 1, true);

        // Holds the liquid, body and lid, so they can be moved or turned as one while the gauge,
        // icons and star stay upright beside them.
        engine::Object* picture = b_.Node("Picture", &root, Place::Fill());
        kettle->image = b_.AddImage(*picture, "ui/empty");
        kettle->image->SetRaycastTarget(false);
        // The margins leave a window of 90 by 92 in the 150 square. The liquid is clipped to it,
        // and the body, made afterwards, is drawn over it.
        engine::Object* mask = b_.Node("LiquidMask", picture, Place::Fill(30, 18, 30, 40));
        mask->AddComponent<engine::RectMask>();
        kettle->liquidImage = b_.Picture("Liquid", mask, Place::Fill(), kind.liquid);
        kettle->kettleBody =
            b_.Picture("Body", picture, Place::Fill(), std::string("skins/") + kind.skin + "_0");
        kettle->kettleLid =
            b_.Picture("Lid", picture, Place::Fill(), std::string("skins/") + kind.skin + "_1");

        kettle->boilingPuffsImage =
            b_.Picture("Puffs", &root, Around(0, h * 0.5f + 40, 110, 110), "scene/kettle_steam_1");
        kettle->boilingPuffsImage->SetRaycastTarget(false);
        // The sprites are looked up now, in order, so that the steam can be animated without a
        // lookup for each frame.
        for (const char* frame : {"scene/kettle_steam_1", "scene/kettle_steam_2", "scene/kettle_steam_3",
                                  "scene/kettle_steam_4"}) {
            kettle->boilingPuffsSprites.push_back(b_.sprites().Get(frame));
        }
        engine::Image* star = b_.Picture("Star", &root, Around(0, h * 0.5f + 30, 90, 90), "scene/cup_star");
        SceneBuilder::Group(star->gameObject(), 0, false);
        kettle->starImage = star;
        engine::Image* marker =
            b_.Picture("RefillMarker", &root, Around(0, h * 0.5f + 20, 70, 70), "ui/refill_indicator");
        kettle->requireRefillIndicator = &marker->gameObject();

        // The icons of what is inside, on an arc over the kettle.
        engine::Object* ring = b_.Node("Ingredients", &root, Around(0, h * 0.5f + 50, 260, 90));
        // The arc has the same shape as the one over a cup, with the same four places filled from
        // left to right.
        kettle->rectTransformIngredientRadialGroup = SceneBuilder::Group(*ring, 0, false);
        const Vector2 arc[] = {{-96, -8}, {-34, 22}, {34, 22}, {96, -8}};
        for (const Vector2& at : arc) {
            engine::Image* holder = b_.Picture("Holder", ring, Around(at.x, at.y, 58, 58), "ui/white_round",
                                               SceneBuilder::kCream);
            kettle->ingredientImages.push_back(
                b_.Picture("Icon", &holder->gameObject(), Place::Fill(6, 6, 6, 6), "ui/empty"));
        }

        // Its own heating gauge stands beside it while it heats.
        engine::Object* gauge = b_.Node("HeatingGauge", &root, Around(w * 0.5f + 30, 10, 36, 170));
        // The gauge's node is 36 wide and centred 105 to the right, so it starts 12 units outside
        // the kettle's edge at 75 and does not cover it.
        kettle->heatingGauge = HeatingGameBuilder::HeatingGaugeParts(b_, *gauge, 0, {7, 8}, 22);

        // The touch area; ingredients dropped on it find the kettle by its tag.
        engine::Image* zone = b_.Tint("DragZone", &root, Place::Fill(10, 0, 10, 10), {1, 1, 1, 0});
        zone->SetRaycastTarget(true);
        zone->gameObject().SetTag(Kettle::kTag);
        kettle->dragZoneImage = zone;
        // A smaller area than the kettle, 150 by 90, and only a rectangle: it has no image, so it
        // takes no pointer itself.
        kettle->hitTestRectTransform = &b_.Node("HitTest", &root, Place::Fill(0, 0, 0, 60))->transform();

        // Body first and lid second, to match slots 0 and 1 of the skin. It is not listed, because
        // this kettle is a clone.
        Skin(root, kind.type, kind.skin, {kettle->kettleBody, kettle->kettleLid}, false);
        // Done last, so every part is placed in full-size units and shrinks to the shelf size
        // together with the root.
        root.transform().SetLocalScale({kettle->shelfScale, kettle->shelfScale, 1});
    }

    // Works like CupTemplate. The row comes from FindKettle, which points into kKettles, so its
    // address is still good when a clone is made.
    const engine::Prefab& KettleTemplate(const KettleKind& kind) {
        const KettleKind* k = &kind;
        const Catalogue* catalogue = &c_;
        return CupTemplates().emplace_back(
            engine::Prefab{kind.name, [k, catalogue](engine::Object& root) {
                               PreparationTableBuilder::Objects unused;
                               Build(*TemplateBuilder(), *catalogue, unused).KettleParts(root, *k);
                           }});
    }

    // The pan's parts come from MilkPanBuilder, so no helper object is needed; only the catalogue
    // pointer is kept for later clones.
    const engine::Prefab& MilkPanTemplate() {
        const Catalogue* catalogue = &c_;
        return CupTemplates().emplace_back(engine::Prefab{"MilkPan", [catalogue](engine::Object& root) {
                                                              MilkPanBuilder::PanParts(*TemplateBuilder(),
                                                                                       *catalogue, root);
                                                          }});
    }

    // Builds the places where vessels are filled and heated. Each heat source is one object with
    // its skin, glow and unlocking, plus a slot, and the slot's accepted types and glow condition
    // say which vessels belong there.
    void SamovarAndStoves(engine::Object& table, PreparationTable& prep) {
        engine::Object* samovar = b_.Node("Samovar", &table, At(230, 490, 240, 320));
        engine::Image* body = b_.Picture("Body", samovar, Place::Fill(), "skins/samovar_default_0");
        engine::Image* crown = b_.Picture("Crown", samovar, Place::Fill(), "skins/samovar_default_1");
        Skin(*samovar, ItemType::Samovar, "samovar_default", {body, crown});
        Glow(*samovar, *body, {}, ItemLocation::InStorage);
        Unlockable(*samovar, ItemType::Samovar);
        // The drip hangs from (120, 58) in the samovar, which is (230, 388) in the frame, and is
        // 100 high. It falls at the same x as the tap slot below. Its group starts at 0, so no
        // water shows at first.
        auto* water = samovar->AddComponent<Samovar>();
        engine::Object* drip = b_.Node("Water", samovar, Place::At({0, 0}, {0.5f, 1}, {120, 58}, {40, 100}));
        water->waterCanvasGroup = SceneBuilder::Group(*drip, 0, false);
        water->waterDripImage = b_.AddImage(*drip, "scene/samovar_drip_1");
        water->waterDripImage->SetRaycastTarget(false);
        for (const char* frame : {"scene/samovar_drip_1", "scene/samovar_drip_2", "scene/samovar_drip_3"}) {
            water->waterSprites.push_back(b_.sprites().Get(frame));
        }
        // The table gets the samovar directly, so other code can reach the water through it
        // without a search.
        prep.samovar = water;

        const std::vector<ItemType> vessels{ItemType::Kettle, ItemType::ChineseKettle, ItemType::MilkPan};
        const std::initializer_list<ItemType> heated{ItemType::Kettle, ItemType::ChineseKettle};
        // The tap takes all three vessels but lights up only for empty ones, since this is where
        // they are filled.
        PlaceSlot(
            table, "SamovarTap", {230, 310}, ItemLocation::InSamovarWaterArea, vessels,
            WhenDragged({ItemType::Kettle, ItemType::ChineseKettle, ItemType::MilkPan}, {ItemState::None}));
        // The top heats kettles only; the milk pan is missing from both the accepted types and the
        // condition. Here it is the filled vessels that light it.
        PlaceSlot(table, "SamovarTop", {230, 660}, ItemLocation::InSamovarHeatingArea,
                  {ItemType::Kettle, ItemType::ChineseKettle},
                  WhenDragged(heated, {ItemState::HasIngredient, kCupStates[2]}));

        engine::Object* stove = b_.Node("GasStove", &table, At(510, 390, 240, 140));
        engine::Image* plate = b_.Picture("Stove", stove, Place::Fill(), "skins/gas_stove_green_0");
        Skin(*stove, ItemType::GasStove, "gas_stove_green", {plate});
        Glow(*stove, *plate, {}, ItemLocation::InStorage);
        Unlockable(*stove, ItemType::GasStove);
        // The slot is a child of the stove, so its position counts from the stove's bottom-left
        // corner at (390, 320): (120, 125) there is (510, 445) in the frame.
        ItemSlot* plateSlot =
            PlaceSlot(*stove, "Plate", {120, 125}, ItemLocation::InGasStoveHeatingArea, vessels,
                      WhenDragged({ItemType::Kettle, ItemType::ChineseKettle, ItemType::MilkPan},
                                  {ItemState::HasIngredient, kCupStates[2]}));
        // Needs the plate's slot to exist already, because it reads the slot and places the flames
        // just beneath it.
        Flames(*stove, *plateSlot, {120, 118});

        engine::Object* portable = b_.Node("PortableGasStove", &table, At(760, 390, 180, 140));
        engine::Image* portablePicture = b_.Picture("Stove", portable, Place::Fill(), "scene/portable_stove");
        Glow(*portable, *portablePicture, {}, ItemLocation::InStorage);
        auto* indicator = portable->AddComponent<PortableGasStove>();
        indicator->stoveGreenToggleImage = b_.Picture(
            "On", portable, Place::At({0, 0}, {0.5f, 0.5f}, {150, 30}, {34, 34}), "scene/minigame_gas_on");
        Unlockable(*portable, ItemType::PortableGasStove);
        // Takes only the coffee pan, though it counts as the same location as the big stove's
        // plate. It ends up at (760, 445), level with that plate.
        PlaceSlot(*portable, "Plate", {90, 125}, ItemLocation::InGasStoveHeatingArea, {ItemType::CoffeePan},
                  WhenDragged({ItemType::CoffeePan}, {ItemState::HasIngredient}));
    }

    void Flames(engine::Object& stove, ItemSlot& plate, Vector2 at) {
        // The component goes on the stove and not on the flame picture, because it switches that
        // picture off and must keep running to switch it on again.
        auto* flames = stove.AddComponent<PlateFlames>();
        flames->plate = &plate;
        flames->flames =
            b_.Picture("Flames", &stove, Place::At({0, 0}, {0.5f, 0}, at, {120, 50}), "scene/gas_flame_1");
        flames->flames->SetRaycastTarget(false);
        // Starts dark; the first update that finds a heating vessel on the plate lights it.
        flames->flames->gameObject().SetActive(false);
        flames->frames[0] = b_.sprites().Get("scene/gas_flame_1");
        flames->frames[1] = b_.sprites().Get("scene/gas_flame_2");
        // Under the plate's mat, so that the pointer still finds the plate.
        flames->flames->gameObject().SetSiblingIndex(plate.gameObject().GetSiblingIndex());
    }

    ItemSlot* PlaceSlot(engine::Object& parent, const char* name, Vector2 at, ItemLocation location,
                        std::vector<ItemType> accepted, HighlightCondition condition) {
        // Only working slots show their mat. Elsewhere it is drawn with alpha 0 over the fixture
        // and serves as an unseen target for the pointer, so the fixture's own picture remains
        // what the player sees.
        engine::Image* mat =
            b_.Picture(name, &parent, Place::At({0, 0}, {0.5f, 0.5f}, at, {170, 56}), "scene/prep_slot",
                       {1, 1, 1, location == ItemLocation::InPreparationSlot ? 1.0f : 0.0f});
        mat->SetRaycastTarget(true);
        ItemSlot* slot = Slot(mat->gameObject(), location, std::move(accepted));
        // Items rest 50 above the mat's centre unless an override for their type says otherwise.
        slot->_itemPositionOffset = {0, 50};
        // The mat is both the object and the picture, so its glow becomes a sibling just before it
        // and the mat's index moves up by one.
        Glow(mat->gameObject(), *mat, {std::move(condition)}, location);
        return slot;
    }

    // Makes five slots from x 620 to 1380 in steps of 190. The mats are 170 wide, which leaves 20
    // between them, and the last ends at 1465, clear of the washing cabinet that starts at 1520.
    void WorkingSlots(engine::Object& table) {
        for (int i = 0; i < 5; ++i) {
            ItemSlot* slot = PlaceSlot(table, "PreparationSlot", {620.0f + i * 190.0f, 190},
                                       ItemLocation::InPreparationSlot, {}, AnyCup());
            // Replaces the common offset of 50 by half the cup's height, so that cups of every
            // size have their foot at the same level: 70 for a glass 140 high, 42 for the cup 84
            // high.
            for (const CupKind& kind : kCups)
                slot->_itemPositionOverrides.push_back({kind.type, {0, kind.size.y * 0.5f}});
        }
    }

    // Stacks a closed and an open picture of the same size under one unseen area that takes the
    // drops. The table receives both pictures and can swap them while the area stays where it is.
    void WashingCabinet(engine::Object& table, PreparationTable& prep) {
        engine::Object* cabinet = b_.Node("WashingCabinet", &table, At(1690, 190, 340, 268));
        engine::Image* area = b_.Tint("Area", cabinet, Place::Fill(), {1, 1, 1, 0});
        area->SetRaycastTarget(true);
        area->gameObject().AddComponent<WasherCabinet>();
        Slot(area->gameObject(), ItemLocation::InWashing);
        engine::Image* closed = b_.Picture("Closed", cabinet, Place::Fill(), "scene/washing_cabinet_closed");
        // With no conditions this adds no Item. The glow is placed beside the door in the cabinet,
        // not inside the door, so it is a separate object from the door that gets switched.
        Glow(closed->gameObject(), *closed, {}, ItemLocation::InWashing);
        engine::Image* open = b_.Picture("Open", cabinet, Place::Fill(), "scene/washing_cabinet_open");
        open->gameObject().SetActive(false);
        area->gameObject().SetAsLastSibling();  // the pointer finds the cabinet, not its pictures
        prep.washingDoorClosedGameObject = &closed->gameObject();
        prep.washingDoorOpenedGameObject = &open->gameObject();
    }

private:
    SceneBuilder& b_;
    const Catalogue& c_;
    // The caller's lists for the real table, or a throwaway set for a clone.
    PreparationTableBuilder::Objects& out_;
};

}  // namespace

// Must run after all groups are built, since it passes the lists on as they are at that moment; a
// jar or skin added later would be missing from them.
void PreparationTableBuilder::Wire(const Objects& table, GameManager& game) {
    game.SetIngredientContainers(table.ingredientContainers);
    // The call sets the text and the labels together, so the text set earlier by the preparation
    // screen is read back and passed again. That screen therefore has to be wired first, or its
    // text would not be there to keep.
    game.Settings().SetContainerLabels(game.Settings().widgets().containerLabelsText, table.containerLabels);
    game.Settings().SetUnlockableItems(table.unlockableItems);
    game.Settings().SetSkinnableItems({table.skinnableItems.begin(), table.skinnableItems.end()});
}

PreparationTableBuilder::Objects PreparationTableBuilder::Build(SceneBuilder& builder, engine::Object& root,
                                                                engine::Object& canvas,
                                                                const Catalogue& catalogue,
                                                                GameManager& game) {
    Objects out;
    // Destroys the prefabs that spawners of an earlier scene build point to, so those must not
    // spawn any more. It has to come before the groups below add their new templates.
    CupTemplates().clear();
    // A builder of its own, because the caller's may be gone when a cup is cloned. It is made from
    // the same sprites and assets, which have to stay alive for as long as clones are made.
    TemplateBuilder() = std::make_unique<SceneBuilder>(builder.sprites(), builder.assets());
    SceneSprites* sprites = &builder.sprites();
    // The lookup keeps a plain pointer to the sprites, so they must stay alive until another
    // lookup is set.
    TableSprites::SetLookup([sprites](std::string_view id) { return sprites->Get(id); });

    engine::Object* managerObject = builder.Node("PreparationTable", &root, Place::Fill());
    PreparationTable& prep = *managerObject->AddComponent<PreparationTable>();
    out.table = &prep;
    prep.canvasRectTransform = &canvas.transform();
    // Both shared materials start in their hidden state, outline alpha 0 and the shine at its
    // hidden position, so nothing glows when the table first appears.
    prep.materialOutlineGlobal = std::make_shared<engine::Material>("Outline");
    prep.materialOutlineGlobal->SetFloat(Highlightable::SHADER_PROPERTY_OUTLINE_ALPHA, 0);
    prep.materialShineGlobal = std::make_shared<engine::Material>("Shine");
    prep.materialShineGlobal->SetFloat(Highlightable::SHADER_PROPERTY_SHINE_LOCATION,
                                       Highlightable::kShineHidden);

    // The table's fixtures in a 1920 x 1080 frame standing on the screen's bottom edge.
    engine::Object* table =
        builder.Node("TableObjects", managerObject, Place::At({0.5f, 0}, {0.5f, 0}, {0, 0}, {1920, 1080}));
    // The frame's pivot is at the middle of its bottom edge, so shrinking it lowers the shelves
    // while the table stays on the screen's bottom edge.
    table->AddComponent<FitFrameToHeight>();
    ::game::Build build(builder, catalogue, out);
    // The order of these calls is the drawing order within the table: the boards come first, and
    // the slots and the cabinet come after the shelves.
    build.Wall(*table);
    build.Jars(*table);
    build.CupShelf(*table);
    build.VesselStands(*table);
    build.SamovarAndStoves(*table, prep);
    build.WorkingSlots(*table);
    build.WashingCabinet(*table, prep);

    // Items live above every screen while they are dragged or fly back: a filled cup is carried over to
    // the customer screen and drops out of it.
    out.itemLayer = builder.Node("Items", &canvas, Place::Fill());
    // The table needs the layer's transform to know where to put items that leave their slots.
    prep.itemParentRectTransform = &out.itemLayer->transform();
    Wire(out, game);
    return out;
}

}  // namespace game
