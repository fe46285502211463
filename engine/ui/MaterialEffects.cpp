/*
 * Holds one name table for the process, built on first use, so start-up order does not matter.
 */
#include "engine/ui/MaterialEffects.h"

namespace engine {

namespace {
MaterialEffectNames& Table() {
    static MaterialEffectNames names;
    return names;
}
}  // namespace

const MaterialEffectNames& MaterialEffects::Names() {
    return Table();
}

void MaterialEffects::SetNames(MaterialEffectNames names) {
    Table() = std::move(names);
}

}  // namespace engine
