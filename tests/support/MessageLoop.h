#pragma once

#include <functional>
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
}
