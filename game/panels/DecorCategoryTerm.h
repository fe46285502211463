#pragma once

#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/DecorCategory.h"

namespace game {

// The localisation term of one decor category's shop tab label.
struct DecorCategoryTerm {
    DecorCategory category = DecorCategory::None;
    LocalizationTerm term;
};

}  // namespace game
