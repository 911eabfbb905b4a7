#include "gui/OvMorla_SharedData.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>

namespace
{
const char* const syncedDelayTimes[] = {
    "1/1", "1/2D", "1/1T", "1/2", "1/4D", "1/2T", "1/4", "1/8D", "1/4T", "1/8", "1/16D",
    "1/8T", "1/16", "1/32D", "1/16T", "1/32", "1/64D", "1/32T", "1/64", "1/128D", "1/64T", "1/128"
};

const char* const syncedLfoRates[] = {
    "16/1", "8/1", "4/1", "2/1D", "4/1T", "2/1", "1/1D", "2/1T", "1/1", "1/2D", "1/1T", "1/2", "1/4D", "1/2T",
    "1/4", "1/8D", "1/4T", "1/8", "1/16D", "1/8T", "1/16", "1/32D", "1/16T", "1/32", "1/64D", "1/32T", "1/64"
};

const char* const tapPatterns[] = {
    "o x x x", "x o x x", "x x o x", "x x x o", "o o x x", "x o o x",
    "x x o o", "o x o x", "x o x o", "o o o x", "x o o o", "o o o o"
};

const char* const vowels[] = { "A", "a", "ae", "E", "e", "i", "I", "o", "U", "u" };

// A scaled control value truncated toward zero. Values beyond any table are
// limited first and NaN reads as -1, so that nothing overflows an int.
int truncatedInt (double scaled)
{
    if (std::isnan (scaled))
        return -1;

    return (int) juce::jlimit (-1.0e6, 1.0e6, scaled);
}

template <size_t N>
juce::String entryOrEmpty (const char* const (&table)[N], int index)
{
    return juce::isPositiveAndBelow (index, (int) N) ? juce::String (table[index]) : juce::String();
}

template <size_t N>
juce::String clampedEntry (const char* const (&table)[N], int index)
{
    return table[juce::jlimit (0, (int) N - 1, index)];
}
} // namespace

FxUnitShared::FxUnitShared()
{
    captions.addArray ({ "Oct", "TP", "Shift", "Shuffle", "P-Shift", "Clk Mul" });
}

juce::String FxUnitShared::getSyncedDelayTImeDisp (double value) const
{
    // A larger value picks a longer note: 1 gives "1/1", 0 gives "1/128".
    auto steps = truncatedInt (std::floor ((float) value * 21.9999f));
    return entryOrEmpty (syncedDelayTimes, 21 - steps);
}

juce::String FxUnitShared::getDelayTimeDisp (double value, bool synced) const
{
    if (synced)
        return getSyncedDelayTImeDisp (value);

    // 30 ms to 1000 ms on an exponential scale (the rational approximation of
    // e^x), cut to a tenth of a millisecond.
    auto x = ((float) value - 1.0f) * 3.5065579196717236f;
    auto ms = std::floor (juce::dsp::FastMathApproximations::exp (x) * 10000.0f) * 0.1;
    return juce::String (ms) + " ms";
}

juce::String FxUnitShared::getLfoSyncedRateDisp (double value) const
{
    return entryOrEmpty (syncedLfoRates, truncatedInt (value * 26.9999));
}

juce::String FxUnitShared::getLfoRateDisp (double value, bool synced) const
{
    if (synced)
        return getLfoSyncedRateDisp (value);

    // 0.01 Hz to 20 Hz on an exponential scale, cut to thousandths.
    auto hz = std::exp ((float) value * 7.600902481893824f - 4.605170208339834f);
    return juce::String (juce::jmax (0, truncatedInt (hz * 1000.0f)) * 0.001) + " Hz";
}

juce::String FxUnitShared::getTapModeDisp (double value) const
{
    return clampedEntry (tapPatterns, truncatedInt (value * 11.9999));
}

juce::String FxUnitShared::getVowelDisp (double value) const
{
    return clampedEntry (vowels, truncatedInt (std::floor (value * 9.999999)));
}
