#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/ScriptedAnswers.h"
#include "engine/services/analytics/AnalyticsService.h"

namespace engine {

// Tests: an analytics service that starts or fails as told, at once or when released, and keeps the
// events it was given while the consent service's analytics intent was granted.
class ScriptedAnalyticsService : public AnalyticsService {
public:
    void Initialize(const std::string& environment, Started done) override;
    std::string UserId() const override { return started_ ? userId : std::string(); }
    void RecordEvent(const std::string& name, const std::string& detail) override;
    void RequestDataDeletion() override { ++deletions; }

    ScriptedAnswers answers;
    bool failStart = false;
    std::string userId = "player-1";
    std::vector<std::string> environments;  // one per Initialize
    std::vector<std::pair<std::string, std::string>> events;
    int deletions = 0;

private:
    bool started_ = false;
};

}  // namespace engine
