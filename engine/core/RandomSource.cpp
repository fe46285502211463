#include "engine/core/RandomSource.h"

#include "engine/core/Mathf.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
constexpr uint32_t kValueSteps = 1u << 24;  // a float holds every multiple of 2^-24 in [0, 1] exactly
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t RandomSource::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint64_t RandomSource::Below(uint64_t n) {
    if (n == 0) return 0;
    // Reject the top partial block so every residue is equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x;
    do x = NextU64();
    while (x >= limit);
    return x % n;
}

int RandomSource::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Below(span)));
}

float RandomSource::Value() {
    return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

float RandomSource::Range(float min, float max) {
    const float t = Value();
    // This form gives min at t = 0 and max at t = 1 exactly; the clamp catches a last-bit overshoot.
    const float v = min * (1.0f - t) + max * t;
    return min <= max ? Mathf::Clamp(v, min, max) : Mathf::Clamp(v, max, min);
}

Vector2 RandomSource::InsideUnitCircle() {
    // Rejection from the square keeps the density uniform over the disc.
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

std::string RandomSource::NewGuid() {
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 8) {
        const uint64_t r = NextU64();
        for (int j = 0; j < 8; ++j) bytes[i + j] = static_cast<unsigned char>(r >> (8 * j));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // variant 10xx
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(hex[bytes[i] >> 4]);
        out.push_back(hex[bytes[i] & 0x0f]);
    }
    return out;
}

}  // namespace engine
