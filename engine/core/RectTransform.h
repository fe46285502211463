#pragma once

#include "engine/core/Matrix3x2.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;
class Object;

// The placement of an Object relative to its parent, always present on every object. It holds the UI
// fields (anchors, pivot, anchored position, size delta) as the source of truth: the local position's x
// and y derive from the anchored position and the parent's rect, so a parent that resizes moves and
// stretches its children. Rotation is about z only; the world matrix is a 2D affine transform.
class RectTransform {
public:
    explicit RectTransform(Object& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Object& gameObject() const { return *owner_; }
    // The parent's transform, or nullptr for a root.
    RectTransform* parent() const;

    // ---- local placement ----
    Vector3 localPosition() const;
    // Sets x and y through the anchored position (the anchors stay), and z directly.
    void SetLocalPosition(Vector3 p);
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // ---- world placement ----
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    // The product of the scales up the chain (exact when no ancestor is rotated against a non-uniform scale).
    Vector3 lossyScale() const;
    Matrix3x2 localToWorld() const;
    Matrix3x2 worldToLocal() const { return localToWorld().Inverse(); }
    // Local point of this transform to world space (z: this object's world z plus p.z).
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformVector(Vector3 v) const;

    // ---- UI ----
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Moves the rect around its pivot: the anchored position stays, the rect shifts.
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
    }
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis (0 x, 1 y) keeping the anchors: sizeDelta absorbs the difference.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The rect in local space: its origin at -pivot * size.
    Rect rect() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    // The UI components of this object that hit tests and drawing walks look at, set by those components
    // while they are enabled, so a walk over a whole screen reads them without searching component lists.
    struct UiComponents {
        Component* graphic = nullptr;  // the graphic drawn for this object (one per object)
        Component* canvasGroup = nullptr;
        Component* mask = nullptr;
    };
    UiComponents& ui() { return ui_; }
    const UiComponents& ui() const { return ui_; }

private:
    friend class Object;
    // The parent's rect (a zero rect at the origin for a root).
    Rect parentRect() const;
    // Where the pivot sits, in the parent's space, with a zero anchored position.
    Vector2 anchorReference() const;
    // Runs after every change that may resize: tells this object's components and the children whose
    // anchors stretch with it.
    void NotifyDimensionsChanged();

    Object* owner_;
    float localZ_ = 0.0f;
    float localRotationZ_ = 0.0f;
    Vector3 localScale_ = Vector3::one();
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    UiComponents ui_;
};

}  // namespace engine
