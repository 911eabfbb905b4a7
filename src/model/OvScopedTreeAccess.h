#pragma once

#include <juce_events/juce_events.h>

// Exclusive access to the plug-in's trees (the main tree, the scale tree, the
// key-map and preset-information trees) for an operation that reads or writes
// many of their values at once: a state load or save, a snapshot or block
// copy, an initialisation, an undo or redo, a randomiser.
//
// The trees belong to the message thread: the editor writes them there
// without taking any lock. A host may call the state load and save on another
// thread, so on any thread but the message thread the access first locks the
// message manager: the message thread then waits, and no editor code, timer or
// listener runs there until the access ends (JUCE treats the holder as the
// message thread meanwhile). Then, on every thread, it enters the parameter
// base's state lock, which serialises these operations among themselves.
//
// A host that calls from another thread while it blocks its own message
// thread would never let the message manager be locked: after maxWaitMs the
// access goes on with the state lock alone (isExclusive() then answers false).
class OvScopedTreeAccess
{
public:
    static constexpr int defaultMaxWaitMs = 1000;

    explicit OvScopedTreeAccess (juce::CriticalSection& stateLock, int maxWaitMs = defaultMaxWaitMs);
    ~OvScopedTreeAccess();

    // True when no message-thread code can run until the access ends: this is
    // the message thread, the message manager is locked by this thread, or
    // there is no message manager at all.
    bool isExclusive() const noexcept { return exclusive; }

    // How many accesses in this process gave up waiting for the message
    // thread and went on with the state lock alone.
    static int getTimeoutCount() noexcept;

private:
    juce::MessageManager::Lock messageManagerLock;
    bool exclusive = false;
    juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE (OvScopedTreeAccess)
};
