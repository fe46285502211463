/*
 * Works out the alpha and the input flags that apply to an object by walking up its ancestors. An
 * enabled group sits in its transform's canvasGroup slot, where the walk finds it without a
 * component search, and objects with an empty slot are passed over.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
// Walks the enabled groups from `object` up, stopping after one that ignores its parents.
template <class Fn>
void ForEachGroup(const Object& object, Fn fn) {
    for (const Object* o = &object; o; o = o->parent()) {
        auto* group = static_cast<const CanvasGroup*>(o->transform().ui().canvasGroup);
        if (!group) continue;
        if (!fn(*group) || group->ignoreParentGroups()) return;
    }
}
}  // namespace

void CanvasGroup::OnEnable() {
    auto& slots = transform().ui();
    // A taken slot is left alone, so the group enabled first on an object is the one that counts.
    if (!slots.canvasGroup) slots.canvasGroup = this;
}

void CanvasGroup::OnDisable() {
    auto& slots = transform().ui();
    if (slots.canvasGroup == this) slots.canvasGroup = nullptr;
}

void CanvasGroup::SetAlpha(float value) {
    alpha_ = Mathf::Clamp01(value);
}

float CanvasGroup::GroupAlpha(const Object& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    bool allowed = true;
    // The assignment is also the return value, so the walk ends at the first group that refuses.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = allowed && g.blocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = allowed && g.interactable(); });
    return allowed;
}

}  // namespace engine
