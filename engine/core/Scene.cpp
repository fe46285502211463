/*
 * Creates objects through the owning world and searches the scene's trees by tag. Both searches
 * take the roots in order and visit an object before its children.
 */
#include "engine/core/Scene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Object* Scene::CreateObject(std::string_view name, Object* parent) {
    return world_->CreateObject(*this, name, parent);
}

namespace {
// An inactive object ends the search of its whole subtree, even if a descendant has the tag.
Object* FindTagged(Object* o, std::string_view tag) {
    if (!o->activeInHierarchy()) return nullptr;
    if (o->CompareTag(tag)) return o;
    for (int i = 0; i < o->childCount(); ++i)
        if (Object* found = FindTagged(o->GetChild(i), tag)) return found;
    return nullptr;
}

void CollectTagged(Object* o, std::string_view tag, std::vector<Object*>& out) {
    if (!o->activeInHierarchy()) return;
    // A match does not stop the descent, so tagged objects nested under one another are all
    // collected.
    if (o->CompareTag(tag)) out.push_back(o);
    for (int i = 0; i < o->childCount(); ++i) CollectTagged(o->GetChild(i), tag, out);
}
}  // namespace

Object* Scene::FindWithTag(std::string_view tag) const {
    for (Object* root : roots_)
        if (Object* found = FindTagged(root, tag)) return found;
    return nullptr;
}

std::vector<Object*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* root : roots_) CollectTagged(root, tag, out);
    return out;
}

}  // namespace engine
