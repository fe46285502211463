/*
 * Holds a list of shared sample buffers in order of use and drops them from the front once their
 * total size passes the budget. A buffer is recognised by its pointer, not its contents.
 */
#include "engine/audio/DecodedClipCache.h"

#include <algorithm>

namespace engine {

void DecodedClipCache::SetBudgetBytes(size_t bytes) {
    budget_ = bytes;
    Trim();
}

void DecodedClipCache::Keep(const Samples& samples) {
    if (!samples) return;
    auto found = std::find(recent_.begin(), recent_.end(), samples);
    if (found != recent_.end()) {
        std::rotate(found, found + 1, recent_.end());
        return;
    }
    recent_.push_back(samples);
    held_ += Bytes(samples);
    Trim();
}

void DecodedClipCache::Trim() {
    // With a budget of 10 bytes, holding 6 and adding 5 makes 11, so the 6 goes. A buffer larger
    // than the whole budget is dropped too, after all the others.
    size_t drop = 0;
    while (held_ > budget_ && drop < recent_.size()) held_ -= Bytes(recent_[drop++]);
    recent_.erase(recent_.begin(), recent_.begin() + static_cast<std::ptrdiff_t>(drop));
}

}  // namespace engine
