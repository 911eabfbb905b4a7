/*
 * Each method reads the modulation slots of the track named by its track argument and, for every
 * value whose slots are active, adds the two-slot sum from ovkeva::euclidmod, scaled to that
 * value's range, to the caller's working copy. An out-of-range track index leaves every value as
 * it was. generateNotes passes its per-step working copies through processStepsParamMod.
 */
#include "engine/OvKEVA_EuclidMode_TrackEngine.h"
#include "engine/OvKEVA_EuclidModulation.h"

// Modulation of a Euclid track's working values by the twelve sources. Only
// the working copies change, never the model.

namespace em = ovkeva::euclidmod;

void OvKEVA_EuclidMode_TrackEngine::processSpdParamMod (ModBlock& sources, int& speed, int track,
                                                        int sample, int n) const noexcept
{
    if (! juce::isPositiveAndBelow (track, KevaEuclidModeData::numTracks))
        return;

    const auto& p = euclidData.trk[track].spd;

    // The sum stays within ±0.999999, so speed moves by just under 127 at most; speed 64 with a
    // sum of 0.5 gives 127.5, which rounds to 128 and is limited to 127.
    if (p.modActive)
        speed = em::roundAndLimit (speed + em::sum (*curves, p, sources, sample, n) * 127.0, 0, 127);
}

void OvKEVA_EuclidMode_TrackEngine::processStepsPulseMod (ModBlock& sources, float& steps, float& pulses,
                                                          float& rotation, int track, int sample, int n) const noexcept
{
    if (! juce::isPositiveAndBelow (track, KevaEuclidModeData::numTracks))
        return;

    const auto& trk = euclidData.trk[track];

    auto modulate = [&] (const OvDataModelBase::MyParam<int>& p, float& x)
    {
        // Steps, pulses and rotation share one 0..31 scale: steps 16 with a sum of -0.25 gives
        // 8.25, which is stored as 8.0.
        if (p.modActive)
            x = (float) em::roundAndLimit ((double) x + em::sum (*curves, p, sources, sample, n) * 31.0, 0, 31);
    };

    modulate (trk.steps, steps);
    modulate (trk.pulse, pulses);
    modulate (trk.rot, rotation);
}

void OvKEVA_EuclidMode_TrackEngine::processStepsParamMod (ModBlock& sources, float& pitch, float& pitchShift, float range,
                                                          float& velocity, bool& velocityFromGlobal,
                                                          float& gate, bool& gateFromGlobal, float& probability,
                                                          int track, int sample, int n) const noexcept
{
    if (! juce::isPositiveAndBelow (track, KevaEuclidModeData::numTracks))
        return;

    const auto& trk = euclidData.trk[track];

    auto modulatePitch = [&] (const OvDataModelBase::MyParam<int>& p, float& x)
    {
        // range is the shift in semitones for a full sum; with range 24, a sum of 0.5 raises the
        // pitch by 12, limited to 0..127.
        if (p.modActive)
            x = (float) em::roundAndLimit ((double) x + (double) em::sum (*curves, p, sources, sample, n) * range, 0, 127);
    };

    auto modulateUnit = [&] (const OvDataModelBase::MyParam<float>& p, float& x)
    {
        // The return value tells the caller whether modulation applied, so it stops falling back
        // to the global velocity or gate.
        if (! p.modActive)
            return false;

        x = juce::jlimit (0.0f, 1.0f, x + em::sum (*curves, p, sources, sample, n));
        return true;
    };

    modulatePitch (trk.ptch, pitch);
    modulatePitch (trk.pshft, pitchShift);

    if (modulateUnit (trk.velo, velocity))
        velocityFromGlobal = false;

    if (modulateUnit (trk.gate, gate))
        gateFromGlobal = false;

    modulateUnit (trk.prob, probability);
}

bool OvKEVA_EuclidMode_TrackEngine::isStepPulseModActive (int track) const noexcept
{
    if (! juce::isPositiveAndBelow (track, KevaEuclidModeData::numTracks))
        return false;

    const auto& trk = euclidData.trk[track];
    // Lets the caller tell whether steps, pulses or rotation can differ from the stored values.
    return trk.steps.modActive || trk.pulse.modActive || trk.rot.modActive;
}
