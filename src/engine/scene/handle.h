#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace orvanta {

class Component;

namespace detail {

/// Slots are recycled but never freed, so a handle can always ask its slot whether its object still lives.
struct Slot {
    void* object = nullptr;
    uint32_t generation = 0;
};

struct SlotHandle {
    Slot* slot = nullptr;
    uint32_t generation = 0;

    void* get() const { return slot && slot->generation == generation ? slot->object : nullptr; }
};

SlotHandle AcquireSlot(void* object);
/// Empties every copy of the handle.
void ReleaseSlot(SlotHandle handle);
SlotHandle HandleOf(const Component& component);
[[noreturn]] void ThrowEmptyHandle();

}  // namespace detail

/// A handle to a component. It reads as empty once the component is gone; using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& component) : handle_(detail::HandleOf(component)) {}
    Ref(T* component) : handle_(component ? detail::HandleOf(*component) : detail::SlotHandle{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    explicit operator bool() const { return handle_.get() != nullptr; }
    T* get() const { return static_cast<T*>(static_cast<Component*>(handle_.get())); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) detail::ThrowEmptyHandle();
        return *get();
    }
    bool operator==(const Ref& other) const { return handle_.get() == other.handle_.get(); }

private:
    detail::SlotHandle handle_;
};

}  // namespace orvanta
