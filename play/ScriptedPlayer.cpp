/*
 * Plays the game through simulated mouse input and checks the game's state after the gestures.
 * Step moves the world on in fixed frames, and the presses, moves and releases are built on it, so
 * game time passes with each gesture. Serve is the main path: it reads the order off the
 * customer's card, opens the table, prepares the drink and carries it up, then returns a failure
 * text or the patience left at the drop. Shelves, slots and jars are looked up in the scene as
 * they are needed, so nothing found in one serve is kept for the next.
 */
#include "play/ScriptedPlayer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderBubble.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/ComicPanel.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/pouring/PouringGauge.h"
#include "game/preparation/vessels/Kettle.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "game/screens/UIManager.h"

namespace game {

using engine::Vector2;

namespace {

// Seconds and WaitFor turn seconds into frames with their own factor of 60, so a change here must
// be made there too.
constexpr float kFrame = 1.0f / 60.0f;

std::string Shown(const engine::Image* image) {
    return image != nullptr && image->sprite() != nullptr ? image->sprite()->id : "";
}

Kettle* KettleOn(ItemSlot& slot) {
    return slot.gameObject().GetComponentInChildren<Kettle>();
}
Vector2 OnKettle(const Kettle& kettle) {
    return ScriptedPlayer::Centre(kettle.dragZoneImage->transform());
}
Vector2 OnCup(const Zimbrel& cup) {
    return ScriptedPlayer::At(cup.dragZoneImage->transform(), 0.5f, 0.3f);
}

}  // namespace

// ---------------------------------------------------------------------------------------- the pointer

void ScriptedPlayer::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(kFrame);
}

void ScriptedPlayer::Seconds(float seconds) {
    // Adding a half rounds to the nearest frame instead of cutting off: 0.33 seconds is 19.8
    // frames, which becomes 20.3 and so 20 steps, not 19.
    Step(static_cast<int>(seconds * 60.0f + 0.5f));
}

void ScriptedPlayer::Click(Vector2 at) {
    Press(at);
    Release(at);
}

// The pointer gets a frame at the spot before the button goes down, so the game sees the move and
// the press in separate frames. The mouse stays down until Release.
void ScriptedPlayer::Press(Vector2 at) {
    input.MoveMouse(at);
    Step();
    input.PressMouse(at);
    Step();
}

// Six equal moves with a frame after each, so that the game sees a drag and not a jump. From x = 0
// to x = 600 the pointer stops at 100, 200 and so on to 600; the start is left out because Press
// has already put it there.
void ScriptedPlayer::MoveTo(Vector2 from, Vector2 to) {
    for (int i = 1; i <= 6; ++i) {
        input.MoveMouse(from + (to - from) * (i / 6.0f));
        Step();
    }
}

void ScriptedPlayer::Release(Vector2 at) {
    input.ReleaseMouse(at);
    Step();
}

void ScriptedPlayer::Drag(Vector2 from, Vector2 to) {
    Press(from);
    MoveTo(from, to);
    Release(to);
}

bool ScriptedPlayer::HasButton(const std::string& name) {
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(false))
        if (button->gameObject().name() == name) return true;
    return false;
}

// True means that a button of this name was found and its centre clicked, not that the click had
// an effect; callers check the result themselves. With several of the same name the first one
// found is taken, and `within` narrows the search to one object's children.
bool ScriptedPlayer::ClickButton(const std::string& name, const engine::Object* within) {
    const std::vector<engine::Button*> buttons =
        within != nullptr ? within->GetComponentsInChildren<engine::Button>()
                          : engine::Object::FindObjectsOfType<engine::Button>(false);
    for (engine::Button* button : buttons) {
        if (button->gameObject().name() == name) {
            Click(Centre(button->transform()));
            return true;
        }
    }
    return false;
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no game time, and one met by the final step still counts. Ten seconds allow at most
// 600 frames.
bool ScriptedPlayer::WaitFor(const std::function<bool()>& condition, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

Vector2 ScriptedPlayer::Centre(const engine::RectTransform& rect) {
    return At(rect, 0.5f, 0.5f);
}

// x and y are fractions of the rect's size on screen. For a rect at (100, 200) that is 80 wide and
// 120 high, 0.5 and 0.75 give (140, 290).
Vector2 ScriptedPlayer::At(const engine::RectTransform& rect, float x, float y) {
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
    return {r.x + r.width * x, r.y + r.height * y};
}

// -------------------------------------------------------------------------------------------- the day

std::string ScriptedPlayer::StartTheFirstDay() {
    Step(30);
    Click({960, 400});  // the main menu starts day 1 behind the language window
    Step(60);
    if (!ClickButton("ConfirmButton")) return "no language window to confirm";
    Seconds(1);  // the window fades away
    WatchTheStory();
    return MeetTheFirstCustomer();
}

// Leaves the game with a front customer who can be served, which is what FrontCustomer needs from
// the serve that follows.
std::string ScriptedPlayer::MeetTheFirstCustomer() {
    // The table's cards count as read, so that opening the table leads straight to it.
    for (TutorialID seen : {TutorialID::ExplainPreparingTeaThenServing, TutorialID::ExplainPreparingMilk,
                            TutorialID::ExplainWashing}) {
        DataManager::GameData()->tutorialData.MarkCompleted(seen);
    }
    if (!WaitFor([this] { return Servable(); }, 10)) return "the first customer never showed its order";
    return "";
}

void ScriptedPlayer::TapThroughTheComic() {
    // At most 20 taps, so a comic that stays open cannot hang the run; whoever needs it closed
    // finds out at the next check.
    for (int tap = 0; tap < 20 && ComicPanel::Instance()->IsOpen(); ++tap) {
        Click({960, 540});
        Seconds(0.4f);
    }
}

void ScriptedPlayer::WatchTheStory() {
    TapThroughTheComic();
    ReadTheTutorial();
}

void ScriptedPlayer::ReadTheTutorial() {
    // The first customer's tutorial card pauses the day: read its pages.
    Seconds(0.5f);
    for (int page = 0; page < 4 && HasButton("TutorialNextButton"); ++page) ClickButton("TutorialNextButton");
    CustomerManager* customers = CustomerManager::Instance();
    WaitFor([customers] { return !customers->customerDataQueue.empty(); }, 2);
    // Taps the front customer until the day's clock runs again. The queue is tested anew before
    // each tap because FrontCustomer may not be called on an empty one, and the wait above may
    // have run out with nobody there.
    for (int tap = 0;
         tap < 20 && !customers->customerDataQueue.empty() && !GameManager::Instance()->isTimeProgressing();
         ++tap) {
        Seconds(0.2f);
        Click(OnCustomer(FrontCustomer()));
    }
}

bool ScriptedPlayer::Servable() const {
    const auto& queue = CustomerManager::Instance()->customerDataQueue;
    return !queue.empty() && queue.front()->CanBeServed();
}

// The queue must not be empty: front() of an empty container is undefined.
CustomerController& ScriptedPlayer::FrontCustomer() const {
    return *CustomerManager::Instance()->customerDataQueue.front();
}

// Picks the servable customer with the least patience left, or null when there is none. The
// comparison is strict, so of equals the one earlier in the queue wins: with 0.8, 0.3 and 0.3 it
// is the second.
CustomerController* ScriptedPlayer::NextCustomer() const {
    CustomerController* next = nullptr;
    for (CustomerController* customer : CustomerManager::Instance()->customerDataQueue) {
        if (customer->CanBeServed() && (next == nullptr || customer->patienceMeter < next->patienceMeter))
            next = customer;
    }
    return next;
}

int ScriptedPlayer::Waiting() const {
    int waiting = 0;
    for (const CustomerController* customer : CustomerManager::Instance()->customerDataQueue)
        waiting += customer->CanBeServed();
    return waiting;
}

Vector2 ScriptedPlayer::OnCustomer(const CustomerController& customer) {
    return At(customer.transform(), 0.5f, 0.75f);
}

// Works back from the pictures to the catalogue by comparing sprite ids, so the order is what the
// card shows and not what the customer's data holds. A drink without a match leaves the recipe
// null, which Serve reports; an ingredient without one is left out.
ScriptedPlayer::Order ScriptedPlayer::ReadCard(const OrderBubble& card) const {
    const DrinkDatabaseScriptableObject& drinks =
        *GameManager::Instance()->Settings().databases().drinkDatabase;
    Order order;
    const std::string drink = Shown(card.icons.orderTypeImage);
    for (const DrinkRecipeScriptableObject* recipe : drinks.drinkRecipeScriptableObjects) {
        if (recipe != nullptr && recipe->orderTypeUISprite == drink) order.recipe = recipe;
    }
    for (size_t i = 0; i < card.icons.addOnsImages.size(); ++i) {
        // Icons and slots are paired by index. An inactive slot is skipped, since its image may
        // still hold a sprite that is not part of this order.
        if (!card.icons.addOnsSlot[i]->activeSelf()) continue;
        const std::string shown = Shown(card.icons.addOnsImages[i]);
        for (const IngredientScriptableObject* ingredient : drinks.ingredientScriptableObjects) {
            if (ingredient != nullptr && ingredient->ingredientCardSprite == shown) {
                order.ingredients.push_back(ingredient);
                break;
            }
        }
    }
    return order;
}

bool ScriptedPlayer::GoToTheTable(const CustomerController& customer) {
    Click(OnCustomer(customer));
    Seconds(0.8f);
    return UIManager::Instance()->currentScreenId == ScreenID::Preparation;
}

// Runs the serve in a fixed order, each step relying on the one before, and returns at the first
// that fails. An empty watcher lets it run through. When a watcher returns false the game is left
// as it stands: at Pouring the pour is still running, at CarryingUp the mouse button is still down
// with the cup in hand.
ScriptedPlayer::Served ScriptedPlayer::Serve(CustomerController& customer, const Watcher& watcher) {
    Served served;
    auto fail = [&served](const std::string& why) {
        served.failure = why;
        return served;
    };
    const Order order = ReadCard(*customer.orderCardBubble);
    if (order.recipe == nullptr) return fail("the card shows no drink of the catalogue");
    if (order.ingredients.empty()) return fail("the card shows no ingredients");
    if (!GoToTheTable(customer)) return fail("the customer's tap did not open the table");

    // The drink's cup onto a working slot.
    ItemType cupType = ItemType::Zimbrel;
    // The shelf whose item maps to the recipe's container decides the cup's type. When no shelf
    // matches, the type stays Zimbrel.
    for (DragSpawnUI* shelf : engine::Object::FindObjectsOfType<DragSpawnUI>(false)) {
        const std::optional<ItemType> type = shelf->SpawnedItemType();
        if (type && PreparationTable::TryMapItemTypeToContainer(*type) == order.recipe->defaultDrinkContainer)
            cupType = *type;
    }
    ItemSlot* cupSlot = nullptr;
    Zimbrel* cup = CupOnTheTable<Zimbrel>(cupType, cupSlot);
    if (cup == nullptr) return fail("the cup does not stand on its slot");

    // A kettle filled at the samovar's tap.
    ItemSlot* tap = Place(ItemLocation::InSamovarWaterArea);
    ItemSlot* top = Place(ItemLocation::InSamovarHeatingArea);
    DragSpawnUI* kettles = ShelfOf(ItemType::Kettle);
    if (tap == nullptr || top == nullptr || kettles == nullptr) return fail("no samovar or kettle shelf");
    Drag(Centre(kettles->transform()), Centre(tap->transform()));
    Kettle* kettle = KettleOn(*tap);
    if (kettle == nullptr) return fail("the kettle does not stand at the tap");
    if (!WaitFor([kettle] { return !kettle->IsFillingAtTap(); }, 3)) return fail("the kettle never filled");

    // Every ingredient the card shows besides the water, from its jar: into the kettle when it takes it,
    // else into the cup.
    for (const IngredientScriptableObject* ingredient : order.ingredients) {
        // The water is already in the kettle from the tap, so it has no jar to drag from.
        if (ingredient->ingredient == Ingredient::HotWater) continue;
        IngredientContainer* jar = JarOf(ingredient->ingredient);
        if (jar == nullptr) return fail("no jar of " + ingredient->ingredientName);
        const Vector2 into = ingredient->IsAllowedIn(Container::Kettle) ? OnKettle(*kettle) : OnCup(*cup);
        Drag(Centre(jar->transform()), into);
        Seconds(0.6f);
    }

    // Heated on the samovar until the gauge stands in the middle of its green zone.
    Drag(OnKettle(*kettle), Centre(top->transform()));
    // Compares the pointer, so it must be the very kettle filled above that now sits under the
    // heating slot, not just some kettle.
    if (KettleOn(*top) != kettle) return fail("the kettle does not heat on the samovar");
    HeatingGauge& heat = *kettle->heatingGauge;
    // The target is the middle of the zone: for a zone from 0.4 to 0.6 it is 0.5, and the wait
    // ends at 0.48. Time goes on during the drag that follows, which takes nine frames: two to
    // press, six to move and one to let go.
    const float heatTarget = (heat.greenZoneMin + heat.greenZoneMax) * 0.5f;
    if (!WaitFor([&heat, heatTarget] { return heat.fillAmount >= heatTarget - 0.02f; }, 15))
        return fail("the kettle never got hot enough");

    // Poured into the cup until the cup's gauge stands in its zone, then the cup is tapped.
    Drag(OnKettle(*kettle), OnCup(*cup));
    if (!WaitFor([cup] { return cup->isPouringInto; }, 1)) return fail("the pour did not begin");
    if (watcher && !watcher(Moment::Pouring)) {
        served.stopped = true;
        return served;
    }
    PouringGauge& pour = *cup->pouringGauge;
    // The same reckoning for the cup with a smaller margin: a zone from 0.7 to 0.9 gives 0.8, and
    // the wait ends at 0.79. The tap that ends the pour takes three more frames.
    const float pourTarget = (pour.greenZoneMin + pour.greenZoneMax) * 0.5f;
    if (!WaitFor([&pour, pourTarget] { return pour.fillAmount >= pourTarget - 0.01f; }, 8))
        return fail("the cup never filled");
    Click(At(cup->dragZoneImage->transform(), 0.5f, 0.1f));
    if (cup->isPouringInto) return fail("the tap did not end the pour");
    Seconds(0.8f);  // the kettle flies back

    // The kettle goes into the washing cabinet; the next order takes a fresh one.
    ItemSlot* washing = Place(ItemLocation::InWashing);
    if (washing == nullptr) return fail("no washing cabinet");
    Drag(OnKettle(*kettle), Centre(washing->transform()));
    Seconds(0.3f);
    // The kettle is read after the drop, so this counts on the cabinet switching the object off
    // and not destroying it.
    if (kettle->gameObject().activeInHierarchy()) return fail("the kettle was not washed and put away");

    // Carried up to the customer.
    Press(Centre(cupSlot->transform()));
    MoveTo(Centre(cupSlot->transform()), {960, 900});
    if (UIManager::Instance()->currentScreenId != ScreenID::Customer)
        return fail("carrying the cup up did not open the counter");
    Seconds(0.6f);
    // The customer's place is worked out after the screen has changed and settled, and once more
    // for the release.
    MoveTo({960, 900}, OnCustomer(customer));
    if (watcher && !watcher(Moment::CarryingUp)) {
        served.stopped = true;
        return served;
    }
    // Read before the release, so it is the patience at the drop and not whatever serving makes of
    // it.
    served.patienceAtDrop = customer.patienceMeter;
    Release(OnCustomer(customer));
    if (!customer.isCustomerServed) return fail("the drop did not serve the customer");
    return served;
}

// ------------------------------------------------------------------------------------ the table's places

DragSpawnUI* ScriptedPlayer::ShelfOf(ItemType type) {
    for (DragSpawnUI* shelf : engine::Object::FindObjectsOfType<DragSpawnUI>(false)) {
        if (shelf->dragPrefabItemType == type) return shelf;
    }
    return nullptr;
}

// Finds an empty slot at the location that takes the type. A slot with an empty list of accepted
// types counts as taking any type.
ItemSlot* ScriptedPlayer::FreePlace(ItemLocation location, ItemType type) {
    for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false)) {
        const auto& types = slot->_acceptedItemTypes;
        if (slot->SlotLocation() == location && slot->IsEmpty() &&
            (types.empty() || std::find(types.begin(), types.end(), type) != types.end()))
            return slot;
    }
    return nullptr;
}

// Unlike FreePlace, this asks neither whether the slot is empty nor what it accepts; it suits
// places such as the samovar and the washing cabinet, where the first slot found will do.
ItemSlot* ScriptedPlayer::Place(ItemLocation location) {
    for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false)) {
        if (slot->SlotLocation() == location) return slot;
    }
    return nullptr;
}

IngredientContainer* ScriptedPlayer::JarOf(Ingredient ingredient) {
    for (IngredientContainer* jar : engine::Object::FindObjectsOfType<IngredientContainer>(false)) {
        if (jar->ingredient == ingredient) return jar;
    }
    return nullptr;
}

// The slot is chosen before the drag, as it would no longer count as empty afterwards. The slot
// returned is the one aimed at, so the caller must still look whether the cup stands on it; null
// means there was no free slot or no shelf.
ItemSlot* ScriptedPlayer::DragCupOnto(ItemType type) {
    ItemSlot* slot = FreePlace(ItemLocation::InPreparationSlot, type);
    DragSpawnUI* shelf = ShelfOf(type);
    if (slot == nullptr || shelf == nullptr) return nullptr;
    Drag(Centre(shelf->transform()), Centre(slot->transform()));
    Seconds(0.3f);
    return slot;
}

}  // namespace game
