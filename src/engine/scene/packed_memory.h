// Where the small objects a frame walks in order (components, tweens) live: in slabs of
// equal-sized slots, one slab family per size, apart from objects, names and everything else.
// Made one after another, they lie one after another, and the frame reads memory front to back.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

class PackedMemory {
public:
    static void* Allocate(std::size_t bytes);
    static void Free(void* slot, std::size_t bytes) noexcept;
};

// A base that makes a class and everything derived from it come from PackedMemory; over-aligned
// types keep the general heap. Deleting through a base pointer needs a virtual destructor, so
// that the size passed back is the real one.
struct PackedAllocation {
    static void* operator new(std::size_t bytes) { return PackedMemory::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) { PackedMemory::Free(p, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t align) {
        return ::operator new(bytes, align);
    }
    static void operator delete(void* p, std::size_t, std::align_val_t align) {
        ::operator delete(p, align);
    }
};

}  // namespace engine
