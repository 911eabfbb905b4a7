#pragma once

#include <cmath>
#include <limits>
#include <juce_data_structures/juce_data_structures.h>

// How values reach the data models' fields. Values arrive as floats: integer
// fields take them truncated toward zero, switches are on above 0.5 and float
// fields take them unchanged. Tree properties are read through their text form.
namespace ovkeva::modelvalue
{
    // Truncation toward zero (2.9 -> 2, -0.5 -> 0) that stays defined for any
    // input: NaN gives 0 and values beyond the int range give its ends.
    inline int toInt (float value) noexcept
    {
        if (std::isnan (value))
            return 0;

        constexpr auto lowest = (float) std::numeric_limits<int>::lowest();
        constexpr auto highest = 2147483520.0f; // the largest float below 2^31

        return (int) juce::jlimit (lowest, highest, value);
    }

    inline bool isOn (float value) noexcept { return value > 0.5f; }

    // A float field keeps its value when it is given something that is not a
    // finite number (NaN from a host's automation, an overflow): the engines
    // compute with these values every sample.
    template <typename Field>
    inline void storeFloat (Field& field, float value) noexcept
    {
        if (std::isfinite (value))
            field = value;
    }

    // The leading integer of the property's text; `fallback` when it is missing.
    // Non-numeric text gives 0.
    inline int readInt (const juce::ValueTree& node, const juce::Identifier& key, int fallback)
    {
        const auto* property = node.getPropertyPointer (key);

        if (property == nullptr)
            return fallback;

        const auto parsed = property->toString().getLargeIntValue();
        return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::lowest(),
                                   (juce::int64) std::numeric_limits<int>::max(), parsed);
    }

    // The leading decimal number of the property's text; `fallback` when it is
    // missing or not finite. Non-numeric text gives 0.
    inline float readFloat (const juce::ValueTree& node, const juce::Identifier& key, float fallback)
    {
        const auto* property = node.getPropertyPointer (key);

        if (property == nullptr)
            return fallback;

        const auto parsed = property->toString().getFloatValue();
        return std::isfinite (parsed) ? parsed : fallback;
    }
}
