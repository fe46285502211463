#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/Achievement.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

struct AchievementDefinition;

// The popup that a tapped sticker opens: the achievement's sticker, opaque when earned and a dark
// silhouette otherwise, and its description, hidden behind "UI/Achievement/UNKNOWN_TEXT" while a secret
// one is not earned. It pops in and blocks input once shown; closing releases input at once and fades out.
class AchievementPopupUI : public Singleton<AchievementPopupUI> {
public:
    static constexpr const char* kUnknownTerm = "UI/Achievement/UNKNOWN_TEXT";
    static constexpr engine::Color kSilhouette{0, 0, 0, 64.0f / 255.0f};

    engine::Image* thumbnail = nullptr;
    engine::Text* description = nullptr;  // carries a LocalizedText
    engine::Object* popupPanelRectTransform = nullptr;

    // The thumbnail's colour and the description's term for an achievement, earned or not (the
    // achievements screen shows its stickers the same way).
    static engine::Color ThumbnailColor(bool unlocked);
    static const std::string& DescriptionTerm(const AchievementDefinition& definition, bool unlocked);

    // Shows the achievement; an achievement without a definition shows nothing (one warning).
    void OpenAchievementPopupPanel(Achievement achievement);
    void CloseAchievementPopupPanel();

protected:
    void Start() override;

private:
    void TakeCanvasGroup();

    engine::CanvasGroup* canvasGroup_ = nullptr;
    engine::Sequence sequence_;
};

}  // namespace game
