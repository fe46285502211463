#pragma once

#include <string>

#include "engine/services/analytics/AnalyticsService.h"

namespace engine {

// The desktop's analytics: the player's identifier (a random GUID made at the first start) in
// "analytics_id.txt", and the events, one JSON object per line, appended to "analytics_events.jsonl",
// both in the data folder. Events are written only while the analytics intent is granted; deletion
// removes both files, and the next start makes a new identifier.
class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* kIdFile = "analytics_id.txt";
    static constexpr const char* kEventsFile = "analytics_events.jsonl";

    void Initialize(const std::string& environment, Started done) override;
    std::string UserId() const override { return userId_; }
    void RecordEvent(const std::string& name, const std::string& detail) override;
    void RequestDataDeletion() override;

private:
    std::string LoadOrCreateId(std::string* error);

    std::string userId_;
    std::string environment_;
};

}  // namespace engine
