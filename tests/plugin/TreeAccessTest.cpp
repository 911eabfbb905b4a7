// Exclusive access to the trees for whole-tree operations, from any thread.
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

#include "model/OvScopedTreeAccess.h"
#include "support/ProcessorRig.h"

using namespace ovtest;

TEST (TreeAccess, OnTheMessageThreadItIsExclusiveAtOnceAndNests)
{
    juce::CriticalSection lock;
    const OvScopedTreeAccess outer (lock);
    const OvScopedTreeAccess inner (lock);
    EXPECT_TRUE (outer.isExclusive());
    EXPECT_TRUE (inner.isExclusive());
}

TEST (TreeAccess, FromAHostThreadTheMessageThreadWaitsUntilItEnds)
{
    // A message posted while a host thread holds the access runs only after
    // the access ended: nothing on the message thread overlaps it.
    juce::CriticalSection lock;
    std::atomic<bool> held { false }, ranWhileHeld { false }, ran { false };
    bool exclusive = false, nestedExclusive = false;

    runOnHostThread ([&]
    {
        const OvScopedTreeAccess access (lock);
        exclusive = access.isExclusive();
        nestedExclusive = OvScopedTreeAccess (lock, 0).isExclusive();
        held = true;
        juce::MessageManager::callAsync ([&] { ranWhileHeld = held.load(); ran = true; });
        juce::Thread::sleep (50);
        held = false;
    });

    ASSERT_TRUE (waitFor ([&] { return ran.load(); }));
    EXPECT_TRUE (exclusive);
    EXPECT_TRUE (nestedExclusive);
    EXPECT_FALSE (ranWhileHeld);
}

TEST (TreeAccess, AMessageThreadThatNeverAnswersIsWaitedForOnlyAWhile)
{
    // The message thread is blocked joining the host thread, as a host that
    // waits for its saving thread: the access goes on with the lock alone.
    juce::CriticalSection lock;
    bool exclusive = true;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    std::thread host ([&] { exclusive = OvScopedTreeAccess (lock, 100).isExclusive(); });
    host.join();
    const auto elapsed = juce::Time::getMillisecondCounterHiRes() - start;

    EXPECT_FALSE (exclusive);
    EXPECT_GE (elapsed, 90.0);

    // Its lock is still entered on every thread: a second operation waits for
    // the first.
    std::atomic<bool> secondEntered { false };
    std::thread second;

    {
        const juce::ScopedLock first (lock);
        second = std::thread ([&] { const OvScopedTreeAccess access (lock, 0); secondEntered = true; });
        juce::Thread::sleep (50);
        EXPECT_FALSE (secondEntered);
    }

    second.join();
    EXPECT_TRUE (secondEntered);
}
