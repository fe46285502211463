/*
 * Writes a cash change to the save record and to Statistics first and animates afterwards, so an
 * animation that is cut short changes only what is seen, not the money. The display has one
 * running sequence, cashTextSequence_, which a gain, a charge or a refusal kills before building
 * its own. Amounts that float over the scene are separate pooled objects with their own sequences,
 * which end by handing the object back to the pool. Temporary modifiers are kept apart from the
 * cash and are read when a tip or a price is worked out.
 */
#include "game/day/CashRegister.h"

#include <cmath>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/platform/Text.h"
#include "engine/platform/UtcClock.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/Statistics.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/screens/UIElement.h"

namespace game {

namespace {

// Logs an error and gives nullptr when no record is loaded; the callers then leave before touching
// the statistic, the sound or the display.
GameDataVersion5* CashRecord() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) engine::Log::Error("No save record is loaded: the cash cannot change");
    return data;
}

// Does nothing once the object or the pool is gone. The animations hold a handle and not a pointer
// because the object may be destroyed before its last callback runs.
void ReturnToPool(const engine::Handle<engine::Object>& object) {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    if (engine::Object* o = object.Get(); o != nullptr && pool != nullptr) pool->ReturnObjectToPool(o);
}

}  // namespace

// ------------------------------------------------------------------------------------- the display

void CashRegister::SetDisplay(engine::Text* cashText, engine::RectTransform* cashRectTransform) {
    cashText_ = cashText;
    cashRectTransform_ = cashRectTransform;
}

void CashRegister::SetFloatingText(const engine::Prefab* cashParticlePrefab,
                                   engine::RectTransform* canvasRectTransform) {
    cashParticlePrefab_ = cashParticlePrefab;
    canvasRectTransform_ = canvasRectTransform;
}

// Appends without clearing the list, so one report can gather names from several owners.
void CashRegister::AddMissingReferences(std::vector<std::string>& missing) const {
    if (cashText_ == nullptr) missing.emplace_back("cashText");
    if (cashRectTransform_ == nullptr) missing.emplace_back("cashRectTransform");
    if (cashParticlePrefab_ == nullptr) missing.emplace_back("cashParticlePrefab");
    if (canvasRectTransform_ == nullptr) missing.emplace_back("canvasRectTransform");
}

// Needs SetDisplay first, and must run while the text still has its normal colour: charges and
// RestoreCashDisplay return the text to the colour taken here. Until then that colour is white.
void CashRegister::TakeTextColor() {
    if (cashText_ != nullptr) cashTextColor_ = cashText_->color();
}

void CashRegister::RefreshCashUI() {
    if (const GameDataVersion5* data = DataManager::GameData()) RefreshCashUI(data->cash);
}

// Rounds only what is shown; the fraction stays in the save record.
void CashRegister::RefreshCashUI(float value) {
    if (cashText_ != nullptr) cashText_->SetText(engine::Format("{0:N0}", value));
}

// Prefers the UIElement's visibleAnchorPosition, since the rectangle's current position may be a
// passing one while it is being moved. Without a UIElement the current position has to serve.
engine::Vector2 CashRegister::CashRestPosition() const {
    if (cashRectTransform_ == nullptr) return {};
    if (const UIElement* element = cashRectTransform_->gameObject().GetComponent<UIElement>()) {
        return element->visibleAnchorPosition;
    }
    return cashRectTransform_->anchoredPosition();
}

// Has to run before a new sequence is assigned and before cashShakeOrigin_ is set again, because
// the restore uses the origin stored by the sequence being killed.
void CashRegister::KillCashTextSequence() {
    if (cashTextSequence_.IsActive()) {
        cashTextSequence_.Kill();
        // A killed shake or tint would otherwise leave the display offset or red.
        if (cashSequenceMovesDisplay_) RestoreCashDisplay();
    }
    // Cleared even when nothing was running. A gain leaves it false, so killing a mere count does
    // not pull the display back to the origin of some earlier shake.
    cashSequenceMovesDisplay_ = false;
}

void CashRegister::RestoreCashDisplay() {
    if (cashText_ != nullptr) cashText_->SetColor(cashTextColor_);
    if (cashRectTransform_ != nullptr) cashRectTransform_->SetAnchoredPosition(cashShakeOrigin_);
}

void CashRegister::Punch(float amount) {
    if (cashRectTransform_ == nullptr) return;
    // Clamped while still a float: a huge or NaN amount must not reach the cast.
    float punches = amount / 10.0f;
    // Written as a negated test because a comparison with NaN is false: NaN ends up as 1 here,
    // where a plain "less than 1" would let it through.
    if (!(punches >= 1.0f)) punches = 1.0f;
    if (punches > 4.0f) punches = 4.0f;
    const int n = static_cast<int>(punches);
    const float step = 0.125f / static_cast<float>(n);
    engine::Sequence punch = engine::Sequence::Create(cashRectTransform_->gameObject());
    for (int i = 0; i < n; ++i) {
        punch.Append(engine::DoScale(*cashRectTransform_, 1.1f, step));
        punch.Append(engine::DoScale(*cashRectTransform_, 1.0f, step));
    }
}

// --------------------------------------------------------------------------------------------- gains

void CashRegister::AddCashAmount(float amount) {
    GameDataVersion5* data = CashRecord();
    if (data == nullptr) return;
    const float oldCash = data->cash;
    data->cash = oldCash + amount;
    Statistics::SetCash(data->cash);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::PurchaseSuccess);

    // The kill comes before the refresh, so that an older count cannot write its own value over
    // the new total.
    KillCashTextSequence();
    RefreshCashUI();
    cashTextSequence_ = engine::Sequence::Create(owner_);
    Punch(amount);
    // Counts from the old total to the new one for the eye only; the record already holds the
    // result. Gaining 50 on 200 runs the text from 200 to 250, fast at first and slowing at the
    // end.
    cashTextSequence_.Append(
        engine::Tween::Float(owner_, oldCash, oldCash + amount, 0.25f, [this](float value) {
            RefreshCashUI(value);
        }).SetEase(engine::Ease::OutQuad));
}

void CashRegister::AddCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent) {
    AddCashAmount(amount);
    // Spawned after the cash is booked, so a missing template or pool costs the player only the
    // effect.
    engine::Object* floating = SpawnFloatingText(
        spawnPosition, parent, engine::Format("+{0:N1}<sprite name=\"Cash\">", amount), kGainColor);
    if (floating == nullptr) return;
    engine::RectTransform& rect = floating->transform();
    auto* group = floating->GetComponentInChildren<engine::CanvasGroup>();
    engine::Sequence rise = engine::Sequence::Create(*floating);
    // Grows for 0.35 s, holds for 0.25 s, then shrinks and fades for 0.625 s, about 1.2 s in all.
    // The Join calls run the fade beside the scale step appended just before them.
    rise.Append(engine::DoScale(rect, 1.2f, 0.35f));
    if (group != nullptr) rise.Join(engine::DoFade(*group, 1.0f, 0.0625f));
    rise.AppendInterval(0.25f);
    rise.Append(engine::DoScale(rect, 0.0f, 0.625f));
    if (group != nullptr) rise.Join(engine::DoFade(*group, 0.0f, 0.625f));
    rise.AppendCallback([object = engine::Handle<engine::Object>(floating)] { ReturnToPool(object); });
}

// ------------------------------------------------------------------------------------------- charges

bool CashRegister::SubtractCashAmount(float amount) {
    GameDataVersion5* data = CashRecord();
    if (data == nullptr) return false;
    // NaN needs its own test: cash - NaN < 0 is false, so the charge would pass as covered and
    // leave NaN in the save record.
    if (std::isnan(amount)) {
        engine::Log::Warning("A charge of NaN was refused: the amount is not a number");
        return false;
    }
    const float cash = data->cash;
    if (cash - amount < 0) {
        KillCashTextSequence();
        RefreshCashUI();
        cashTextSequence_ = engine::Sequence::Create(owner_);
        if (cashRectTransform_ != nullptr) {
            cashSequenceMovesDisplay_ = true;
            // Read after the kill, which has already put a half-shaken display back; read earlier,
            // the shaken offset would become the place to return to.
            cashShakeOrigin_ = cashRectTransform_->anchoredPosition();
            cashTextSequence_.Append(
                engine::DoShakeAnchorPos(*cashRectTransform_, 0.25f, 10.0f, 10, 90.0f, false, true, true));
        }
        // Logs the balance that would have resulted, then the cash, then the amount: a charge of
        // 50 on 20 gives "-30, 20, 50".
        engine::Log::Info(engine::Format("{0}, {1}, {2}", cash - amount, cash, amount));
        return false;
    }
    if (amount < 0) engine::Log::Warning(engine::Format("negative amount {0}, it must be positive", amount));

    data->cash = cash - amount;
    Statistics::SetCash(data->cash);
    KillCashTextSequence();
    RefreshCashUI();
    cashTextSequence_ = engine::Sequence::Create(owner_);
    cashSequenceMovesDisplay_ = true;
    // Uses the resting place and not the current position, so the display also ends up there if it
    // was somewhere else when the charge came.
    cashShakeOrigin_ = CashRestPosition();
    auto toRest = [this] {
        if (cashRectTransform_ != nullptr) cashRectTransform_->SetAnchoredPosition(cashShakeOrigin_);
    };
    // Puts the display at rest before the shake starts, so the shake swings around the resting
    // place.
    cashTextSequence_.AppendCallback(toRest);
    if (cashRectTransform_ != nullptr) {
        cashTextSequence_.Append(engine::DoShakeAnchorPos(
            *cashRectTransform_, 0.25f, engine::Vector2{8.0f, 8.0f}, 1, 90.0f, false, true, true));
    }
    // Tint and count run beside the 0.25 s shake, the tint being full after half of it. The colour
    // then returns in a further 0.125 s, so the whole sequence takes 0.375 s.
    if (cashText_ != nullptr) cashTextSequence_.Join(engine::DoColor(*cashText_, kNegativeColor, 0.125f));
    cashTextSequence_.Join(engine::Tween::Float(owner_, cash, cash - amount, 0.25f, [this](float value) {
                               RefreshCashUI(value);
                           }).SetEase(engine::Ease::OutQuad));
    // Runs when the shake is over and removes any offset it may have left.
    cashTextSequence_.AppendCallback(toRest);
    if (cashText_ != nullptr) {
        // The callback sets the stored colour once more, so the text ends on exactly that colour.
        cashTextSequence_.Append(engine::DoColor(*cashText_, cashTextColor_, 0.125f).OnComplete([this] {
            if (cashText_ != nullptr) cashText_->SetColor(cashTextColor_);
        }));
    }
    return true;
}

bool CashRegister::SubtractCashAmount(float amount, engine::Vector2 spawnPosition) {
    const bool taken = SubtractCashAmount(amount);
    if (taken) {
        engine::Object* floating = SpawnFloatingText(
            spawnPosition, nullptr, engine::Format("-{0:N1}<sprite name=\"Cash\">", amount), kNegativeColor);
        if (floating != nullptr) AnimateChargeFloat(*floating);
    }
    return taken;
}

void CashRegister::SubtractCashAmount(float amount, engine::Vector2 spawnPosition, engine::Object* parent) {
    SubtractCashAmount(amount);  // the caller refills whether or not the cash covered it
    // The sign comes from negating the number, so 5 shows as -5.0, the same as in the overload
    // above, which writes the minus into the format.
    engine::Object* floating = SpawnFloatingText(
        spawnPosition, parent, engine::Format("{0:N1}<sprite name=\"Cash\">", -amount), kNegativeColor);
    if (floating != nullptr) AnimateChargeFloat(*floating);
}

void CashRegister::SetCashAmount(float amount) {
    GameDataVersion5* data = CashRecord();
    if (data == nullptr) return;
    data->cash = amount;
    Statistics::SetCash(amount);
    // A count still running would go on writing its old values over the amount just set.
    KillCashTextSequence();
    RefreshCashUI();
}

// ----------------------------------------------------------------------------------- floating amounts

engine::Object* CashRegister::SpawnFloatingText(engine::Vector2 spawnPosition, engine::Object* parent,
                                                const std::string& text, engine::Color color) {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    if (cashParticlePrefab_ == nullptr || pool == nullptr) {
        engine::Log::Warning("No floating cash text: the template or the object pool is missing");
        return nullptr;
    }
    // The canvas stands in for a missing parent; if that is not set either, the pool is given no
    // parent.
    if (parent == nullptr && canvasRectTransform_ != nullptr) parent = &canvasRectTransform_->gameObject();
    engine::Object* floating = pool->SpawnObject(*cashParticlePrefab_, parent,
                                                 engine::Vector3{spawnPosition.x, spawnPosition.y, 0}, 0);
    if (floating == nullptr) return nullptr;
    // A pooled object comes back as its last animation left it, scaled to 0 and faded out. Without
    // this reset and the alpha below, a reused text would start out invisible.
    floating->transform().SetLocalScale(engine::Vector3{1, 1, 1});
    auto* label = floating->GetComponentInChildren<engine::Text>();
    auto* group = floating->GetComponentInChildren<engine::CanvasGroup>();
    // Only warns: the object is still returned and animated, and the callers skip the fade when
    // there is no group.
    if (label == nullptr || group == nullptr) {
        engine::Log::Warning("The floating cash text template needs a text and a canvas group");
    }
    if (label != nullptr) {
        label->SetText(text);
        label->SetColor(color);
    }
    if (group != nullptr) group->SetAlpha(1);
    return floating;
}

// Pops to 1.1 while drifting for 0.25 s, then vanishes in 0.0625 s. The random offset, 30 to 40 up
// and at most 15 to either side, spreads out charges that start from the same spot.
void CashRegister::AnimateChargeFloat(engine::Object& floating) {
    engine::RectTransform& rect = floating.transform();
    auto* group = floating.GetComponentInChildren<engine::CanvasGroup>();
    const engine::Vector2 offset{engine::Random::Range(-15.0f, 15.0f), engine::Random::Range(30.0f, 40.0f)};
    engine::Sequence drift = engine::Sequence::Create(floating);
    drift.Append(engine::DoScale(rect, 1.1f, 0.25f));
    if (group != nullptr) drift.Join(engine::DoFade(*group, 1.0f, 0.0625f));
    drift.Join(engine::DoAnchorPos(rect, rect.anchoredPosition() + offset, 0.25f));
    drift.Append(engine::DoScale(rect, 0.0f, 0.0625f));
    if (group != nullptr) drift.Join(engine::DoFade(*group, 0.0f, 0.0625f));
    drift.AppendCallback([object = engine::Handle<engine::Object>(&floating)] { ReturnToPool(object); });
}

// ----------------------------------------------------------------------------------------- modifiers

void CashRegister::SetTemporaryModifier(TemporaryModifierType type, float amount, int64_t expireAtUtc) {
    // The cast through uint32_t turns a negative value into a huge index, so the one upper bound
    // test rejects it too: -1 becomes 4294967295.
    const auto index = static_cast<size_t>(static_cast<uint32_t>(type));
    if (index >= temporaryModifiers_.size()) {
        engine::Log::Warning("No slot for the temporary modifier " + engine::Fmt::Enum(type));
        return;
    }
    temporaryModifiers_[index] = TemporaryModifier{amount, expireAtUtc};
}

float CashRegister::GetTemporaryModifierOrDefault(TemporaryModifierType type, float defaultAmount) const {
    const auto index = static_cast<size_t>(static_cast<uint32_t>(type));
    if (index >= temporaryModifiers_.size() || !temporaryModifiers_[index]) return defaultAmount;
    const TemporaryModifier& modifier = *temporaryModifiers_[index];
    // Still valid at the very tick of expiry and ignored after it. An expired entry stays in its
    // slot until SetTemporaryModifier replaces it.
    if (engine::UtcClock::NowTicks() > modifier.expireAtUtc()) return defaultAmount;
    return modifier.amount;
}

// The default of 0 makes the result exactly 1 when no boost is active; a boost of 0.25 gives 1.25.
float CashRegister::TipMultiplier() const {
    return 1.0f + GetTemporaryModifierOrDefault(TemporaryModifierType::TipBoost, 0.0f);
}

float CashRegister::DiscountedPrice(float price) const {
    const float discount = GetTemporaryModifierOrDefault(TemporaryModifierType::ShopDiscount, 0.0f);
    if (discount == 0.0f) return price;
    // A price of 33 with a discount of 0.1 gives 29.7 and is returned as 30.
    return static_cast<float>(engine::Mathf::RoundToInt(price * (1.0f - discount)));
}

}  // namespace game
