#pragma once
// One decor category's tab in the shop's tab row: a toggle in the row's group and a label that shows the
// category's term in the current language and follows language changes. The shop panel makes the tabs
// anew at every opening.
#include <string_view>

#include "engine/core/Component.h"
#include "game/foundation/types/DecorCategory.h"

namespace engine {
class LocalizedText;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class ShopCategoryTab : public engine::Component {
public:
    engine::Toggle* toggle = nullptr;
    engine::Text* label = nullptr;
    engine::LocalizedText* labelLocalize = nullptr;

    engine::Toggle* Toggle() const { return toggle; }
    engine::Text* Label() const { return label; }
    DecorCategory Category() const { return _category; }

    // Takes the category, joins the group and, unless the category is None, labels the tab with the term.
    void Bind(DecorCategory category, engine::ToggleGroup* group, std::string_view term);

private:
    DecorCategory _category = DecorCategory::None;
};

}  // namespace game
