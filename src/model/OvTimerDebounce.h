#pragma once

#include <juce_events/juce_events.h>

// A one-shot timer of a juce::MultiTimer that fires once, `delayMs` after the
// last of a burst of restarts. JUCE's timer thread counts down in steps taken
// before a restart, so a restarted timer can fire early; the callback asks
// isDue(), which re-arms the timer for the rest of the delay when it came too
// early. Message thread only.
class OvTimerDebounce
{
public:
    OvTimerDebounce (juce::MultiTimer& timersToUse, int timerIdToUse, int delayToUse) noexcept
        : timers (timersToUse), timerId (timerIdToUse), delayMs (delayToUse) {}

    void restart()
    {
        lastRestartMs = juce::Time::getMillisecondCounter();
        timers.startTimer (timerId, delayMs);
    }

    // Drops a pending firing.
    void cancel() { timers.stopTimer (timerId); }

    // Call from the timer callback: answers true (and stops the timer) once the
    // delay has passed since the last restart.
    bool isDue()
    {
        const auto elapsed = (int) (juce::Time::getMillisecondCounter() - lastRestartMs);

        if (elapsed >= 0 && elapsed < delayMs)
        {
            timers.startTimer (timerId, delayMs - elapsed);
            return false;
        }

        timers.stopTimer (timerId);
        return true;
    }

    int getTimerId() const noexcept { return timerId; }

private:
    juce::MultiTimer& timers;
    const int timerId;
    const int delayMs;
    juce::uint32 lastRestartMs = 0;

    JUCE_DECLARE_NON_COPYABLE (OvTimerDebounce)
};
