/*
 * Forwards each call to the random source of World::Current(), so all callers in one world draw
 * from a single sequence and Seed restarts it for all of them.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

int Random::Range(int a, int b) {
    return World::Current().random().Range(a, b);
}
float Random::Range(float min, float max) {
    return World::Current().random().Range(min, max);
}
float Random::Value() {
    return World::Current().random().Value();
}
Vector2 Random::InsideUnitCircle() {
    return World::Current().random().InsideUnitCircle();
}
std::string Random::NewGuid() {
    return World::Current().random().NewGuid();
}
void Random::Seed(uint64_t seed) {
    World::Current().random().Seed(seed);
}

}  // namespace engine
