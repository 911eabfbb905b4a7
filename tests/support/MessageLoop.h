#pragma once

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <juce_events/juce_events.h>

// The message loop as the tests drive it, in the processor's tests and in
// the VST3 test host alike.
namespace ovtest
{
    inline void runMessageLoop (int ms)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
    }

    // Runs the message loop until `done` answers true or `timeoutMs` passed.
    inline bool waitFor (const std::function<bool()>& done, int timeoutMs = 2000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            runMessageLoop (2);
        }

        return true;
    }

    /** Ends the test run with a message naming `what` when the work it
        guards (its own lifetime) takes longer than `limitMs`: a message
        thread that never returns fails at once instead of stalling the run.
        A thread that hangs cannot be taken back, so the process exits. */
    class Watchdog
    {
    public:
        explicit Watchdog (juce::String whatIsGuarded, int limitMs = 5000)
            : what (std::move (whatIsGuarded)),
              guard ([this, limitMs]
                     {
                         std::unique_lock<std::mutex> lock (mutex);

                         if (! finished.wait_for (lock, std::chrono::milliseconds (limitMs), [this] { return done; }))
                         {
                             std::fprintf (stderr, "\n[ WATCHDOG ] %s did not return within %d ms: the message thread hangs\n",
                                           what.toRawUTF8(), limitMs);
                             std::fflush (stderr);
                             std::_Exit (3);
                         }
                     })
        {
        }

        ~Watchdog()
        {
            {
                const std::lock_guard<std::mutex> lock (mutex);
                done = true;
            }

            finished.notify_all();
            guard.join();
        }

    private:
        const juce::String what;
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::thread guard;

        JUCE_DECLARE_NON_COPYABLE (Watchdog)
    };

    /** Runs the message loop for `ms` under a watchdog: the loop must return
        within a second after that. */
    inline void runMessageLoopGuarded (int ms, const juce::String& what)
    {
        const Watchdog watchdog (what, ms + 1000);
        runMessageLoop (ms);
    }
}
