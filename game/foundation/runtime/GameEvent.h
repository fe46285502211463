#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace game {

// A multicast event: listeners run in the order they subscribed (twice if subscribed twice). Safe to
// change from inside a raise: a listener removed by an earlier one is not called, one added is called
// from the next raise on. A listener given an owner is also skipped once the owner's object is destroyed
// (or queued for destruction) by an earlier listener. Raising allocates nothing.
template <class... Args>
class GameEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    // Adds a listener; the id removes it again. owner may be null.
    ListenerId Subscribe(Listener listener, engine::Component* owner = nullptr) {
        Entry entry{nextId_++, std::move(listener), engine::Handle<engine::Component>(owner),
                    owner != nullptr};
        const ListenerId id = entry.id;
        (raising_ > 0 ? pending_ : entries_).push_back(std::move(entry));
        return id;
    }

    // Removes one subscription; unknown or already removed ids are ignored.
    void Unsubscribe(ListenerId id) {
        for (Entry& e : entries_) {
            if (e.id == id) e.removed = true;
        }
        std::erase_if(pending_, [id](const Entry& e) { return e.id == id; });
        if (raising_ == 0) Compact();
    }

    // Calls every listener subscribed before this raise and not removed since.
    void Raise(Args... args) {
        ++raising_;
        const size_t count = entries_.size();  // entries_ does not change size while raising
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.removed || !OwnerAlive(e)) continue;
            e.listener(args...);
        }
        if (--raising_ == 0) Compact();
    }

    // Removes every listener (between scenes, between tests).
    void Clear() {
        if (raising_ > 0) {
            for (Entry& e : entries_) e.removed = true;
            pending_.clear();
            return;
        }
        entries_.clear();
        pending_.clear();
    }

    size_t listenerCount() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const Entry& e) { return !e.removed; })) +
               pending_.size();
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        engine::Handle<engine::Component> owner;
        bool hasOwner;
        bool removed = false;
    };

    static bool OwnerAlive(const Entry& e) {
        if (!e.hasOwner) return true;
        engine::Component* owner = e.owner.Get();
        return owner != nullptr && !owner->gameObject().destroyQueued();
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        for (Entry& e : pending_) entries_.push_back(std::move(e));
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;  // subscribed during a raise
    ListenerId nextId_ = 1;
    int raising_ = 0;
};

}  // namespace game
