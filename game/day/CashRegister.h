#pragma once
// The player's cash and its display: every gain and charge goes through here, updating the save record's
// cash and the lifetime statistic, and animating the display (count, punch or shake, colour flashes) and
// a floating amount that rises where the money was earned or spent. It also keeps the temporary
// modifiers a claimed reward sets and the seven-day reward table. The display objects and the floating
// text template are the scene's; the register owns only its running display sequence.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "game/day/CheckInRewardsList.h"
#include "game/day/TemporaryModifier.h"
#include "game/foundation/types/TemporaryModifierType.h"

namespace engine {
class Component;
class Object;
class RectTransform;
class Text;
struct Prefab;
}  // namespace engine

namespace game {

class CashRegister {
public:
    // `owner` is the component the register lives in: its destruction ends the register's animations.
    explicit CashRegister(const engine::Component& owner) : owner_(owner) {}

    static constexpr engine::Color kGainColor{0.4f, 0.86f, 0.4f, 1.0f};
    static constexpr engine::Color kNegativeColor{0.98f, 0.458f, 0.38f, 1.0f};

    // The display: its text and its rectangle (which carries a UIElement for its resting place).
    void SetDisplay(engine::Text* cashText, engine::RectTransform* cashRectTransform);
    // The floating amount's template (a text with a canvas group; it must outlive the pool) and the
    // canvas it rises on when no parent is given.
    void SetFloatingText(const engine::Prefab* cashParticlePrefab,
                         engine::RectTransform* canvasRectTransform);
    // Names of the scene references that are not set.
    void AddMissingReferences(std::vector<std::string>& missing) const;
    // Takes the display's own colour from the text (start-up).
    void TakeTextColor();

    engine::Color cashTextColor() const { return cashTextColor_; }
    engine::Color currencyNegativeColor() const { return kNegativeColor; }
    float tippingPercentage() const { return tippingPercentage_; }
    const std::vector<CheckInRewardsList>& loginRewards() const { return loginRewards_; }
    // The seven-day reward table, authored by the scene.
    void SetLoginRewards(std::vector<CheckInRewardsList> rewards) { loginRewards_ = std::move(rewards); }

    // Gains: the cash grows, the display counts up and punches; with a position a floating "+" amount
    // rises there (under parent, else the canvas).
    void AddCashAmount(float amount);
    void AddCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent);
    // A charge that is refused (display shake, log line, false) when the cash does not cover it.
    bool SubtractCashAmount(float amount);
    // The same with a floating "-" amount shown only when taken.
    bool SubtractCashAmount(float amount, engine::Vector2 spawnPosition);
    // A charge always attempted: the floating amount shows whether or not the cash covered it.
    void SubtractCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent);
    // Sets the cash with no sound or animation.
    void SetCashAmount(float amount);
    // Shows the saved cash, or a value on its way there, as a whole number.
    void RefreshCashUI();
    void RefreshCashUI(float value);

    // Replaces the type's slot; a type with no slot is warned about and ignored.
    void SetTemporaryModifier(TemporaryModifierType type, float amount, int64_t expireAtUtc);
    // The slot's amount, or defaultAmount for a type with no slot, an empty slot or an expired one.
    float GetTemporaryModifierOrDefault(TemporaryModifierType type, float defaultAmount) const;
    // What a tip is multiplied by: 1 + the tip boost while one is active, else 1.
    float TipMultiplier() const;
    // A shop price with the shop discount taken off while one is active, rounded to a whole number as
    // prices are shown; the price itself otherwise.
    float DiscountedPrice(float price) const;

private:
    void KillCashTextSequence();
    void RestoreCashDisplay();
    engine::Vector2 CashRestPosition() const;
    engine::Object* SpawnFloatingText(engine::Vector2 spawnPosition, engine::Object* parent,
                                      const std::string& text, engine::Color color);
    void AnimateChargeFloat(engine::Object& floating);
    void Punch(float amount);

    const engine::Component& owner_;
    engine::Text* cashText_ = nullptr;
    engine::Color cashTextColor_ = engine::Color::white();
    engine::RectTransform* cashRectTransform_ = nullptr;
    engine::Sequence cashTextSequence_;
    const engine::Prefab* cashParticlePrefab_ = nullptr;
    engine::RectTransform* canvasRectTransform_ = nullptr;
    float tippingPercentage_ = 0.2f;
    std::vector<std::optional<TemporaryModifier>> temporaryModifiers_ =
        std::vector<std::optional<TemporaryModifier>>(2);
    std::vector<CheckInRewardsList> loginRewards_ = std::vector<CheckInRewardsList>(7);
    bool cashSequenceMovesDisplay_ = false;  // the running cash sequence shakes or tints the display
    engine::Vector2 cashShakeOrigin_;
};

}  // namespace game
