/*
 * Keeps two lists of optional members, one entry for each standing place, and moves pooled objects
 * in and out of them. Spawning picks an empty place, takes a look from the manager, fills the
 * entry and runs a pop-in that ends in an endless bob. Leaving empties the entry first and then
 * animates the object, which from then on is known only through leaving_ until it is back in the
 * pool. Promotion is a leave followed by a request to the manager for a customer with the same
 * look. Delayed callbacks hold handles and look members up again, since entries can change while a
 * tween runs.
 */
#include "game/customers/BackgroundCrowd.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/customers/CustomerManager.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/SpriteLookup.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"

namespace game {

namespace {

// Adds each depth to its y, so a layer standing further back counts as further away; z plays no
// part. The result stays squared because it is only compared with other results of this function.
float SquaredDistance(engine::Vector3 a, float aDepth, engine::Vector3 b, float bDepth) {
    const float dx = a.x - b.x;
    const float dy = (a.y + aDepth) - (b.y + bDepth);
    return dx * dx + dy * dy;
}

}  // namespace

// ---------------------------------------------------------------------------------------- the density

int BackgroundCrowd::TargetDensity(int cityDay, int minutes, int dayStartMinutes, int dayEndMinutes) const {
    // With the default settings, day 15 gives ramp 1 and peak 10. A quarter of the way through
    // that day the sine is about 0.71, so the target is 5 * 0.71 + 5 = 8.5 and a bit, rounded to
    // 9; halfway through it is 10. Equal ramp days would divide by zero, so the ramp stays 0 then
    // and the target is the minimum all day.
    float ramp = 0;
    if (densityRampStartDay != densityRampEndDay) {
        ramp = engine::Mathf::Clamp01(static_cast<float>(cityDay - densityRampStartDay) /
                                      static_cast<float>(densityRampEndDay - densityRampStartDay));
    }
    const float low = static_cast<float>(crowdDensityMin);
    const float peak = (static_cast<float>(crowdDensityMax) - low) * ramp + low;
    float f = 0;
    // A day of no length would divide by zero as well; f stays 0 and the target is the minimum.
    // Clock times outside the day are clamped to its ends, where the curve is also at the minimum.
    if (dayStartMinutes != dayEndMinutes) {
        f = engine::Mathf::Clamp01(static_cast<float>(minutes - dayStartMinutes) /
                                   static_cast<float>(dayEndMinutes - dayStartMinutes));
    }
    // The float value of pi lies slightly above the real one, so the sine at f = 1 comes out just
    // below zero; the clamp keeps the target from dipping under the minimum.
    const float bell = engine::Mathf::Clamp01(std::sin(std::numbers::pi_v<float> * f));
    return engine::Mathf::RoundToInt((peak - low) * bell + low);
}

// Without save data or a game manager there is no clock to read, so the crowd falls back to its
// minimum size.
int BackgroundCrowd::GetTargetCrowdDensity() const {
    GameDataVersion5* data = DataManager::GameData();
    const GameManager* game = GameManager::Instance();
    if (data == nullptr || game == nullptr) return crowdDensityMin;
    const DayGameTime now = data->GetDayGameTime();
    return TargetDensity(now.day, static_cast<int>(now.time.GetMinutesIntoDay()),
                         static_cast<int>(game->Clock().DayStartTime().GetMinutesIntoDay()),
                         static_cast<int>(game->Clock().DayEndTime().GetMinutesIntoDay()));
}

// ------------------------------------------------------------------------------------------- the lists

void BackgroundCrowd::SizeOccupantLists() {
    // Entry i of a list belongs to anchor i of the same layer. The lists only grow, so members
    // already standing keep their index, and new entries start empty.
    for (int layer = 0; layer < kLayers; ++layer) {
        Occupants& occupants = OccupantsOf(layer);
        if (occupants.size() < Layer(layer).anchors.size()) occupants.resize(Layer(layer).anchors.size());
    }
    // The nearest slots are worked out once and kept, so the front anchors and the counter slots
    // have to be in place before the first call that gets here.
    if (!cacheBuilt_) BuildParentCache();
}

// Stores the index of the nearest counter slot for each front anchor.
// TryPromoteCrowdAppearanceToSlot uses it so that a member steps forward only into the slot it
// stands behind.
void BackgroundCrowd::BuildParentCache() {
    cacheBuilt_ = true;
    const std::vector<engine::Object*>& slots = manager_.customerSlotRectTransforms;
    for (const engine::Object* anchor : crowdLayer1.anchors) {
        int nearest = -1;
        float best = 0;
        // A null anchor skips the search but still gets an entry of -1 below, which keeps the
        // cache index equal to the anchor index. The same -1 results when there is no usable slot,
        // and it matches no slot later.
        for (size_t s = 0; s < slots.size() && anchor != nullptr; ++s) {
            if (slots[s] == nullptr) continue;
            const float d = SquaredDistance(slots[s]->transform().position(), 0,
                                            anchor->transform().position(), crowdLayer1.depthOffset);
            // The strict comparison leaves a tie with the lower slot index.
            if (nearest < 0 || d < best) {
                nearest = static_cast<int>(s);
                best = d;
            }
        }
        layer1ParentForCqSlot_.push_back(nearest);
    }
}

int BackgroundCrowd::CountOccupants(int layer) const {
    // OccupantsOf treats every number except 0 as the rear layer, so a bad layer has to be turned
    // away before the call.
    if (layer < 0 || layer >= kLayers) return 0;
    const Occupants& occupants = OccupantsOf(layer);
    return static_cast<int>(
        std::count_if(occupants.begin(), occupants.end(), [](const auto& m) { return m.has_value(); }));
}

// The pointer leads into the occupant list, so it holds only until that entry is emptied or the
// list grows.
const BackgroundCrowd::CrowdCustomer* BackgroundCrowd::Occupant(int layer, size_t anchor) const {
    if (layer < 0 || layer >= kLayers) return nullptr;
    const Occupants& occupants = OccupantsOf(layer);
    return anchor < occupants.size() && occupants[anchor] ? &*occupants[anchor] : nullptr;
}

// Members on their way out do not count, because their entries are emptied before the leave
// animation starts. Their preset is free again while they are still visible.
bool BackgroundCrowd::IsPresetInUse(const CustomerPresetScriptableObject* preset) const {
    for (int layer = 0; layer < kLayers; ++layer) {
        for (const auto& member : OccupantsOf(layer)) {
            if (member && member->appearance.characterPreset == preset) return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------------------------------- arriving

int BackgroundCrowd::RandomEmptyAnchor(int layer) const {
    // Gathers the empty indexes first and draws one of them, so each free place has its turn in
    // one draw, however full the layer is. The draw relies on the integer Range leaving out its
    // upper bound.
    std::vector<int> empty;
    const Occupants& occupants = OccupantsOf(layer);
    for (size_t i = 0; i < occupants.size(); ++i) {
        if (!occupants[i]) empty.push_back(static_cast<int>(i));
    }
    return empty.empty()
               ? -1
               : empty[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(empty.size())))];
}

// The front takes members until it reaches the target or runs out of anchors. With a target of 8
// and 5 front anchors the cap is 5, and the sixth member goes to the rear. The rear branch does
// not compare the total with the target; the caller decides whether another member is wanted.
void BackgroundCrowd::SpawnCustomerIntoEmptyAnchor() {
    SizeOccupantLists();
    const int frontCap = std::min(GetTargetCrowdDensity(), static_cast<int>(crowdLayer1.anchors.size()));
    if (CountOccupants(0) < frontCap) {
        if (const int anchor = RandomEmptyAnchor(0); anchor >= 0) {
            AddAt(0, static_cast<size_t>(anchor));
            return;
        }
    }
    if (const int anchor = RandomEmptyAnchor(1); anchor >= 0) AddAt(1, static_cast<size_t>(anchor));
}

// Returns false with the entry still empty when anything needed is absent. The index must be valid
// in both the anchors and the occupant list, which is why SizeOccupantLists runs before it.
bool BackgroundCrowd::AddAt(int layer, size_t anchorIndex) {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    engine::Object* anchor = Layer(layer).anchors[anchorIndex];
    if (pool == nullptr || crowdCustomerPrefab == nullptr || anchor == nullptr) return false;
    const std::optional<CustomerAppearance> appearance = manager_.GetCrowdCustomerAppearance();
    if (!appearance) return false;
    engine::Object* object =
        pool->SpawnObject(*crowdCustomerPrefab, anchor, anchor->transform().position(), 0);
    engine::Image* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
    // A spawned object without an image cannot be faded or tinted, so it goes straight back to the
    // pool instead of staying under the anchor.
    if (image == nullptr) {
        if (object != nullptr) pool->ReturnObjectToPool(object);
        return false;
    }
    // The jitter is sideways only. It has to be set before the pop-in, which takes the current
    // anchored position as the place to end at.
    object->transform().SetAnchoredPosition(
        {engine::Random::Range(-crowdAnchorXJitter, crowdAnchorXJitter), 0});
    CrowdCustomer member;
    member.object = object;
    member.image = image;
    member.appearance = *appearance;
    member.baseScale = Layer(layer).baseScale;
    const bool angry = manager_.ShouldShowAngryForSpecialCustomerInCrowd(*appearance);
    image->SetSprite(SpriteLookup::Find(angry ? appearance->angry : appearance->normal));
    const engine::Color tint = Layer(layer).tint;
    // Starts fully transparent; the pop-in raises the alpha to 1.
    image->SetColor({tint.r, tint.g, tint.b, 0});
    // The member is stored before its animation starts, because the callback at the end of the
    // pop-in searches the lists for it.
    std::optional<CrowdCustomer>& entry = OccupantsOf(layer)[anchorIndex];
    entry = member;
    PlayCrowdPopupAnimation(*entry);
    return true;
}

// The member rises from one height below its place while it stretches from flat to a little over
// full height, then settles. With a base scale of 0.85 the y scale goes 0, 0.935, 0.85, and the
// last part ends at 0.5 seconds, when the bob takes over.
void BackgroundCrowd::PlayCrowdPopupAnimation(CrowdCustomer& member) {
    engine::Object* object = member.object.Get();
    if (object == nullptr) return;
    engine::RectTransform& rect = object->transform();
    const engine::Vector2 p = rect.anchoredPosition();
    rect.SetAnchoredPosition({p.x, p.y - rect.rect().height});
    rect.SetLocalScale({member.baseScale, 0, 1});
    engine::Sequence popIn = engine::Sequence::Create(*object);
    popIn.Insert(0, engine::DoFade(*member.image, 1, 0.25f));
    popIn.Insert(0, engine::DoAnchorPosY(rect, p.y, 0.4f));
    popIn.Insert(0, engine::DoScaleY(rect, member.baseScale * 1.1f, 0.4f));
    popIn.Insert(0.4f, engine::DoScaleY(rect, member.baseScale, 0.1f));
    // The member is found again by its object: the entry may have moved or gone by then.
    popIn.InsertCallback(0.5f,
                         [manager = engine::Handle<CustomerManager>(&manager_), handle = member.object] {
                             CustomerManager* m = manager.Get();
                             if (m == nullptr) return;
                             for (int layer = 0; layer < kLayers; ++layer) {
                                 for (auto& entry : m->crowd.OccupantsOf(layer)) {
                                     // A member that left during the pop-in has no entry any more,
                                     // so nothing matches and no bob starts.
                                     if (entry && entry->object == handle)
                                         m->crowd.StartCrowdIdleAnimation(*entry);
                                 }
                             }
                         });
}

// The bob swings between the current height and a point below it, so it must start when the member
// is at rest. The old bob is killed first, or two would move the same object.
void BackgroundCrowd::StartCrowdIdleAnimation(CrowdCustomer& member) {
    engine::Object* object = member.object.Get();
    if (object == nullptr) return;
    member.idleSequence.Kill();
    const float y = object->transform().anchoredPosition().y;
    member.idleSequence =
        engine::DoAnchorPosY(object->transform(), y - crowdIdleYOffsetPixels, crowdIdleHalfPeriodSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// ------------------------------------------------------------------------------------------- promotion

bool BackgroundCrowd::TryPromoteCrowdAppearanceToSlot(int slotIndex) {
    // Also makes sure the nearest-slot cache exists before it is read.
    SizeOccupantLists();
    const std::vector<engine::Object*>& slots = manager_.customerSlotRectTransforms;
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots.size() || slots[slotIndex] == nullptr)
        return false;
    struct Candidate {
        size_t anchor;
        float distance;
    };
    std::vector<Candidate> candidates;
    // The three lists run in parallel but may differ in length, so the loop stops at the shortest.
    const size_t count =
        std::min({crowdLayer1.anchors.size(), layer1Occupants_.size(), layer1ParentForCqSlot_.size()});
    for (size_t i = 0; i < count; ++i) {
        if (layer1ParentForCqSlot_[i] != slotIndex || !layer1Occupants_[i] ||
            crowdLayer1.anchors[i] == nullptr)
            continue;
        candidates.push_back(
            {i, SquaredDistance(crowdLayer1.anchors[i]->transform().position(), crowdLayer1.depthOffset,
                                slots[slotIndex]->transform().position(), 0)});
    }
    if (candidates.empty()) return false;
    // The stable sort keeps members at equal distance in anchor order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // The draw is among the few nearest, not always the very nearest. A setting of 2 with five
    // candidates picks one of the first two; with one candidate it picks that one, and a setting
    // of 0 or less counts as 1.
    const int pool = std::min(std::max(closestCandidatesPoolSize, 1), static_cast<int>(candidates.size()));
    const size_t anchor = candidates[static_cast<size_t>(engine::Random::Range(0, pool))].anchor;
    // The entry is emptied before the manager is called, so the crowd no longer counts this preset
    // as in use while the new customer is made. The look is copied out before the member is moved
    // into Leave.
    CrowdCustomer member = std::move(*layer1Occupants_[anchor]);
    layer1Occupants_[anchor].reset();
    const CustomerAppearance appearance = member.appearance;
    Leave(std::move(member), 0);
    manager_.CreateCustomerInSlot(appearance);
    return true;
}

// --------------------------------------------------------------------------------------------- leaving

void BackgroundCrowd::Leave(CrowdCustomer member, float delay) {
    // If the object is already gone there is nothing to animate or return, and the member is
    // simply dropped.
    engine::Object* object = member.object.Get();
    if (object == nullptr) return;
    // Every tween on it, the pop-in's too: a pop-in left running would start the bob again.
    engine::Tweens::Kill(object);
    member.idleSequence = {};
    // From here on no occupant entry leads to the object. This list is how ClearCrowd finds it if
    // the day is reset during the animation.
    leaving_.push_back(member.object);
    engine::RectTransform& rect = object->transform();
    const float y = rect.anchoredPosition().y;
    engine::Sequence leave = engine::Sequence::Create(*object);
    leave.Insert(delay, engine::DoFade(*member.image, 0, crowdLeaveDuration));
    leave.Insert(delay, engine::DoAnchorPosY(rect, y - rect.rect().height, crowdLeaveDuration));
    leave.Insert(delay, engine::DoScaleY(rect, 0, crowdLeaveDuration));
    // Runs when the three tweens end. The object goes back to the pool even if the manager is gone
    // by then; only the list entry needs the manager.
    leave.InsertCallback(delay + crowdLeaveDuration,
                         [manager = engine::Handle<CustomerManager>(&manager_), handle = member.object] {
                             if (CustomerManager* m = manager.Get()) std::erase(m->crowd.leaving_, handle);
                             ReturnToPool(handle.Get());
                         });
}

// All entries are emptied at once, although the members walk off one by one. With the default
// delays the third member starts at 0.4 seconds and is back in the pool at 0.9.
void BackgroundCrowd::StartCrowdLeaveSequence() {
    SizeOccupantLists();
    float delay = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        for (auto& entry : OccupantsOf(layer)) {
            if (!entry) continue;
            CrowdCustomer member = std::move(*entry);
            entry.reset();
            Leave(std::move(member), delay);
            delay += crowdLeaveStaggerDelay;
        }
    }
}

void BackgroundCrowd::ClearCrowd() {
    for (int layer = 0; layer < kLayers; ++layer) {
        for (auto& entry : OccupantsOf(layer)) {
            if (!entry) continue;
            engine::Object* object = entry->object.Get();
            entry.reset();
            if (object == nullptr) continue;
            // Killing the tweens first keeps a pending pop-in or leave callback from acting on an
            // object that is already back in the pool.
            engine::Tweens::Kill(object);
            ReturnToPool(object);
        }
    }
    // The handles are taken into a local list, so the loop does not depend on leaving_ while
    // objects are being returned.
    std::vector<engine::Handle<engine::Object>> leaving = std::move(leaving_);
    leaving_.clear();
    for (const auto& handle : leaving) {
        if (engine::Object* object = handle.Get()) {
            engine::Tweens::Kill(object);
            ReturnToPool(object);
        }
    }
}

// Accepts null because a callback's handle may have lost its object by the time it fires.
void BackgroundCrowd::ReturnToPool(engine::Object* object) {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    if (object != nullptr && pool != nullptr) pool->ReturnObjectToPool(object);
}

}  // namespace game
