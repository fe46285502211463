#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, CanvasGroupsCombineDownTheTree) {
    struct Group {
        float alpha;
        bool interactable, blocks, ignoreParents;
    };
    struct Case {
        const char* name;
        Group outer, inner;
        float alpha;
        bool interactable, blocks;
    };
    const Case cases[] = {
        {"alphas multiply", {0.5f, true, true, false}, {0.5f, true, true, false}, 0.25f, true, true},
        {"outer not interactable", {1, false, true, false}, {1, true, true, false}, 1, false, true},
        {"inner not blocking", {1, true, true, false}, {1, true, false, false}, 1, true, false},
        {"inner ignores the outer", {0.2f, false, false, false}, {0.5f, true, true, true}, 0.5f, true, true},
    };
    Object* outer = Box("Outer", nullptr, {0, 0, 100, 100}, false);
    Object* inner = Box("Inner", outer, {0, 0, 100, 100}, false);
    Object* leaf = Box("Leaf", inner, {0, 0, 100, 100});
    auto* og = outer->AddComponent<CanvasGroup>();
    auto* ig = inner->AddComponent<CanvasGroup>();
    auto* image = leaf->GetComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    std::vector<DrawItem> items;
    for (const Case& c : cases) {
        for (auto [g, s] : {std::pair{og, c.outer}, std::pair{ig, c.inner}}) {
            g->SetAlpha(s.alpha);
            g->SetInteractable(s.interactable);
            g->SetBlocksRaycasts(s.blocks);
            g->SetIgnoreParentGroups(s.ignoreParents);
        }
        EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*leaf), c.alpha) << c.name;
        EXPECT_FLOAT_EQ(image->EffectiveColor().a, 0.8f * c.alpha) << c.name;
        EXPECT_EQ(CanvasGroup::AllowsInteraction(*leaf), c.interactable) << c.name;
        EXPECT_EQ(CanvasGroup::AllowsRaycasts(*leaf), c.blocks) << c.name;
        items.clear();
        canvas->CollectDrawList(items);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_FLOAT_EQ(items[0].groupAlpha, c.alpha) << c.name;
    }
    og->SetEnabled(false);  // a disabled group has no say
    ig->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*leaf), 1);
}

TEST_F(CanvasTest, RegistryKeepsRegistrationOrderAndDrawingFollowsTheTree) {
    Object* a = Box("A", nullptr, {0, 0, 10, 10});
    Object* b = Box("B", nullptr, {0, 0, 10, 10});
    Box("C", a, {0, 0, 10, 10});
    auto names = [](auto&& graphics) {
        std::string out;
        for (Graphic* g : graphics) out += g->gameObject().name();
        return out;
    };
    EXPECT_EQ(names(canvas->graphics()), "ABC");
    a->GetComponent<Image>()->SetEnabled(false);
    a->GetComponent<Image>()->SetEnabled(true);  // registers again, at the end
    EXPECT_EQ(names(canvas->graphics()), "BCA");
    std::vector<Graphic*> order;
    canvas->CollectDrawOrder(order);
    EXPECT_EQ(names(order), "ACB");  // parents before children, siblings in order
    a->SetAsLastSibling();
    order.clear();
    canvas->CollectDrawOrder(order);
    EXPECT_EQ(names(order), "BAC");
    b->SetActive(false);
    EXPECT_EQ(names(canvas->graphics()), "CA");
}

TEST_F(CanvasTest, AGraphicMovedUnderAnotherCanvasRegistersThere) {
    Object* otherObject = Object::Create("Other");
    auto* other = otherObject->AddComponent<Canvas>();
    Box("Stay", nullptr, {0, 0, 10, 10});
    Object* mover = Box("Mover", nullptr, {0, 0, 10, 10});
    Box("Resident", otherObject, {0, 0, 10, 10});
    mover->SetParent(otherObject);
    ASSERT_EQ(canvas->graphics().size(), 1u);
    ASSERT_EQ(other->graphics().size(), 2u);
    EXPECT_EQ(other->graphics()[1]->gameObject().name(), "Mover");
    EXPECT_EQ(mover->GetComponent<Image>()->canvas(), other);
    // A canvas switched off lets go of its graphics; switched on again it takes them back in tree order.
    other->SetEnabled(false);
    EXPECT_EQ(mover->GetComponent<Image>()->canvas(), nullptr);
    other->SetEnabled(true);
    ASSERT_EQ(other->graphics().size(), 2u);
    EXPECT_EQ(other->graphics()[0]->gameObject().name(), "Resident");
}

TEST_F(CanvasTest, DrawListCarriesFramesAndMaskClips) {
    Object* view = Box("View", nullptr, {100, 100, 200, 200}, false);
    view->AddComponent<RectMask>();
    Object* inner = Box("Inner", view, {150, 150, 200, 200}, false);
    inner->AddComponent<RectMask>();
    Object* leaf = Box("Leaf", inner, {10, 20, 30, 40});
    std::vector<DrawItem> items;
    canvas->CollectDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& item = items[0];
    EXPECT_EQ(item.graphic, leaf->GetComponent<Image>());
    const Vector2 corner = item.frame.world.MultiplyPoint(item.frame.rect.min());
    EXPECT_EQ(corner, Vector2(260, 270));
    ASSERT_TRUE(item.clipped);
    EXPECT_EQ(item.clip, Rect(250, 250, 50, 50));  // where the two masks overlap
    Rect clip;
    ASSERT_TRUE(item.graphic->GetClipRect(clip));
    EXPECT_EQ(clip, item.clip);
}

TEST_F(CanvasTest, MaterialCopiesBelongToOneGraphic) {
    auto shared = std::make_shared<Material>("CityCard");
    shared->SetFloat("_HsvBright", 0.3f);
    Image* a = Box("A", nullptr, {0, 0, 10, 10})->GetComponent<Image>();
    Image* b = Box("B", nullptr, {0, 0, 10, 10})->GetComponent<Image>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->material().SetFloat("_HsvBright", 1);
    a->material().SetColor("_GreyscaleTintColor", Color::white());
    EXPECT_FLOAT_EQ(a->activeMaterial()->GetFloat("_HsvBright"), 1);
    EXPECT_FLOAT_EQ(b->activeMaterial()->GetFloat("_HsvBright"), 0.3f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_HsvBright"), 0.3f);
    EXPECT_EQ(a->activeMaterial()->shader(), "CityCard");
    EXPECT_TRUE(a->activeMaterial()->HasProperty("_GreyscaleTintColor"));
    EXPECT_FALSE(b->activeMaterial()->HasProperty("_GreyscaleTintColor"));
}

}  // namespace
}  // namespace engine
