#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

using ListenerId = uint64_t;

// The one multicast list of the engine and the game: a widget's click, a game event, the language change.
// Listeners run in the order they were added (twice if added twice). Adding or removing from inside a
// listener is safe: an invoke calls only the listeners present when it began, skips those removed since
// (also by an earlier listener of the same invoke), and applies the changes once the outermost invoke
// ends, so a running listener is never moved or destroyed under itself. A listener given an owner is
// skipped too once the owner's object is destroyed or queued for destruction. Invoking allocates nothing.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; the id removes it again. `owner` may be null.
    ListenerId AddListener(Listener listener, const Component* owner = nullptr) {
        Entry entry{nextId_++, std::move(listener), Handle<const Component>(owner), owner != nullptr, false};
        const ListenerId id = entry.id;
        (depth_ > 0 ? added_ : entries_).push_back(std::move(entry));
        return id;
    }

    // Removes one listener; unknown or already removed ids are ignored.
    void RemoveListener(ListenerId id) {
        for (Entry& e : entries_) {
            if (e.id == id) e.removed = true;
        }
        std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
        Tidy();
    }

    // Removes every listener (between scenes, between tests, a widget's reset).
    void RemoveAllListeners() {
        for (Entry& e : entries_) e.removed = true;
        added_.clear();
        Tidy();
    }

    size_t listenerCount() const {
        size_t n = added_.size();
        for (const Entry& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }

    // Calls every listener added before this invoke and neither removed nor orphaned since.
    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();  // entries_ does not change size while invoking
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (!e.removed && OwnerAlive(e)) e.listener(args...);
        }
        --depth_;
        Tidy();
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        Handle<const Component> owner;
        bool hasOwner;
        bool removed;
    };

    static bool OwnerAlive(const Entry& e) {
        if (!e.hasOwner) return true;
        const Component* owner = e.owner.Get();
        return owner != nullptr && !owner->gameObject().destroyQueued();
    }

    void Tidy() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.hasOwner && !e.owner.Get()); });
        for (Entry& e : added_) entries_.push_back(std::move(e));
        added_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // added while invoking
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
