#pragma once

#include <array>
#include <atomic>
#include <juce_core/juce_core.h>

// The controller table that incoming MIDI controllers are looked up in: per
// controller number 0..127 the learn target it drives (an index the processor
// gives every parameter ID and randomise trigger), or none. The message thread
// and the audio thread both write and read it, so each entry is one atomic
// index and no text is shared between the threads.
class OvControllerMap
{
public:
    static constexpr int numControllers = 128;
    static constexpr int none = -1;

    OvControllerMap() noexcept { clearAll(); }

    int get (int controller) const noexcept
    {
        return juce::isPositiveAndBelow (controller, numControllers)
                   ? (int) targets[(size_t) controller].load (std::memory_order_relaxed)
                   : none;
    }

    void set (int controller, int target) noexcept
    {
        if (juce::isPositiveAndBelow (controller, numControllers))
            targets[(size_t) controller].store ((juce::int16) juce::jlimit (-1, 32767, target), std::memory_order_relaxed);
    }

    void clear (int controller) noexcept { set (controller, none); }

    void clearAll() noexcept
    {
        for (auto& t : targets)
            t.store (none, std::memory_order_relaxed);
    }

private:
    std::array<std::atomic<juce::int16>, numControllers> targets;

    JUCE_DECLARE_NON_COPYABLE (OvControllerMap)
};
