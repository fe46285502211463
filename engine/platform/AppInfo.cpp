#include "engine/platform/AppInfo.h"

#include <mutex>

#include "engine/platform/DataFolder.h"

namespace engine {

namespace {
struct NameState {
    std::mutex mutex;
    std::string name;
};
NameState& State() {
    static NameState* state = new NameState();  // read by the log, which may write during static teardown
    return *state;
}
}  // namespace

std::string AppInfo::Version() {
    return ZV_VERSION;
}

std::string AppInfo::Name() {
    std::lock_guard lock(State().mutex);
    return State().name;
}

void AppInfo::SetName(std::string name) {
    {
        std::lock_guard lock(State().mutex);
        State().name = std::move(name);
    }
    DataFolder::Refresh();
}

}  // namespace engine
