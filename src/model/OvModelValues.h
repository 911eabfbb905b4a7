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

    // Quick exact readings of the plain number texts a state holds; anything
    // else is left to JUCE's readers, whose results these equal.
    namespace detail
    {
        // "-"? digits ("." digits)?, at most 15 digits: the value is computed
        // exactly as a correctly rounded quotient, which is what JUCE's reader
        // (strtod) gives for it.
        inline bool parsePlainDecimal (const char* t, double& result) noexcept
        {
            const bool negative = *t == '-';
            t += negative ? 1 : 0;
            juce::int64 mantissa = 0;
            int numDigits = 0, decimals = 0;
            bool point = false;

            for (;; ++t)
            {
                if (*t >= '0' && *t <= '9')
                {
                    if (++numDigits > 15)
                        return false;

                    mantissa = mantissa * 10 + (*t - '0');
                    decimals += point ? 1 : 0;
                }
                else if (*t == '.' && ! point)
                {
                    point = true;
                }
                else
                {
                    break;
                }
            }

            if (*t != 0 || numDigits == 0)
                return false;

            static constexpr double powersOfTen[] = { 1.0, 1.0e1, 1.0e2, 1.0e3, 1.0e4, 1.0e5, 1.0e6, 1.0e7,
                                                      1.0e8, 1.0e9, 1.0e10, 1.0e11, 1.0e12, 1.0e13, 1.0e14, 1.0e15 };
            result = (double) mantissa / powersOfTen[decimals];
            result = negative ? -result : result;
            return true;
        }

        // "-"? digits, at most 18, up to the first other character: the
        // leading integer, as JUCE reads it.
        inline bool parseLeadingInteger (const char* t, juce::int64& result) noexcept
        {
            const bool negative = *t == '-';
            t += negative ? 1 : 0;
            juce::int64 value = 0;
            int numDigits = 0;

            for (; *t >= '0' && *t <= '9'; ++t)
            {
                if (++numDigits > 18)
                    return false;

                value = value * 10 + (*t - '0');
            }

            if (numDigits == 0)
                return false;

            result = negative ? -value : value;
            return true;
        }
    }

    // The leading integer of a property's text; `fallback` when it is missing
    // (nullptr). Non-numeric text gives 0.
    inline int readInt (const juce::var* property, int fallback)
    {
        if (property == nullptr)
            return fallback;

        juce::int64 parsed = 0;

        if (property->isInt())
            parsed = (int) *property;
        else if (! (property->isString() && detail::parseLeadingInteger (property->toString().toRawUTF8(), parsed)))
            parsed = property->toString().getLargeIntValue();

        return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::lowest(),
                                   (juce::int64) std::numeric_limits<int>::max(), parsed);
    }

    // The leading decimal number of a property's text; `fallback` when it is
    // missing (nullptr) or not finite. Non-numeric text gives 0.
    inline float readFloat (const juce::var* property, float fallback)
    {
        if (property == nullptr)
            return fallback;

        double parsed = 0.0;

        if (! (property->isString() && detail::parsePlainDecimal (property->toString().toRawUTF8(), parsed)))
            parsed = property->toString().getDoubleValue();

        const auto value = (float) parsed;
        return std::isfinite (value) ? value : fallback;
    }

    inline int readInt (const juce::ValueTree& node, const juce::Identifier& key, int fallback)
    {
        return readInt (node.getPropertyPointer (key), fallback);
    }

    inline float readFloat (const juce::ValueTree& node, const juce::Identifier& key, float fallback)
    {
        return readFloat (node.getPropertyPointer (key), fallback);
    }
}
