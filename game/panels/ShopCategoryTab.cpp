/*
 * Gives a tab its category, toggle group and label term, in that order; missing widgets are
 * skipped and None leaves the label alone.
 */
#include "game/panels/ShopCategoryTab.h"

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Toggle.h"

namespace game {

void ShopCategoryTab::Bind(DecorCategory category, engine::ToggleGroup* group, std::string_view term) {
    _category = category;
    if (toggle != nullptr) toggle->SetGroup(group);
    if (category != DecorCategory::None && labelLocalize != nullptr) labelLocalize->SetTerm(term);
}

}  // namespace game
