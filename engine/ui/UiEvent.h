#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners a widget calls (a button's click, a toggle's change). Adding or removing listeners
// from inside a listener is safe: the dispatch calls only those present when it began, skips those removed
// meanwhile, and applies the changes once the outermost dispatch ends (a running listener is never moved
// or destroyed under itself); dispatching allocates nothing.
template <class... Args>
class UiEvent {
public:
    using ListenerId = uint64_t;

    // Adds a listener; the id removes it again.
    ListenerId AddListener(std::function<void(Args...)> fn) {
        const ListenerId id = nextId_++;
        (depth_ > 0 ? added_ : listeners_).push_back({id, std::move(fn), false});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& l : listeners_)
            if (l.id == id) l.removed = true;
        std::erase_if(added_, [id](const Listener& l) { return l.id == id; });
        Tidy();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.removed = true;
        added_.clear();
        Tidy();
    }
    size_t listenerCount() const {
        size_t n = added_.size();
        for (const auto& l : listeners_) n += l.removed ? 0 : 1;
        return n;
    }

    // Calls every listener in the order they were added.
    void Invoke(Args... args) {
        ++depth_;
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (!listeners_[i].removed) listeners_[i].fn(args...);
        --depth_;
        Tidy();
    }

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> fn;
        bool removed;
    };
    void Tidy() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
        for (auto& l : added_) listeners_.push_back(std::move(l));
        added_.clear();
    }

    std::vector<Listener> listeners_;
    std::vector<Listener> added_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
