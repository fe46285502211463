#pragma once
// One city's card on the city-selection screen: its state (locked silhouette behind a padlock with two
// endlessly scrolling lock strips, unselected in grey, selected in colour) with the animations of each
// state, the hover scale, and the tap that chooses its city. It owns its tweens; the widgets are the
// scene's, the two looks' materials the panel's.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/types/Location.h"
#include "game/panels/LocationCardState.h"

namespace engine {
class CanvasGroup;
class Image;
class LocalizedText;
class Material;
class RawImage;
}  // namespace engine

namespace game {

struct LocationScriptableObject;

class LocationCard : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    static constexpr engine::Vector3 cardSelectedScale{1, 1, 1};
    static constexpr engine::Vector3 cardUnselectedScale{0.85f, 0.85f, 0.85f};
    static constexpr float characterSelectedScale = 1.1f;
    static constexpr float characterUnSelectedScale = 1.0f;

    Location cardLocation = Location::Erbil;
    LocationCardState state = LocationCardState::Locked;
    engine::LocalizedText* locationNameText = nullptr;
    engine::LocalizedText* locationDayCountText = nullptr;
    engine::CanvasGroup* locationDayCountGroup = nullptr;
    engine::Image* cardOutlineImage = nullptr;
    engine::Image* locationBackground = nullptr;
    engine::CanvasGroup* lockIcon = nullptr;
    std::array<engine::RawImage*, 2> lockStrips{};
    std::array<engine::CanvasGroup*, 2> lockStripGroups{};
    engine::Image* femaleCharacterImage = nullptr;
    engine::Image* maleCharacterImage = nullptr;
    engine::Color outlineSelectedColor{0.5019608f, 0.3529412f, 0.28235295f, 1};
    engine::Color outlineUnselectedColor{0.5f, 0.5f, 0.5f, 1};
    // The looks of a locked and an unselected picture; each card takes its own copy.
    std::shared_ptr<const engine::Material> lockedMaterial;
    std::shared_ptr<const engine::Material> unselectedMaterial;

    // Takes the city: name, picture and the characters' normal sprites.
    void Bind(const LocationScriptableObject& location);
    // Stores the state, kills the previous state's animations and plays the new state's; returns the
    // state's sequence (inert for Locked).
    engine::Sequence UpdateToState(LocationCardState newState);
    void InitWithState(LocationCardState newState) { UpdateToState(newState); }
    void TransitionToUnselected();

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    const LocationScriptableObject* location() const { return _locationScriptableObject; }
    const engine::Tween& lockStripScroll() const { return lockScroll_; }

protected:
    void Start() override;

private:
    void KillStateTweens();
    template <class T>
    T Track(T tween) {
        stateTweens_.push_back(tween);
        return tween;
    }
    void ShowLock(float alpha);
    void SetDayCount();
    void SetCharacters(engine::Color color);
    void SetCharacterSprites(bool happy);
    engine::Sequence CharacterSequence(bool happy, float scale, float y);
    void UseMaterial(const std::shared_ptr<const engine::Material>& material);
    void HoverTo(engine::Vector3 scale);
    engine::Sequence PlayBeingUnlocked();
    engine::Sequence PlayUnlockFail();

    const LocationScriptableObject* _locationScriptableObject = nullptr;
    engine::Tween scaleTween;
    engine::Tween lockScroll_;
    std::vector<engine::TweenHandle> stateTweens_;  // the current state's animations
};

}  // namespace game
