#pragma once
// A customer's patience on an order view: a fill coloured from angry through neutral to happy, and, when
// showEmoji is on, a mood emoji beside it and a card-pop emoji that pops when the mood drops. It shows
// what it is handed; the customer owns the value.
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Gradient.h"

namespace engine {
class Image;
}

namespace game {

class SatisfactionBar : public engine::Component {
public:
    engine::Image* satisfactionBarFillImage = nullptr;
    engine::Image* satisfactionEmojiImage = nullptr;
    engine::Image* cardPopEmojiImage = nullptr;
    float satisfaction = 0;
    engine::Gradient colorGradient;
    float neutralThreshold = 0.5f;
    float sadThreshold = 0.2f;
    engine::Color angryColor{227.0f / 255, 112.0f / 255, 51.0f / 255, 1};
    engine::Color neutralColor{235.0f / 255, 229.0f / 255, 72.0f / 255, 1};
    engine::Color happyColor{130.0f / 255, 218.0f / 255, 86.0f / 255, 1};
    float colorGap = 0.05f;
    bool showEmoji = false;

    // Stores the value and the two thresholds and shows them.
    void UpdateValues(float satisfactionAmount, float neutral, float sad);
    // True once the gradient is built (at the bar's start).
    bool isStarted() const { return started_; }

protected:
    void Start() override;

private:
    void BuildGradient();
    void Refresh();
    // Called every frame: compares without making a string.
    void PopIfChanged(std::string_view spriteId);

    bool started_ = false;
};

}  // namespace game
