#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// Hands out clones of templates (prefabs) and takes them back, so objects that come and go during play
// are made once and reused; it never destroys a clone. Each template gets its own pool on first use,
// and every clone that pool ever makes is built under the first call's parent at the first call's pose,
// inactive, before being placed. A clone returned while already idle is refused with a warning, so it
// can never be handed out twice.
class ObjectPoolingManager : public Singleton<ObjectPoolingManager> {
public:
    static constexpr size_t kInitialCapacity = 10;
    static constexpr size_t kMaxIdle = 10000;

    // An idle or new clone of the template, active, at the world pose, moved under parent keeping that
    // pose (local scale reset to one first). nullptr when no clone could be made. The template must
    // outlive the manager.
    engine::Object* SpawnObject(const engine::Prefab& prefab, engine::Object* parent,
                                engine::Vector3 position, float rotationZ);
    // Takes a handed-out clone back: moved under the manager (keeping its world placement) and deactivated.
    // An object the pool never handed out, or one already idle, gets a warning and is left alone.
    void ReturnObjectToPool(engine::Object* clone);

    // The idle clones of the template (0 when it has no pool).
    size_t IdleCount(const engine::Prefab& prefab) const;

private:
    struct IdleClone {
        engine::Handle<engine::Object> object;
        uint64_t id;
    };
    struct Pool {
        engine::Handle<engine::Object> firstParent;
        engine::Vector3 firstPosition;
        float firstRotationZ = 0;
        std::vector<IdleClone> idle;
    };
    struct CloneEntry {
        const engine::Prefab* source;
        bool idle;
    };

    engine::Object* TakeIdle(Pool& pool);
    engine::Object* CreateClone(const engine::Prefab& prefab, Pool& pool);

    std::unordered_map<const engine::Prefab*, Pool> objectPools;
    std::unordered_map<uint64_t, CloneEntry> clones_;  // by object id; first mapping kept
};

}  // namespace game
