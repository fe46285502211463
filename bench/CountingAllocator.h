#pragma once
// Counting replacements of the global allocation functions, for benchmarks that check a loop allocates
// nothing. Include it in exactly one source file of a benchmark executable.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC mistakes the malloc/free pair inside them for a mismatch once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {

inline std::atomic<long> allocationCount{0};

// Heap allocations so far in this process.
inline long Allocations() {
    return allocationCount.load(std::memory_order_relaxed);
}

}  // namespace bench

void* operator new(std::size_t size) {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The library's temporary buffers come through the non-throwing forms: they too pair with free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
