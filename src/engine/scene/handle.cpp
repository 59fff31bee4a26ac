/*
 * Hands out recycled slots whose generation goes up at each release, so that older handles no
 * longer match.
 */
#include "engine/scene/handle.h"

#include <deque>
#include <vector>

namespace orvanta::detail {
namespace {

struct Pool {
    // A deque that grows at its end leaves its elements in place, so pointers to slots stay valid.
    std::deque<Slot> slots;
    std::vector<Slot*> unused;
};

Pool& pool() {
    static auto& instance = *new Pool;  // static handles may be read until the process ends
    return instance;
}

}  // namespace

SlotHandle AcquireSlot(void* object) {
    if (pool().unused.empty()) pool().unused.push_back(&pool().slots.emplace_back());
    Slot* slot = pool().unused.back();
    pool().unused.pop_back();
    slot->object = object;
    return {slot, slot->generation};
}

void ReleaseSlot(SlotHandle handle) {
    // A stale handle stops here, so it cannot put its slot on the unused list twice.
    if (!handle.get()) return;
    *handle.slot = {nullptr, handle.generation + 1};
    pool().unused.push_back(handle.slot);
}

void ThrowEmptyHandle() { throw std::logic_error("use of an empty handle"); }

}  // namespace orvanta::detail
