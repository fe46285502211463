#pragma once
// The city-selection screen: one card per city of the location database, in database order. It opens
// and closes the screen, gives every card its state, switches the city, finds the next city of the story
// and unlocks a city (once: a city already unlocked costs and changes nothing). It owns the cards' list and
// the looks of locked and unselected pictures; the cards and the backdrop are the scene's.
#include <functional>
#include <memory>
#include <vector>

#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/Location.h"

namespace engine {
class Image;
class Material;
class Object;
}  // namespace engine

namespace game {

class LocationCard;
class LocationDatabaseScriptableObject;

class LocationPanel : public Singleton<LocationPanel> {
public:
    engine::Image* locationBackground = nullptr;
    engine::Object* cardsContainer = nullptr;
    std::shared_ptr<const engine::Material> unselectedMaterial;
    std::shared_ptr<const engine::Material> lockedMaterial;
    std::vector<LocationCard*> _instantiatedCards;

    // Builds one card per city of the database with makeCard (in the container) and binds it. Called
    // once, by the scene.
    void BuildCards(const LocationDatabaseScriptableObject& database,
                    const std::function<LocationCard*(engine::Object& container)>& makeCard);

    // The city button: the screen with every card in its state.
    void OpenLocationPanel();
    // Back to the new-day screen.
    void CloseLocationPanel();
    // Makes the city current (not saved) and shows its backdrop.
    void ChangeCity(Location location);
    // Unlocks the city with its shop entries, moves there and saves. Idempotent.
    void UnlockAndMoveToLocation(Location location);
    // The city after current in the database; false (next = current) for the last or an unknown city.
    bool TryGetNextLocation(Location current, Location& next) const;
    // Every other card that is not locked becomes unselected.
    void UnselectOtherCards(Location selected);
    // The backdrop shows the current city's blurred picture.
    void RefreshUI();

protected:
    void Start() override;

private:
    const LocationDatabaseScriptableObject* Database() const;
};

}  // namespace game
