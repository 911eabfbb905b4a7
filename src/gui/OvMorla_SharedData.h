#pragma once

#include <juce_core/juce_core.h>

/** Short captions and value-to-text formatters shared by the editor's controls.

    One instance per process: hold it through juce::SharedResourcePointer<FxUnitShared>.
    The formatters take a normalised control value (normally 0 to 1) and keep no
    state, so they may be called from any thread.
*/
class FxUnitShared
{
public:
    FxUnitShared();

    /** "Oct", "TP", "Shift", "Shuffle", "P-Shift", "Clk Mul". */
    const juce::StringArray& getCaptions() const noexcept    { return captions; }

    /** A note value from "1/128" (0) to "1/1" (1); empty outside 0 to 1. */
    juce::String getSyncedDelayTImeDisp (double value) const;

    /** The synced note value, or a time from 30.1 ms to 1000 ms. */
    juce::String getDelayTimeDisp (double value, bool synced) const;

    /** A note value from "16/1" (0) to "1/64" (1); empty outside 0 to 1. */
    juce::String getLfoSyncedRateDisp (double value) const;

    /** The synced note value, or a rate from 0.01 Hz to 20 Hz. */
    juce::String getLfoRateDisp (double value, bool synced) const;

    /** One of twelve tap patterns, "o x x x" to "o o o o". */
    juce::String getTapModeDisp (double value) const;

    /** One of ten vowels, "A" to "u". */
    juce::String getVowelDisp (double value) const;

private:
    juce::StringArray captions;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxUnitShared)
};
