#pragma once
// Builds the crowd behind the counter on the customer screen: a rear and a front row of standing places
// drawn behind the counter's customers, and the template of a crowd member (one picture standing on its
// place). It hands both rows and the template to the customer manager's crowd.
#include <vector>

namespace engine {
class Object;
struct Prefab;
}  // namespace engine

namespace game {

class BackgroundCrowd;
class SceneBuilder;

class CrowdBuilder {
public:
    struct Objects {
        std::vector<engine::Object*> frontAnchors;
        std::vector<engine::Object*> rearAnchors;
    };

    // screen: the customer screen's root; customers: the node of the counter slots, which the crowd stands
    // behind.
    static Objects Build(SceneBuilder& builder, engine::Object& screen, engine::Object& customers);
    static void Wire(const Objects& objects, BackgroundCrowd& crowd);
    // The member template; it lives for the whole run (the pool keeps its clones by it).
    static const engine::Prefab& CrowdCustomerPrefab();
};

}  // namespace game
