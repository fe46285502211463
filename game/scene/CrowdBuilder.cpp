#include "game/scene/CrowdBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "game/customers/BackgroundCrowd.h"
#include "game/scene/SceneBuilder.h"

namespace game {

namespace {

// Standing places on the 1920-wide reference screen, anchored as fractions of the width like the counter
// slots, so the rows close up on a narrow screen and spread on a wide one. The front row stands between
// and beside the counter's three customers (each front place feeds the slot nearest to it); the rear row
// fills the gaps further up the street.
constexpr float kFrontX[] = {-820, -400, -260, 60, 250, 700};
constexpr float kRearX[] = {-880, -660, -380, -150, 60, 320, 560, 800};
constexpr float kFrontY = 190;
constexpr float kRearY = 225;
constexpr float kBodyWidth = 333;
constexpr float kBodyHeight = 416;

std::vector<engine::Object*> Row(SceneBuilder& builder, engine::Object& parent, const char* name,
                                 const float* xs, size_t count, float y) {
    std::vector<engine::Object*> anchors;
    for (size_t i = 0; i < count; ++i) {
        anchors.push_back(builder.Node(std::string(name) + std::to_string(i), &parent,
                                       Place::At({0.5f + xs[i] / 1920.0f, 0}, {0.5f, 0}, {0, y}, {0, 0})));
    }
    return anchors;
}

void BuildMember(engine::Object& root) {
    engine::RectTransform& rect = root.transform();
    rect.SetAnchorMin({0.5f, 0});  // stands on its place
    rect.SetAnchorMax({0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({kBodyWidth, kBodyHeight});
    auto* image = root.AddComponent<engine::Image>();
    image->SetRaycastTarget(false);  // taps go to the counter's customers
    image->SetPreserveAspect(true);
}

}  // namespace

CrowdBuilder::Objects CrowdBuilder::Build(SceneBuilder& builder, engine::Object& screen,
                                          engine::Object& customers) {
    Objects out;
    engine::Object* rear = builder.Node("CrowdRear", &screen, Place::Fill());
    rear->SetSiblingIndex(customers.GetSiblingIndex());
    engine::Object* front = builder.Node("CrowdFront", &screen, Place::Fill());
    front->SetSiblingIndex(customers.GetSiblingIndex());
    out.rearAnchors = Row(builder, *rear, "RearPlace", kRearX, std::size(kRearX), kRearY);
    out.frontAnchors = Row(builder, *front, "FrontPlace", kFrontX, std::size(kFrontX), kFrontY);
    return out;
}

void CrowdBuilder::Wire(const Objects& objects, BackgroundCrowd& crowd) {
    crowd.crowdCustomerPrefab = &CrowdCustomerPrefab();
    crowd.crowdLayer1.anchors = objects.frontAnchors;
    crowd.crowdLayer1.tint = {0.86f, 0.84f, 0.82f, 1};
    crowd.crowdLayer1.baseScale = 0.72f;
    crowd.crowdLayer1.depthOffset = 150;
    crowd.crowdLayer2.anchors = objects.rearAnchors;
    crowd.crowdLayer2.tint = {0.66f, 0.66f, 0.72f, 1};
    crowd.crowdLayer2.baseScale = 0.58f;
    crowd.crowdLayer2.depthOffset = 300;
}

const engine::Prefab& CrowdBuilder::CrowdCustomerPrefab() {
    static const engine::Prefab prefab{"CrowdCustomer", [](engine::Object& root) { BuildMember(root); }};
    return prefab;
}

}  // namespace game
