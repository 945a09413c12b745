// Replaces the global operator new and delete, in all their forms, with
// malloc and free behind a counter.
#include "CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both allocating helpers raise this one counter, and each form of new goes through one of them;
// the throwing forms then pass the result to OrThrow, while the nothrow forms hand a null back.
// Deletes leave the counter alone, so it holds a running total of requests, not of live blocks.
std::atomic<long> allocations{0};

void* Allocate(std::size_t size)
{
    // Counted before malloc runs, so a request that fails counts too. Relaxed order loses no
    // increment; it only orders no other memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which OrThrow would take for exhaustion, so an empty request asks
    // for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // The division rounds up: size 40 at alignment 32 gives 71 / 32 = 2, so 64 bytes.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* OrThrow(void* p)
{
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

long counting_new::Allocations() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
// Skips OrThrow, since an exception leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return OrThrow(AllocateAligned(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, a);
}

// free takes blocks from malloc and aligned_alloc alike, so the deletes below can ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
