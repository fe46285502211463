/*
 * Reads frame time from World::Current() and keeps no state of its own, so the values follow
 * whichever world is current at the call, and a new time scale applies to that world alone.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::deltaTime() {
    return World::Current().deltaTime();
}
float Time::unscaledDeltaTime() {
    return World::Current().unscaledDeltaTime();
}
float Time::time() {
    return World::Current().time();
}
float Time::unscaledTime() {
    return World::Current().unscaledTime();
}
float Time::realtimeSinceStartup() {
    return World::Current().realtimeSinceStartup();
}
int64_t Time::frameCount() {
    return World::Current().frameCount();
}
float Time::timeScale() {
    return World::Current().timeScale();
}
void Time::SetTimeScale(float scale) {
    World::Current().SetTimeScale(scale);
}

}  // namespace engine
