#include "model/OvScopedTreeAccess.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
    std::atomic<int> timeoutCount { 0 };

    // Locks the message manager from a thread that is not the message thread,
    // waiting at most maxWaitMs: a watchdog aborts the wait when the message
    // thread does not answer in time.
    bool lockMessageManager (const juce::MessageManager::Lock& mmLock, int maxWaitMs)
    {
        std::mutex mutex;
        std::condition_variable finishedWaiting;
        bool finished = false;
        bool timedOut = false;

        std::thread watchdog ([&]
        {
            std::unique_lock<std::mutex> guard (mutex);

            if (! finishedWaiting.wait_for (guard, std::chrono::milliseconds (maxWaitMs), [&] { return finished; }))
            {
                timedOut = true;
                mmLock.abort();
            }
        });

        bool locked = false;

        // tryEnter may also give up spuriously: try again until the watchdog fired.
        for (;;)
        {
            locked = mmLock.tryEnter();

            if (locked)
                break;

            const std::lock_guard<std::mutex> guard (mutex);

            if (timedOut)
                break;
        }

        {
            const std::lock_guard<std::mutex> guard (mutex);
            finished = true;
        }

        finishedWaiting.notify_one();
        watchdog.join();
        return locked;
    }
}

OvScopedTreeAccess::OvScopedTreeAccess (juce::CriticalSection& stateLock, int maxWaitMs)
    : lock (stateLock)
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();

    if (mm == nullptr || mm->currentThreadHasLockedMessageManager())
        exclusive = true;
    else
        exclusive = lockMessageManager (messageManagerLock, maxWaitMs);

    if (! exclusive)
        ++timeoutCount;

    lock.enter();
}

OvScopedTreeAccess::~OvScopedTreeAccess()
{
    lock.exit();
    messageManagerLock.exit();
}

int OvScopedTreeAccess::getTimeoutCount() noexcept
{
    return timeoutCount.load();
}
