#pragma once

#include <cstddef>

// Counts heap allocations made by the current thread, for tests that check
// that audio-thread code does not allocate.
//
// A test binary that wants it defines the hooks once, at namespace scope in
// one of its files:
//
//     OVTEST_DEFINE_ALLOCATION_HOOKS()
//
// and then checks a piece of code with
//
//     ovtest::ScopedAllocationCount count;
//     ... code ...
//     EXPECT_EQ (count.get(), 0);
//
// The hooks replace malloc and its siblings (glibc), so allocations through
// operator new, juce::HeapBlock and juce::Array are all seen.

namespace ovtest
{
    // One counter per thread, shared by every file that includes the header because it is inline;
    // it is only ever incremented, and allocations on other threads never move it.
    inline thread_local long allocationsOnThisThread = 0;

    class ScopedAllocationCount
    {
    public:
        // Records the counter's value now, and get returns the difference: a counter of 10 at
        // construction and 13 later gives 3; the object has to be read on the thread that made it,
        // because get reads the calling thread's counter.
        ScopedAllocationCount() noexcept : start (allocationsOnThisThread) {}
        long get() const noexcept   { return allocationsOnThisThread - start; }

    private:
        // Counter value at construction; nothing ever resets the counter, so nested scopes each
        // count from their own start and overlap.
        long start;
    };
}

// glibc's internal allocators, declared by hand; the hooks call these so that a hooked malloc does
// not end up calling itself.
extern "C" void* __libc_malloc (std::size_t);
extern "C" void* __libc_calloc (std::size_t, std::size_t);
extern "C" void* __libc_realloc (void*, std::size_t);
extern "C" void* __libc_memalign (std::size_t, std::size_t);
extern "C" void  __libc_free (void*);

// Each hook has extern "C" linkage and the standard name, so the linker uses it in place of the C
// library's for the whole program, and expanding the macro in two files would define the symbols
// twice. Every entry point but free counts each call whatever its arguments, including realloc,
// and aligned_alloc forwards to __libc_memalign.
#define OVTEST_DEFINE_ALLOCATION_HOOKS()                                                   \
    extern "C" void* malloc (std::size_t size)                                             \
    {                                                                                      \
        ++ovtest::allocationsOnThisThread;                                                 \
        return __libc_malloc (size);                                                       \
    }                                                                                      \
    extern "C" void* calloc (std::size_t count, std::size_t size)                          \
    {                                                                                      \
        ++ovtest::allocationsOnThisThread;                                                 \
        return __libc_calloc (count, size);                                                \
    }                                                                                      \
    extern "C" void* realloc (void* ptr, std::size_t size)                                 \
    {                                                                                      \
        ++ovtest::allocationsOnThisThread;                                                 \
        return __libc_realloc (ptr, size);                                                 \
    }                                                                                      \
    extern "C" void* memalign (std::size_t alignment, std::size_t size)                    \
    {                                                                                      \
        ++ovtest::allocationsOnThisThread;                                                 \
        return __libc_memalign (alignment, size);                                          \
    }                                                                                      \
    extern "C" void* aligned_alloc (std::size_t alignment, std::size_t size)               \
    {                                                                                      \
        ++ovtest::allocationsOnThisThread;                                                 \
        return __libc_memalign (alignment, size);                                          \
    }                                                                                      \
    extern "C" int posix_memalign (void** result, std::size_t alignment, std::size_t size) \
    {                                                                                      \
        ++ovtest::allocationsOnThisThread;                                                 \
        *result = __libc_memalign (alignment, size);                                       \
        return *result != nullptr ? 0 : 12 /* ENOMEM */;                                   \
    }                                                                                      \
    extern "C" void free (void* ptr)                                                       \
    {                                                                                      \
        __libc_free (ptr);                                                                 \
    }
