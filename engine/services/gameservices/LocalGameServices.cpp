/*
 * Keeps achievement progress in a JSON file that is the only copy: nothing is cached, so Progress
 * parses the file again at every call. A report reads the whole profile, changes one entry and
 * writes everything back through Store before returning; just the answer is put off through the
 * main-thread queue. Showing the achievements hands a fresh read to the view, within the call.
 */
#include "engine/services/gameservices/LocalGameServices.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {

namespace {

void SetAside(const std::filesystem::path& file, const std::string& why) {
    std::error_code ignored;
    std::filesystem::path aside = file;
    aside += ".bak";
    std::filesystem::rename(file, aside, ignored);
    Log::Warning("The game-services profile " + file.string() + " is damaged (" + why + "); kept as " +
                 aside.string() + ", the profile starts empty");
}

}  // namespace

std::vector<AchievementProgress> LocalGameServices::Progress() const {
    const std::filesystem::path file = DataFolder::File(kFileName);
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) return {};
    std::string error;
    const nlohmann::json root = Json::Parse(*text, &error);
    const nlohmann::json* list =
        root.is_object() && root.contains("achievements") ? &root["achievements"] : nullptr;
    // A file that does not parse and one that parses without the object both end here; the
    // parser's message, when there is one, becomes the reason in the warning.
    if (list == nullptr || !list->is_object()) {
        SetAside(file, error.empty() ? "no \"achievements\" object" : error);
        return {};
    }
    std::vector<AchievementProgress> out;
    for (const auto& [id, value] : list->items()) {
        if (!value.is_number_integer()) continue;  // one bad entry costs only itself
        out.push_back({id, std::clamp(value.get<int>(), 0, 100)});
    }
    return out;
}

bool LocalGameServices::Store(const std::vector<AchievementProgress>& progress) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const AchievementProgress& entry : progress) list[entry.id] = entry.percent;
    const nlohmann::ordered_json root = {{"achievements", list}};
    return Files::WriteAtomic(DataFolder::File(kFileName), root.dump());
}

void LocalGameServices::Authenticate(Authenticated done) {
    MainThread::Post([done = std::move(done)] {
        if (done) done(SignInStatus::Success);
    });
}

void LocalGameServices::ReportProgress(const std::string& id, int percent, Reported done) {
    std::vector<AchievementProgress> progress = Progress();
    const int clamped = std::clamp(percent, 0, 100);
    auto it = std::find_if(progress.begin(), progress.end(), [&id](const auto& p) { return p.id == id; });
    // An empty id fails without touching the file. Both branches below test `ok` first, which also
    // keeps the second from dereferencing an end iterator.
    bool ok = !id.empty();
    if (ok && it == progress.end()) {
        progress.push_back({id, clamped});
        // A first report is stored even at 0 percent, so the achievement gets an entry.
        ok = Store(progress);
    } else if (ok && clamped > it->percent) {
        // With 40 stored, a report of 150 is clamped and stored as 100; a report of 30 writes
        // nothing and still answers true.
        it->percent = clamped;  // progress never goes back
        ok = Store(progress);
    }
    MainThread::Post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalGameServices::ShowAchievements() {
    if (!view_) {
        Log::Warning("LocalGameServices: no achievements screen to show");
        return;
    }
    view_(Progress());
}

}  // namespace engine
