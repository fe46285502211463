/*
 * Runs the city-selection screen from the game manager's settings and unlock state, the save data
 * and the list of cards. BuildCards fills that list and has to run before OpenLocationPanel, which
 * only walks cards that already exist. An unlock writes the save data first and then goes through
 * ChangeCity, which hands the city to the game manager and redraws the backdrop. A missing manager
 * or database makes the step that needs it do nothing.
 */
#include "game/panels/LocationPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Text.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/day/IAchievements.h"
#include "game/day/LocationManager.h"
#include "game/day/ShopUnlocks.h"
#include "game/foundation/catalogue/LocationDatabaseScriptableObject.h"
#include "game/foundation/catalogue/LocationScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/LocationCard.h"
#include "game/preparation/items/TableSprites.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

// The location manager's answer wins over the saved city. The save is read only when there is no
// manager, and Erbil stands in when there is no save data either.
Location ShownCity() {
    if (const LocationManager* locations = LocationManager::Instance()) return locations->ShownLocation();
    const GameDataVersion5* data = DataManager::GameData();
    return data != nullptr ? data->location : Location::Erbil;
}

}  // namespace

// Null without a game manager or without a database in its settings. Callers treat null as having
// no cities: RefreshUI keeps the backdrop and TryGetNextLocation returns false.
const LocationDatabaseScriptableObject* LocationPanel::Database() const {
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Settings().databases().locationDatabase : nullptr;
}

// Appends without clearing, so a second call would add a second set of cards. Null cities and
// failed makeCard calls leave no gap: with cities A, null, C the list holds A at 0 and C at 1, so
// a card's index is not its city's database index.
void LocationPanel::BuildCards(const LocationDatabaseScriptableObject& database,
                               const std::function<LocationCard*(engine::Object& container)>& makeCard) {
    if (cardsContainer == nullptr) {
        engine::Log::Warning("LocationPanel: no card container; no city cards");
        return;
    }
    for (const LocationScriptableObject* city : database.locations) {
        if (city == nullptr) continue;
        LocationCard* card = makeCard(*cardsContainer);
        if (card == nullptr) continue;
        // The card receives the panel's material pointers as they are now, so both must be set on
        // the panel before the cards are built. Replacing them on the panel later does not reach
        // existing cards.
        card->lockedMaterial = lockedMaterial;
        card->unselectedMaterial = unselectedMaterial;
        card->Bind(*city);
        _instantiatedCards.push_back(card);
    }
}

void LocationPanel::Start() {
    RefreshUI();
}

void LocationPanel::OpenLocationPanel() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen(ScreenID::LocationSelection, false);
    const GameManager* game = GameManager::Instance();
    const Location current = ShownCity();
    for (LocationCard* card : _instantiatedCards) {
        if (card == nullptr) continue;
        // The unlock test comes before the comparison with the current city, so a current city
        // that is not unlocked still shows as locked. Without a game manager all cards are locked.
        if (game == nullptr || !game->IsLocationUnlocked(card->cardLocation)) {
            card->UpdateToState(LocationCardState::Locked);
        } else {
            card->UpdateToState(card->cardLocation == current ? LocationCardState::Selected
                                                              : LocationCardState::Unselected);
        }
    }
    RefreshUI();
}

void LocationPanel::CloseLocationPanel() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen(ScreenID::NewDay, false);
}

void LocationPanel::ChangeCity(Location location) {
    // The backdrop is refreshed after the switch because RefreshUI asks ShownCity again instead of
    // taking the location passed here.
    if (GameManager* game = GameManager::Instance()) game->SetLocation(location);
    RefreshUI();
}

void LocationPanel::UnlockAndMoveToLocation(Location location) {
    GameManager* game = GameManager::Instance();
    GameDataVersion5* data = DataManager::GameData();
    // Both are required before anything changes, so a missing one cannot leave a city unlocked
    // without its shop entries.
    if (game == nullptr || data == nullptr) return;
    // A repeated unlock would pay out the city's shop entries and its save again.
    if (game->IsLocationUnlocked(location)) {
        engine::Log::Info("UnlockAndMoveToLocation: " + engine::Fmt::Enum(location) + " is already unlocked");
        return;
    }
    engine::Log::Info("UnlockAndMoveToLocation: " + engine::Fmt::Enum(location));
    data->unlockedLocations.push_back(location);
    if (const ShopDatabaseScriptableObject* shop = game->Settings().databases().shopDatabase) {
        for (const ShopItemScriptableObject* item : shop->itemsData) {
            if (item != nullptr && item->autoUnlockWhenLocationUnlocks == location)
                ShopUnlocks::Unlock(*item);
        }
    }
    ChangeCity(location);
    if (const LocationDatabaseScriptableObject* database = Database()) {
        for (const LocationScriptableObject* city : database->locations) {
            // The scan does not stop at the first match. None marks a city that has no achievement
            // to report.
            if (city != nullptr && city->location == location && city->unlockAchievement != Achievement::None)
                IAchievements::Unlock(city->unlockAchievement);
        }
    }
    // Saving comes last, after the unlock list, the shop entries and the city have changed.
    // ChangeCity leaves saving to its caller.
    DataManager::Save();
}

bool LocationPanel::TryGetNextLocation(Location current, Location& next) const {
    next = current;
    const LocationDatabaseScriptableObject* database = Database();
    if (database == nullptr) return false;
    const auto& cities = database->locations;
    // The bound is written i + 1 < size because size() - 1 would wrap around on an empty list.
    // With cities A, B, C, current B matches at i = 1 and gives C, while C would need i = 2 and is
    // never tested. A null entry right after the match is not skipped over to find a later city.
    for (size_t i = 0; i + 1 < cities.size(); ++i) {
        if (cities[i] != nullptr && cities[i]->location == current && cities[i + 1] != nullptr) {
            next = cities[i + 1]->location;
            return true;
        }
    }
    return false;
}

// The selected city's own card is left alone, so the caller has to set its state. Locked cards
// keep their padlock.
void LocationPanel::UnselectOtherCards(Location selected) {
    for (LocationCard* card : _instantiatedCards) {
        if (card != nullptr && card->cardLocation != selected && card->state != LocationCardState::Locked) {
            card->UpdateToState(LocationCardState::Unselected);
        }
    }
}

void LocationPanel::RefreshUI() {
    const LocationDatabaseScriptableObject* database = Database();
    if (locationBackground == nullptr || database == nullptr) return;
    if (const LocationScriptableObject* city = database->GetByLocation(ShownCity())) {
        // A picture that is not found leaves the previous backdrop in place instead of blanking
        // it.
        if (const engine::Sprite* sprite = TableSprites::Get(city->blurredBackgroundSprite))
            locationBackground->SetSprite(sprite);
    }
}

}  // namespace game
