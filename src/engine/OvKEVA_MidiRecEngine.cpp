/*
 * Records MIDI into a sequence timed in ticks, from a reset at transport start until a bar limit,
 * then hands the take to takeSeq. Recorder 0 takes every channel and recorder k only channel k.
 * processBlock converts each event's sample position into ticks through a running sample counter
 * and ticksPerSample, which prepare and setBpm keep current. When the counter reaches endLimit,
 * unmatched notes are closed and recording stops. setRecArmOffIfNecessary then swaps in a take
 * with recorded events and disarms.
 */
#include "engine/OvKEVA_MidiRecEngine.h"

#include <cmath>

OvKEVA_MidiRecEngine::OvKEVA_MidiRecEngine (MidiRecData& data, int recorderIndex)
    : recIdx (juce::jlimit (0, MidiRecData::numRecorders - 1, recorderIndex)), recData (data)
{
}

void OvKEVA_MidiRecEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    calcTicksPerSamples();
}

void OvKEVA_MidiRecEngine::setBpm (double newBpm)
{
    bpm = newBpm;
    calcTicksPerSamples();
}

double OvKEVA_MidiRecEngine::samplesPerBeat (double minimumBpm) const noexcept
{
    // Example: 120 bpm at 48000 Hz gives 24000 samples per beat; the sample rate is taken as at
    // least 1000 Hz.
    return 60.0 / juce::jmax (bpm, minimumBpm) * juce::jmax (spec.sampleRate, 1000.0);
}

void OvKEVA_MidiRecEngine::calcTicksPerSamples()
{
    ticksPerSample = ticksPerQuarter / samplesPerBeat (10.0);
}

void OvKEVA_MidiRecEngine::reset()
{
    if (recData.recArmed[recIdx])
    {
        recData.takeReady[recIdx] = false;
        samplePos = 0;
        recSeq.clear();
        takeSeq.clear();
        // The tempo meta event is always the take's first event. 120 bpm gives 500000 microseconds
        // per quarter.
        recSeq.addEvent (juce::MidiMessage::tempoMetaEvent ((int) (60000000.0 / juce::jmax (bpm, 10.0))), 0.0);

        // A length of 0 bars (or a damaged negative one) records the longest take.
        const auto bars = juce::jmax (0, (int) recData.recLeng);
        // Example: 2 bars stop note-ons at 1.9945 bars and the take at 1.9997 bars. 0 bars allow
        // 128 bars.
        noteLimit = ticksPerBar * (bars != 0 ? bars - 1 + 0.9945 : 127.9945);
        endLimit = ticksPerBar * (bars != 0 ? bars - 1 + 0.9997 : 127.9999);
        armedInEngine = true;
        recordingActive = true;
    }

    // Set even when not armed.
    recData.recording[recIdx] = true;

    if (recIdx == 0)
        recData.recChanged = true;
}

void OvKEVA_MidiRecEngine::setRecArmOffIfNecessary()
{
    if (! recData.recArmed[recIdx])
        return;

    // More than the tempo event means something was recorded.
    if (recSeq.getNumEvents() > 1)
    {
        // takeSeq receives the take; recSeq holds the old take until the next reset clears it.
        recSeq.swapWith (takeSeq);
        recData.recording[recIdx] = false;

        if (recIdx == 0)
            recData.recChanged = true;

        recData.takeReady[recIdx] = true;
    }
    else
    {
        recData.takeReady[recIdx] = false;
    }

    recData.recArmed[recIdx] = false;
    armedInEngine = false;
}

bool OvKEVA_MidiRecEngine::acceptsChannel (const juce::MidiMessage& message) const noexcept
{
    return recIdx == 0 || message.getChannel() == recIdx;
}

void OvKEVA_MidiRecEngine::syncToHost (double position)
{
    const auto f = position - std::floor (position);
    const auto perBeat = samplesPerBeat (1.0);
    // Keeps the counter's whole beats and takes the host's fraction. Example: 24000 samples per
    // beat, counter 50000 and fraction 0.25 give 54000.
    samplePos = (juce::int32) std::nearbyint ((std::floor (samplePos / perBeat) + f) * perBeat);
}

void OvKEVA_MidiRecEngine::processBlock (juce::MidiBuffer& midi, int firstSample, bool, int,
                                         int sampleOffset, double position, int numSamples)
{
    if (! recordingActive)
    {
        setRecArmOffIfNecessary();
        return;
    }

    if (numSamples < 1 || firstSample >= numSamples)
        return;

    const auto first = juce::jmax (0, firstSample);

    const auto f = position - std::floor (position);

    // Resyncs only mid-beat, where rounding cannot move the host's fraction into another beat.
    if (f > 0.1 && f < 0.9)
        syncToHost (position);

    for (const auto metadata : midi)
    {
        auto message = metadata.getMessage();
        // Subtracting first puts the first played sample at the counter's current position.
        const auto tick = (double) (samplePos - first + sampleOffset + metadata.samplePosition) * ticksPerSample;

        // Events after the limit in this block are dropped with the rest of the take.
        if (tick >= endLimit)
        {
            closeHangingNotes();
            recordingActive = false;
            break;
        }

        // Late note-ons are dropped, but note-offs are still recorded so notes can end.
        if (message.isNoteOn() && tick >= noteLimit)
            continue;

        if (acceptsChannel (message))
        {
            message.setTimeStamp (tick);
            recSeq.addEvent (message);
        }
    }

    // The counter advances only by the samples that played.
    samplePos += juce::jmax (numSamples - first, 0);
}

void OvKEVA_MidiRecEngine::closeHangingNotes()
{
    // Every note-on of the take that no note-off follows gets one, however
    // many other notes ended after it.
    recSeq.updateMatchedPairs();
    // Note-offs go 10 ticks before the floored limit, or 0.05 ticks after their note-on if that is
    // later.
    const auto endTime = std::floor (endLimit) - 10.0;
    // Counted before the loop, so the added note-offs are not scanned.
    const auto numRecorded = recSeq.getNumEvents();

    for (int i = 0; i < numRecorded; ++i)
    {
        const auto& message = recSeq.getEventPointer (i)->message;

        if (message.isNoteOn() && recSeq.getIndexOfMatchingKeyUp (i) < 0)
        {
            const auto off = juce::MidiMessage::noteOff (message.getChannel(), message.getNoteNumber());

            if (acceptsChannel (off))
                recSeq.addEvent (off, juce::jmax (endTime, message.getTimeStamp() + 0.05));
        }
    }

    recSeq.updateMatchedPairs();
}
