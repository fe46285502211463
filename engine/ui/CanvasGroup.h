#pragma once

#include "engine/core/Component.h"

namespace engine {

class Object;

// Fades and gates a whole subtree: its alpha multiplies into every graphic below, and its interactable and
// blocks-raycasts flags combine (and) with the groups above it, unless it ignores its parent groups. A
// disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The product of the alphas of the enabled groups on `object` and above (up to one that ignores its
    // parents).
    static float GroupAlpha(const Object& object);
    // Whether every enabled group on `object` and above lets the pointer hit / lets widgets be used.
    static bool AllowsRaycasts(const Object& object);
    static bool AllowsInteraction(const Object& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
