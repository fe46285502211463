#pragma once

#include <functional>
#include <string>

namespace engine {

// The analytics service: started once with the build environment's name, it gives the player an
// identifier and records events only while the consent service's analytics intent is granted. The
// installed one answers, or else a local one that keeps everything in the data folder (nothing leaves the
// machine). Answers come back on the main thread. Main thread only.
class AnalyticsService {
public:
    // ok false carries what went wrong.
    using Started = std::function<void(bool ok, const std::string& error)>;

    virtual ~AnalyticsService() = default;

    // The installed service, or the process's local one.
    static AnalyticsService& Current();
    // Makes `service` current (not owned); nullptr puts the local one back.
    static void Install(AnalyticsService* service);

    // Starts the service for `environment`; `done` runs on the main thread.
    virtual void Initialize(const std::string& environment, Started done) = 0;
    // This player's identifier once started, else empty.
    virtual std::string UserId() const = 0;
    // Records one event; dropped unless started and the analytics intent is granted.
    virtual void RecordEvent(const std::string& name, const std::string& detail) = 0;
    // Forgets what was collected for this player, and the player's identifier.
    virtual void RequestDataDeletion() = 0;
};

}  // namespace engine
