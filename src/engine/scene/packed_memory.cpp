#include "engine/scene/packed_memory.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024;  // larger objects come from the general heap
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

// Freed slots are reused before a new slab is cut; slabs are kept for the life of the process
// (the game runs on one thread and makes the same kinds of components again scene after scene).
class SlabFamily {
public:
    void* Take(std::size_t slotBytes) {
        if (!free_) Grow(slotBytes);
        FreeSlot* slot = free_;
        free_ = slot->next;
        return slot;
    }
    void Give(void* p) noexcept { free_ = new (p) FreeSlot{free_}; }

private:
    void Grow(std::size_t slotBytes) {
        auto& slab = slabs_.emplace_back(std::make_unique<std::byte[]>(kSlabBytes));
        // Threaded back to front so that the first slot taken is the slab's first.
        for (std::size_t n = kSlabBytes / slotBytes; n-- > 0;)
            Give(slab.get() + n * slotBytes);
    }

    FreeSlot* free_ = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

std::size_t Family(std::size_t bytes) {
    return (bytes + kStep - 1) / kStep;
}

std::array<SlabFamily, kLargest / kStep + 1>& Families() {
    static std::array<SlabFamily, kLargest / kStep + 1> families;
    return families;
}

}  // namespace

void* PackedMemory::Allocate(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const std::size_t family = Family(bytes);
    return Families()[family].Take(family * kStep);
}

void PackedMemory::Free(void* slot, std::size_t bytes) noexcept {
    if (!slot) return;
    if (bytes == 0 || bytes > kLargest) {
        ::operator delete(slot);
        return;
    }
    Families()[Family(bytes)].Give(slot);
}

}  // namespace engine
