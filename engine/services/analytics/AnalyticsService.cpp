/*
 * Ties the process-wide slot to its local fallback here, so the interface's header need not know
 * LocalAnalyticsService; both static methods forward to it.
 */
#include "engine/services/analytics/AnalyticsService.h"

#include "engine/services/InstalledService.h"
#include "engine/services/analytics/LocalAnalyticsService.h"

namespace engine {

using Slot = InstalledService<AnalyticsService, LocalAnalyticsService>;

AnalyticsService& AnalyticsService::Current() {
    return Slot::Current();
}

void AnalyticsService::Install(AnalyticsService* service) {
    Slot::Install(service);
}

}  // namespace engine
