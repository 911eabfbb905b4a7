#pragma once

#include "dsp/include_ov_dsp.h"
#include "engine/OvKEVA_ModEngineBase.h"
#include "model/LfoData.h"

// One modulation source of the Euclid mode: an LFO (one of eight waveforms
// read at the phase of a phasor, shaped by invert, square, saturate, offset,
// bipolar and level) or a sample-and-hold source (a new random value at every
// cycle of the phasor, held or ramped to, with an optional glide). It reads
// its settings from its LFO record and writes the phase and the last
// sample-and-hold value back for a display.
class OvKEVA_LfoSahEngine : public OvKEVA_ModEngineBase
{
public:
    OvKEVA_LfoSahEngine (LfoData& lfo, KevaGlobalData& global, int index);
    ~OvKEVA_LfoSahEngine() override = default;

    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void reset() override;
    void initialize() override;
    void syncToHost (float ppq) override;

    /** Renders numSamples values into out (the float, bool, int and bool
        arguments are not used; the host position comes from the global data).
        A block longer than the prepared size is rendered in pieces.
    */
    void processBlock (juce::dsp::AudioBlock<float>& out, float, bool, int, bool, int numSamples) override;

    void updatePhasorRate();

    // For tests and the display.
    const ov::ovdsp::OvPhasor<float>& getPhasor() const noexcept { return phasor; }
    float getHeldValue() const noexcept                          { return heldValue; }
    float getFreeRateHz (float rate) const noexcept;
    float readWaveform (int wave, float phase) const noexcept;
    float readSaturation (float x) const noexcept                { return satTable.processSample (x); }

private:
    using Table = juce::dsp::LookupTableTransform<float>;

    // Record of this source, or nullptr for an index outside the four.
    LfoData::LfoSlotData* record() const noexcept;

    void renderLfo (float* out, const float* phase, int n, int wave);
    void renderSampleAndHold (float* out, const float* phase, int n, bool ramp);
    void drawNewValue();

    Table rateCurve;
    Table waveTables[ovWavetableHandler::numWaveforms];
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> sahSmoother;
    ov::ovdsp::OvPhasor<float> phasor;
    juce::HeapBlock<char> phaseData;
    juce::dsp::AudioBlock<float> phaseBlock;
    float lastPhase = 0.0f;
    float heldValue = 0.0f;
    ov::ovdsp::OvSlide<float> slide;
    Table satTable;
    LfoData& lfoData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_LfoSahEngine)
};
