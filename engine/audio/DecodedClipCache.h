#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Keeps the decoded samples of the clips played last, up to a byte budget, so a sound played again soon
// starts without decoding while all the decoded sound held stays bounded. What it lets go of (the least
// recently played first) lives on while a source still plays it, and its clip decodes it again on the
// next play. Owned by the AudioEngine. Main thread only.
class DecodedClipCache {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;
    static constexpr size_t kDefaultBudgetBytes = size_t{1} << 20;

    explicit DecodedClipCache(size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

    size_t budgetBytes() const { return budget_; }
    // Lets go at once of what no longer fits.
    void SetBudgetBytes(size_t bytes);
    // Bytes of samples the cache holds (never above the budget).
    size_t heldBytes() const { return held_; }
    // Marks samples as just played, adding them when new.
    void Keep(const Samples& samples);

private:
    static size_t Bytes(const Samples& samples) { return samples->size() * sizeof(float); }
    void Trim();

    std::vector<Samples> recent_;  // the least recently played first
    size_t budget_;
    size_t held_ = 0;
};

}  // namespace engine
