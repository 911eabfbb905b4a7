#pragma once

#include <juce_dsp/juce_dsp.h>

#include "engine/ovWavetableHandler.h"

class KevaGlobalData;

// Base of the Euclid mode's modulation sources. Every operation is a hook with
// an empty body; a source overrides the ones it needs.
class OvKEVA_ModEngineBase
{
public:
    OvKEVA_ModEngineBase (KevaGlobalData& global, int index) noexcept
        : lfoIndex (index), globalData (global)
    {
    }

    virtual ~OvKEVA_ModEngineBase() = default;

    virtual void prepare (const juce::dsp::ProcessSpec& newSpec)                       { spec = newSpec; }
    virtual void process (const juce::dsp::ProcessContextReplacing<float>&)            {}
    virtual void reset()                                                               {}
    virtual void initialize()                                                          {}
    virtual void parameterChanged (const juce::String&, float)                         {}
    virtual void syncToHost (float)                                                    {}
    virtual void startNote (int)                                                       {}
    virtual void stopNote (int)                                                        {}
    virtual void processBlock (juce::dsp::AudioBlock<float>&, float, bool, int, bool, int) {}

    /** Tempo-synced rate in Hz: value 0..1 picks one of eleven cycle lengths
        from 64 beats down to 1/16 beat; type 1 is triplet (2/3 of the cycle),
        type 2 dotted (1.5 times); a value outside the table gives 1 Hz.
    */
    static float getSyncedLfoRate (float value, int type, float bpm) noexcept;

    /** The same table times 1/16, and 1/16 where getSyncedLfoRate gives 1 Hz. */
    static float getSyncedRateHz (float value, int type, float bpm) noexcept;

    /** Seeds the source's random generator (tests). */
    void setRandomSeed (juce::int64 seed) noexcept   { rng.setSeed (seed); }

protected:
    juce::dsp::ProcessSpec spec { 10000.0, 10, 2 };
    const int lfoIndex;
    KevaGlobalData& globalData;
    juce::Random rng;
    juce::SharedResourcePointer<ovWavetableHandler> waveHandler;

private:
    // The table index of a synced value, or -1 outside the table.
    static int syncedRateIndex (float value) noexcept;
    static float syncedCycleFactor (int type) noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_ModEngineBase)
};
