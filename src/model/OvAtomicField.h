#pragma once

#include <atomic>

// A plain data-model field that one thread writes and another reads without a
// lock (a parameter thread and the audio thread, typically). Reads and writes
// are relaxed atomic accesses, so each field is seen either old or new, never
// torn. Unlike std::atomic it is copyable, so records holding it can still be
// copied whole, and it converts to and from T so that callers use it like the
// plain value.
//
// Flags that hand other fields over to the reader are set with publish() and
// taken with exchange(), which order the fields written before the flag.
template <typename T>
class OvAtomicField
{
public:
    static_assert (std::atomic<T>::is_always_lock_free, "data-model fields must be lock-free");

    OvAtomicField() noexcept = default;
    OvAtomicField (T initialValue) noexcept : value (initialValue) {}
    OvAtomicField (const OvAtomicField& other) noexcept : value (other.get()) {}

    OvAtomicField& operator= (const OvAtomicField& other) noexcept { set (other.get()); return *this; }
    OvAtomicField& operator= (T newValue) noexcept                 { set (newValue); return *this; }

    operator T() const noexcept { return get(); }

    T get() const noexcept          { return value.load (std::memory_order_relaxed); }
    void set (T newValue) noexcept  { value.store (newValue, std::memory_order_relaxed); }

    void publish (T newValue) noexcept { value.store (newValue, std::memory_order_release); }
    T exchange (T newValue) noexcept   { return value.exchange (newValue, std::memory_order_acq_rel); }

private:
    std::atomic<T> value {};
};
