/*
 * Assembles a milk pan on a given root object: its pictures, the masked milk level, the refill
 * marker, a ring of ingredient icons and the touch areas. Each part is stored in the pan component
 * as it is made, so that component can drive them afterwards. The skin component comes after the
 * pictures because it takes the body image, and the scale is applied to the root at the end.
 */
#include "game/scene/MilkPanBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/foundation/catalogue/Catalogue.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/preparation/vessels/MilkPan.h"
#include "game/scene/SceneBuilder.h"

namespace game {

namespace {

// Used both for the body's picture path, which becomes "skins/milkpot_default_skin_0", and for the
// skin lookup in the catalogue, so the two stay in step.
constexpr const char* kSkin = "milkpot_default_skin";
constexpr float kWidth = 176;
constexpr float kHeight = 128;

Place Around(float x, float y, float w, float h) {
    return Place::At({0.5f, 0.5f}, {x, y}, {w, h});
}

}  // namespace

void MilkPanBuilder::PanParts(SceneBuilder& b, const Catalogue& catalogue, engine::Object& root) {
    root.transform().SetSizeDelta({kWidth, kHeight});
    root.SetTag(MilkPan::kTag);
    auto* pan = root.AddComponent<MilkPan>();
    pan->itemType = ItemType::MilkPan;
    pan->canvasGroup = SceneBuilder::Group(root, 1, true);

    // The pictures are drawn at 0.8 of the art's 220 x 160.
    engine::Object* picture = b.Node("Picture", &root, Place::Fill());
    pan->milkpotBody = b.Picture("Body", picture, Place::Fill(), std::string("skins/") + kSkin + "_0");
    pan->milkpotBack = b.Picture("Back", picture, Place::Fill(), "scene/milk_pan_back");
    pan->milkpotBack->SetRaycastTarget(false);
    // The milk shows in the opening; it sinks out of sight as the pours are used.
    engine::Object* opening = b.Node("LiquidMask", picture, Place::Fill(20, 79, 53, 35));
    opening->AddComponent<engine::RectMask>();
    engine::Object* level = b.Node("Level", opening, Place::Fill());
    // Anchor and pivot are both top middle, so the liquid's upper edge sits on the top of its
    // level node and moves with it. The mask above cuts off whatever leaves the opening.
    pan->liquidImage =
        b.Picture("Liquid", level, Place::At({0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 28}), "ui/white_round");
    pan->liquidImage->SetRaycastTarget(false);

    // The marker's centre is 128 * 0.5 + 20 = 84 units above the pan's middle. Being 70 tall it
    // starts at 49, overlapping the pan's top edge at 64 by 15 units.
    engine::Image* marker =
        b.Picture("RefillMarker", &root, Around(-14, kHeight * 0.5f + 20, 70, 70), "ui/refill_indicator");
    pan->requireRefillIndicator = &marker->gameObject();

    engine::Object* ring = b.Node("Ingredients", &root, Around(-14, kHeight * 0.5f + 50, 260, 90));
    pan->rectTransformIngredientRadialGroup = SceneBuilder::Group(*ring, 0, false);
    // Holder centres within the ring, left to right, with the middle two raised to form an arc.
    // The icons are appended in this order, so index 0 is the leftmost; adding a point adds a
    // slot.
    const engine::Vector2 arc[] = {{-96, -8}, {-34, 22}, {34, 22}, {96, -8}};
    for (const engine::Vector2& at : arc) {
        engine::Image* holder =
            b.Picture("Holder", ring, Around(at.x, at.y, 58, 58), "ui/white_round", SceneBuilder::kCream);
        pan->ingredientImages.push_back(
            b.Picture("Icon", &holder->gameObject(), Place::Fill(6, 6, 6, 6), "ui/empty"));
    }

    // The touch area; milk dropped on it finds the pan by its tag.
    engine::Image* zone = b.Tint("DragZone", &root, Place::Fill(10, 0, 40, 20), {1, 1, 1, 0});
    zone->SetRaycastTarget(true);
    zone->gameObject().SetTag(MilkPan::kTag);
    pan->dragZoneImage = zone;
    pan->hitTestRectTransform = &b.Node("HitTest", &root, Place::Fill(0, 0, 0, 40))->transform();

    auto* skin = root.AddComponent<SkinnableItem>();
    skin->itemType = ItemType::MilkPan;
    // Just the body changes with the skin; the back picture keeps its own sprite. The body must
    // already be assigned here, since the pointer is copied into the list.
    skin->imagesToApplySkin = {pan->milkpotBody};
    skin->currentSkinScriptableObject = catalogue.FindSkin(kSkin);
    // Scaling the root shrinks or enlarges the pictures, marker, ring and touch areas together, so
    // all the sizes above are in unscaled units.
    root.transform().SetLocalScale({pan->shelfScale, pan->shelfScale, 1});
}

}  // namespace game
