#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRoles.h"

namespace engine {

// Overrides the sizes a layout group sees for its object (a value below 0 leaves that size to the others),
// or takes the object out of its parent's layout altogether.
class LayoutElement : public Component, public ILayoutElement {
public:
    LayoutElement() { NoteRoles(LayoutRoles::kLayoutElement); }
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return 1; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace engine
