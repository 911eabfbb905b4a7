/*
 * Renders the modulation signal of one LFO slot. A phasor running at a free or tempo-synced rate
 * gives a phase per sample. In LFO mode that phase reads a waveform table that is then shaped;
 * otherwise each phase wrap draws a new sample-and-hold value. Output is rendered into channel 0
 * in chunks the size of the phase buffer and copied to the other channels. Sample-and-hold output
 * is optionally slewed by jitter, and the display fields are updated. prepare must run first to
 * size the phase buffer.
 */
#include "engine/OvKEVA_LfoSahEngine.h"
#include "model/KevaGlobalData.h"

namespace
{
    constexpr size_t tablePoints = 128;
}

OvKEVA_LfoSahEngine::OvKEVA_LfoSahEngine (LfoData& lfo, KevaGlobalData& global, int index)
    : OvKEVA_ModEngineBase (global, index), lfoData (lfo)
{
    initialize();
    // Maps 0..1 onto 0..1 exponentially: x = 0 gives 0, x = 1 gives 1, and x = 0.5 gives about
    // 0.0546.
    rateCurve.initialise ([] (float x) { return (std::pow (300.0f, x) - 1.0f) / 299.0f; }, 0.0f, 1.0f, tablePoints);
}

void OvKEVA_LfoSahEngine::initialize()
{
    for (int w = 0; w < ovWavetableHandler::numWaveforms; ++w)
        waveTables[w].initialise (ovWavetableHandler::getWavetableFunc (w), 0.0f, 1.0f, tablePoints);

    // Scaled tanh: tanh(1.5) is about 0.905, and times 1.1048 this is about 1.0, so an input of ±1
    // stays near ±1.
    satTable.initialise ([] (float x) { return std::tanh (1.5f * x) * 1.1047914f; }, -1.0f, 1.0f, tablePoints);
}

LfoData::LfoSlotData* OvKEVA_LfoSahEngine::record() const noexcept
{
    // Null when lfoIndex is out of range; every caller checks for it or runs only after such a
    // check.
    return juce::isPositiveAndBelow (lfoIndex, LfoData::numLfos) ? &lfoData.lfo[lfoIndex] : nullptr;
}

void OvKEVA_LfoSahEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    // Two channels, and at least one sample even when maximumBlockSize is 0.
    phaseBlock = juce::dsp::AudioBlock<float> (phaseData, 2, juce::jmax ((size_t) 1, (size_t) spec.maximumBlockSize));
    phaseBlock.clear();
    phasor.prepare (spec);
    slide.prepare (spec);
    updatePhasorRate();
    sahSmoother.reset (spec.sampleRate, 0.001);
    reset();
}

void OvKEVA_LfoSahEngine::reset()
{
    phasor.reset();
}

void OvKEVA_LfoSahEngine::syncToHost (float ppq)
{
    phasor.syncToHost (ppq);
}

float OvKEVA_LfoSahEngine::getFreeRateHz (float rate) const noexcept
{
    const auto r = std::isnan (rate) ? 0.0f : juce::jlimit (0.0f, 1.0f, rate);
    // NaN counts as 0. A rate of 0 gives 0.01 Hz, 1 gives 20 Hz, and 0.5 gives about 0.0546 ×
    // 19.99 + 0.01 ≈ 1.10 Hz.
    return std::abs (rateCurve.processSample (r) * 19.99f + 0.01f);
}

float OvKEVA_LfoSahEngine::readWaveform (int wave, float phase) const noexcept
{
    return waveTables[juce::jlimit (0, ovWavetableHandler::numWaveforms - 1, wave)].processSample (phase);
}

void OvKEVA_LfoSahEngine::updatePhasorRate()
{
    const auto* rec = record();

    if (rec == nullptr)
        return;

    const int sync = rec->sync;
    phasor.setSyncedState (sync > 0 ? 1.0f : 0.0f);
    phasor.setBpm ((float) globalData.bpm.get());

    // The sync setting minus one, floored at 0, selects the synced rate.
    if (sync > 0)
        phasor.setFrequency (std::abs (getSyncedLfoRate (rec->rate, juce::jmax (sync - 1, 0), phasor.getBpm())));
    else
        phasor.setFrequency (getFreeRateHz (rec->rate));
}

void OvKEVA_LfoSahEngine::processBlock (juce::dsp::AudioBlock<float>& out, float, bool, int, bool, int numSamples)
{
    const int total = juce::jmin (numSamples, (int) out.getNumSamples());

    if (total < 1 || out.getNumChannels() == 0)
        return;

    auto view = out.getSubBlock (0, (size_t) total);
    auto* rec = record();

    // An off or missing slot gives silence and does not advance the phasor, but the display phase
    // is still written when the slot exists.
    if (rec == nullptr || ! rec->onOff || phaseBlock.getNumSamples() == 0)
    {
        view.clear();

        if (rec != nullptr)
            rec->dispPhase = phasor.getCurPhasePos();

        return;
    }

    if (rec->sync > 0 && globalData.ppq.get() >= 0.0)
        syncToHost ((float) globalData.ppq.get());

    updatePhasorRate();
    phasor.setPhaseOffset (rec->ph);

    const bool lfoMode = rec->mode == 0;
    const bool rampMode = rec->sahMode != 0;
    const int wave = juce::jlimit (0, ovWavetableHandler::numWaveforms - 1, (int) rec->wave);
    const int chunk = (int) phaseBlock.getNumSamples();
    auto* dest = view.getChannelPointer (0);

    // A host block longer than the phase buffer is split into chunks: 1000 samples with a
    // 512-sample buffer run as 512, then 488.
    for (int start = 0; start < total; start += chunk)
    {
        const int n = juce::jmin (chunk, total - start);
        auto phaseView = phaseBlock.getSubBlock (0, (size_t) n);
        phasor.process (phaseView, n);

        if (lfoMode)
            renderLfo (dest + start, phaseView.getChannelPointer (0), n, wave);
        else
            renderSampleAndHold (dest + start, phaseView.getChannelPointer (0), n, rampMode);
    }

    // Only channel 0 is rendered; the other channels get copies of it.
    for (size_t c = 1; c < view.getNumChannels(); ++c)
        std::copy (dest, dest + total, view.getChannelPointer (c));

    if (! lfoMode)
    {
        const float jitter = rec->jitter;

        if (jitter > 0.0f)
        {
            // Jitter 1 gives 0.6, and jitter 0.5 gives 0.003 + 0.597/32 ≈ 0.0217.
            const auto t = 0.003f + 0.597f * std::pow (jitter, 5.0f);
            slide.setSlideUp (t);
            slide.setSlideDown (t);
            slide.processBlock (view, total);
        }
        else
        {
            // With jitter off, both slide channels go back to 0, so turning jitter on later starts
            // the slide from 0.
            slide.setState (0.0f, 0);
            slide.setState (0.0f, 1);
        }

        // The +0.5 undoes the bipolar shift applied in rendering, and a random amount below 1e-7
        // is added.
        rec->dispValue = dest[total - 1] + (rec->bi ? 0.5f : 0.0f) + 1.0e-7f * rng.nextFloat();
    }

    rec->dispPhase = phasor.getCurPhasePos();
}

void OvKEVA_LfoSahEngine::renderLfo (float* out, const float* phase, int n, int wave)
{
    const auto& rec = *record();
    const auto& table = waveTables[wave];
    const bool inv = rec.inv, squ = rec.squ, sat = rec.sat, bi = rec.bi;
    // An offst of 0.5 gives no shift; 0.75 adds 0.5.
    const float offset = 2.0f * rec.offst - 1.0f;
    const float level = rec.lev;

    for (int i = 0; i < n; ++i)
    {
        auto v = table.processSample (phase[i]);

        if (inv)            v = 1.0f - v;
        if (squ)            v = v * v;
        if (sat)            v = satTable.processSample (juce::jlimit (-1.0f, 1.0f, v));
        if (offset != 0.0f) v += offset;
        if (bi)             v -= 0.5f;
        if (level != 1.0f)  v *= level;

        // NaN becomes 0, and every value is clamped to -1..1.
        out[i] = std::isnan (v) ? 0.0f : juce::jlimit (-1.0f, 1.0f, v);
    }
}

// A new cycle begins at every sample whose phase lies below the one before it
// (the last sample of the previous block for the first one); each draws a new value.
void OvKEVA_LfoSahEngine::renderSampleAndHold (float* out, const float* phase, int n, bool ramp)
{
    auto fill = [this, out, ramp] (int from, int to)
    {
        for (int i = from; i < to; ++i)
            out[i] = ramp ? sahSmoother.getNextValue() : heldValue;
    };

    // lastPhase carries wrap detection across chunks and blocks, so a wrap on the first sample is
    // still caught.
    auto previous = lastPhase;
    int segmentStart = 0;

    for (int i = 0; i < n; ++i)
    {
        if (phase[i] < previous)
        {
            fill (segmentStart, i);
            drawNewValue();
            segmentStart = i;
        }

        previous = phase[i];
    }

    // The samples after the last wrap keep the value current at that point.
    fill (segmentStart, n);
    lastPhase = phase[n - 1];

    const auto& rec = *record();
    const bool bi = rec.bi;
    const float level = rec.lev;

    for (int i = 0; i < n; ++i)
    {
        auto v = out[i];

        if (bi)            v -= 0.5f;
        if (level != 1.0f) v *= level;

        out[i] = std::isnan (v) ? 0.0f : v;
    }
}

void OvKEVA_LfoSahEngine::drawNewValue()
{
    const auto v = rng.nextFloat();

    // End the running ramp, then ramp to the new value over half a cycle.
    sahSmoother.setCurrentAndTargetValue (sahSmoother.getTargetValue());
    heldValue = v;

    const auto frequency = (double) phasor.getFrequency();
    // At 48000 Hz and 2 Hz this is 12000 steps; a frequency of 0 gives 0 steps, so the value jumps
    // at once.
    const auto halfCycle = frequency > 0.0 ? juce::jmin (0.5 * spec.sampleRate / frequency, 1.0e9) : 0.0;
    sahSmoother.reset ((int) std::nearbyint (halfCycle));
    sahSmoother.setTargetValue (v);
}
