/*
 * Reuses prefab clones through one idle list per prefab, plus a table that maps each clone's id to
 * its prefab and idle flag. SpawnObject takes from the list or instantiates, then places and
 * activates the clone; ReturnObjectToPool looks the clone up by id, deactivates it and puts it
 * back. List and flag must change together, since the flag is what stops a second return.
 */
#include "game/foundation/runtime/ObjectPoolingManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

engine::Object* ObjectPoolingManager::SpawnObject(const engine::Prefab& prefab, engine::Object* parent,
                                                  engine::Vector3 position, float rotationZ) {
    auto [found, created] = objectPools.try_emplace(&prefab);
    Pool& pool = found->second;
    if (created) {
        pool.firstParent = engine::Handle<engine::Object>(parent);
        pool.firstPosition = position;
        pool.firstRotationZ = rotationZ;
        pool.idle.reserve(kInitialCapacity);
    }

    engine::Object* clone = TakeIdle(pool);
    if (clone == nullptr) clone = CreateClone(prefab, pool);
    if (clone == nullptr) return nullptr;

    // A reused clone already has its entry, so try_emplace leaves that alone and only the idle
    // flag below changes.
    auto [entry, added] = clones_.try_emplace(clone->id(), CloneEntry{&prefab, false});
    entry->second.idle = false;

    engine::RectTransform& transform = clone->transform();
    transform.SetLocalScale(engine::Vector3::one());
    transform.SetPosition(position);
    transform.SetRotationZ(rotationZ);
    // Reparenting comes after the pose is set and keeps the world placement, so the clone ends up
    // where the caller asked under any parent.
    clone->SetParent(parent, true);
    clone->SetActive(true);
    return clone;
}

engine::Object* ObjectPoolingManager::TakeIdle(Pool& pool) {
    while (!pool.idle.empty()) {
        IdleClone last = pool.idle.back();
        pool.idle.pop_back();
        if (engine::Object* object = last.object.Get(); object != nullptr && !object->destroyQueued())
            return object;
        // The handle may no longer lead to an object, which is why the id is stored beside it.
        clones_.erase(last.id);  // destroyed by someone else while idle
    }
    return nullptr;
}

engine::Object* ObjectPoolingManager::CreateClone(const engine::Prefab& prefab, Pool& pool) {
    // The first parent may be gone by now; the manager's own object stands in for it.
    engine::Object* parent = pool.firstParent.empty() ? nullptr : pool.firstParent.Get();
    // An empty handle means the first call gave no parent, and the clone then gets none either;
    // only a parent that has since gone is replaced.
    if (!pool.firstParent.empty() && parent == nullptr) parent = &gameObject();
    return engine::Instantiate(prefab, parent, pool.firstPosition, pool.firstRotationZ, false);
}

void ObjectPoolingManager::ReturnObjectToPool(engine::Object* clone) {
    if (clone == nullptr) {
        engine::Log::Warning("Trying to return an object that is not pooled: null");
        return;
    }
    auto entry = clones_.find(clone->id());
    if (entry == clones_.end()) {
        engine::Log::Warning("Trying to return an object that is not pooled: " + clone->name());
        return;
    }
    if (entry->second.idle) {
        engine::Log::Warning("Trying to return an object that is already in the pool: " + clone->name());
        return;
    }
    if (clone->parent() != &gameObject()) clone->SetParent(&gameObject(), true);

    Pool& pool = objectPools[entry->second.source];
    clone->SetActive(false);
    if (pool.idle.size() >= kMaxIdle) {
        // With its entry gone, returning this clone again gets the "not pooled" warning.
        clones_.erase(entry);  // discarded: stays as an inactive object under the manager
        return;
    }
    pool.idle.push_back({engine::Handle<engine::Object>(clone), clone->id()});
    entry->second.idle = true;
}

size_t ObjectPoolingManager::IdleCount(const engine::Prefab& prefab) const {
    auto found = objectPools.find(&prefab);
    return found == objectPools.end() ? 0 : found->second.idle.size();
}

}  // namespace game
