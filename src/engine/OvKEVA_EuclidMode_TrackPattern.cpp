/*
 * Builds the track's trigger pattern for a step and pulse count. Trivial counts take shortcuts;
 * other counts go through computeBitmap, which records per-level counts and remainders, and
 * buildString, which expands them recursively. The result is built in patternScratch and swapped
 * into trigPattern, so both vectors keep their buffers.
 */
#include "engine/OvKEVA_EuclidMode_TrackEngine.h"

// Euclidean trigger patterns (Bjorklund's algorithm). Everything works in
// storage reserved for 32 steps, so a rebuild on the audio thread does not allocate.

void OvKEVA_EuclidMode_TrackEngine::updateTrkTrigPattern (int steps, int pulses)
{
    steps = juce::jlimit (1, maxSteps, steps);
    // Zero or negative pulses become one trigger, and pulses never exceed steps.
    pulses = juce::jlimit (1, steps, pulses);

    auto& pattern = patternScratch;
    pattern.clear();

    if (steps == pulses)
    {
        pattern.assign ((size_t) steps, 1);
    }
    else if (pulses == 1)
    {
        pattern.assign ((size_t) steps, 0);
        // Already starts with its trigger, so it skips the rotation below.
        pattern.front() = 1;
        trigPattern.swap (pattern);
        return;
    }
    else if (steps - pulses == 1)
    {
        pattern.assign ((size_t) steps, 1);
        pattern.back() = 0;
    }
    else if (steps % pulses != 0)
    {
        computeBitmap (pattern, steps, pulses);
    }
    else
    {
        // Divisible counts repeat one unit: 12 steps with 4 pulses builds 0 0 1 for 3 and 1, and
        // repeats it four times.
        computeBitmap (pattern, steps / pulses, 1);
        const auto unit = pattern.size();

        for (int r = 1; r < pulses; ++r)
            for (size_t i = 0; i < unit; ++i)
                pattern.push_back (pattern[i]);
    }

    // The finished pattern always begins with a trigger.
    if (pattern.size() > 1)
    {
        // Rotates so that the first trigger lands at step 0, so 001001… becomes 100100….
        const auto firstTrigger = std::find (pattern.begin(), pattern.end(), 1);

        if (firstTrigger != pattern.end())
            std::rotate (pattern.begin(), firstTrigger, pattern.end());
    }

    trigPattern.swap (pattern);
}

void OvKEVA_EuclidMode_TrackEngine::computeBitmap (std::vector<int>& bitmap, int steps, int pulses)
{
    steps = juce::jlimit (1, maxSteps, steps);
    pulses = juce::jlimit (1, steps, pulses);

    counts.fill (0);
    remainders.fill (0);

    int divisor = steps - pulses;
    remainders[0] = pulses;
    int level = 0;

    do
    {
        // For 8 steps and 3 pulses the levels give counts 1, 1, 2 and remainders 3, 2, 1, which
        // expand to 01001001.
        counts[(size_t) level] = divisor / remainders[(size_t) level];
        remainders[(size_t) level + 1] = divisor % remainders[(size_t) level];
        divisor = remainders[(size_t) level];
        ++level;
    }
    while (remainders[(size_t) level] > 1 && level < maxSteps);

    counts[(size_t) level] = divisor;
    buildString (level, bitmap);
}

void OvKEVA_EuclidMode_TrackEngine::buildString (int level, std::vector<int>& bitmap)
{
    // Level -1 emits a rest and -2 a trigger; level n repeats level n-1 counts[n] times, then
    // level n-2 once if a remainder is left.
    if (level == -1)
    {
        bitmap.push_back (0);
    }
    else if (level == -2)
    {
        bitmap.push_back (1);
    }
    else if (level >= 0)
    {
        for (int i = 0; i < counts[(size_t) level]; ++i)
            buildString (level - 1, bitmap);

        if (remainders[(size_t) level] != 0)
            buildString (level - 2, bitmap);
    }
}
