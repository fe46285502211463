#include "game/services/PrivacyManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Timers.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/services/AnalyticsManager.h"

namespace game {

std::string PrivacyManager::ConsentKey() {
    return BuildEnvironmentInfo::PreferenceKey("PrivacyConsent_");
}

void PrivacyManager::Start() {
    if (loadingPanel != nullptr) loadingPanel->SetActive(true);
    engine::Handle<PrivacyManager> self(this);
    engine::Timers::Invoke(
        kWaitSeconds,
        [self] {
            if (PrivacyManager* gate = self.Get()) gate->FadeMask();
        },
        engine::TimeKind::Real, &gameObject());
}

void PrivacyManager::FadeMask() {
    if (blurFadeMask == nullptr) {
        Decide();
        return;
    }
    engine::Handle<PrivacyManager> self(this);
    engine::Handle<engine::CanvasGroup> mask(blurFadeMask);
    engine::DoFade(*blurFadeMask, 0.0f, kFadeSeconds).OnComplete([self, mask] {
        // An invisible group still catches the pointer: the faded mask must let the buttons be pressed.
        if (engine::CanvasGroup* group = mask.Get()) group->SetBlocksRaycasts(false);
        if (PrivacyManager* gate = self.Get()) gate->Decide();
    });
}

void PrivacyManager::Decide() {
    const std::string key = ConsentKey();
    if (!engine::Preferences::HasKey(key)) {
        if (loadingPanel != nullptr) loadingPanel->SetActive(false);
        return;  // the question waits for a button
    }
    if (engine::Preferences::GetInt(key) == 1) {
        SendData();
    } else {
        DONotSendData();
    }
}

void PrivacyManager::Answer(bool granted) {
    // A second press would load the main scene twice.
    if (answered_) return;
    answered_ = true;
    engine::Preferences::SetInt(ConsentKey(), granted ? 1 : 0);
    // Kept at once: a crash before any other setting is saved would lose the answer.
    engine::Preferences::Save();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        if (granted) {
            analytics->GiveConsentToCollect();
        } else {
            analytics->DoNotGiveConsentToCollect();
        }
    } else {
        engine::Log::Warning("PrivacyManager: no AnalyticsManager; the consent reaches no service");
    }
    engine::SceneManager::LoadScene(kMainSceneName);
}

void PrivacyManager::SendData() {
    Answer(true);
}

void PrivacyManager::DONotSendData() {
    Answer(false);
}

}  // namespace game
