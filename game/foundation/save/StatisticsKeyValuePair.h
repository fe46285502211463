#pragma once

#include <utility>

namespace game {

// One keyed counter of a statistics list (a drink or an ingredient and its count).
template <class K, class V>
struct StatisticsKeyValuePair {
    K key{};
    V value{};

    StatisticsKeyValuePair() = default;
    StatisticsKeyValuePair(K key, V value) : key(key), value(std::move(value)) {}

    template <class Visitor>
    void Fields(Visitor& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace game
