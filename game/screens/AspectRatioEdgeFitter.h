#pragma once
// Sets one edge inset of a UI rectangle from the screen's aspect ratio, interpolated between authored
// breakpoints (more bottom margin on a wide screen, say), so a panel fits every shape from 4:3 to 21:9.
// It applies when enabled, when its rectangle changes size and when the resolution watcher reports a
// new size.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"

namespace engine {
class RectTransform;
}

namespace game {

class AspectRatioEdgeFitter : public engine::Component {
public:
    enum class EdgeAxis : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // A reference shape (Width by Height) and the inset, in UI units, at that shape.
    struct AspectBreakpoint {
        float Width = 16;
        float Height = 9;
        float Value = 0;
        float Aspect() const { return Height > 0 ? Width / Height : 0.0f; }
    };

    EdgeAxis _axis = EdgeAxis::Bottom;
    std::vector<AspectBreakpoint> _breakpoints{{4, 3, 230}, {16, 9, 300}, {19.5f, 9, 300}};
    engine::RectTransform* _rectTransform = nullptr;
    float _lastAppliedAspect = -1;
    EdgeAxis _lastAppliedAxis = EdgeAxis::Bottom;

    // The inset at an aspect ratio: held beyond both ends, linear between neighbours.
    float EvaluateValue(float aspect) const;
    // Sets the axis's offset to the inset, measured inward from the edge.
    static void ApplyEdgeValue(engine::RectTransform& rect, EdgeAxis axis, float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    void Apply();
    void OnResolution(float width, float height);

    engine::ListenerId subscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
