/*
 * Keeps the player's identifier and an event log as files in the data folder. Initialize loads or
 * makes the identifier, and a non-empty userId_ is what marks the service as started: RecordEvent
 * drops events without it, and RequestDataDeletion clears it, so recording stops until the next
 * Initialize.
 */
#include "engine/services/analytics/LocalAnalyticsService.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/UtcClock.h"
#include "engine/services/consent/ConsentService.h"

namespace engine {

namespace {

// An identifier as made by NewGuid; anything else in the file is replaced.
bool LooksLikeId(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The dashes part 32 hex digits into groups of 8, 4, 4, 4 and 12; a 37th character, such
        // as a newline, already fails the size check.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::string LocalAnalyticsService::LoadOrCreateId(std::string* error) {
    const auto file = DataFolder::File(kIdFile);
    if (std::optional<std::string> text = Files::ReadText(file)) {
        if (LooksLikeId(*text)) return *text;
        Log::Warning(std::string("The analytics identifier in ") + kIdFile +
                     " is not one; a new one is made");
    }
    std::string id = Random::NewGuid();
    if (!Files::WriteAtomic(file, id)) {
        *error = std::string("cannot write ") + kIdFile;
        // The unsaved identifier is discarded, since the next start could not find it again; the
        // empty result makes Initialize report failure.
        return {};
    }
    return id;
}

void LocalAnalyticsService::Initialize(const std::string& environment, Started done) {
    environment_ = environment;
    std::string error;
    userId_ = LoadOrCreateId(&error);
    const bool ok = !userId_.empty();
    // The lambda holds copies and not this, so it can still run after the service is gone.
    MainThread::Post([done = std::move(done), ok, error] {
        if (done) done(ok, error);
    });
}

void LocalAnalyticsService::RecordEvent(const std::string& name, const std::string& detail) {
    if (userId_.empty()) return;
    if (ConsentService::Current().GetConsentState().analytics != ConsentStatus::Granted) return;
    const nlohmann::json line = {{"ticks", UtcClock::NowTicks()},
                                 {"user", userId_},
                                 {"environment", environment_},
                                 {"event", name},
                                 {"detail", detail}};
    std::ofstream out(DataFolder::File(kEventsFile), std::ios::app | std::ios::binary);
    // dump escapes line breaks inside strings and adds none without an indent, so each event stays
    // on one line.
    out << line.dump() << '\n';
    if (!out) Log::Error(std::string("Cannot write ") + kEventsFile);
}

void LocalAnalyticsService::RequestDataDeletion() {
    Files::Delete(DataFolder::File(kEventsFile));
    Files::Delete(DataFolder::File(kIdFile));
    userId_.clear();
}

}  // namespace engine
