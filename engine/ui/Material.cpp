/*
 * Keeps shader settings in two small lists searched from the front by exact name. Setting a name
 * overwrites its entry or appends one, so a list holds no duplicates. Floats and colours are
 * separate, so one name can exist in both.
 */
#include "engine/ui/Material.h"

#include <algorithm>

namespace engine {

namespace {
// The list type is deduced, so const getters and setters share this search; a miss returns end().
template <class List>
auto Find(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
}
}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    auto it = Find(floats_, name);
    if (it != floats_.end()) {
        it->value = value;
    } else {
        floats_.push_back({std::string(name), value});
    }
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = Find(floats_, name);
    return it != floats_.end() ? it->value : fallback;
}

void Material::SetColor(std::string_view name, Color value) {
    auto it = Find(colors_, name);
    if (it != colors_.end()) {
        it->value = value;
    } else {
        colors_.push_back({std::string(name), value});
    }
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = Find(colors_, name);
    return it != colors_.end() ? it->value : fallback;
}

bool Material::HasProperty(std::string_view name) const {
    return Find(floats_, name) != floats_.end() || Find(colors_, name) != colors_.end();
}

}  // namespace engine
