#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include "model/MidiRecData.h"

// Records generated MIDI into a take (960 ticks per quarter note, limited to a
// number of bars). Recorder 0 records the main output, recorder k (1..8) the
// events of channel k of the per-track output. A recorder records only when
// it is armed in the MIDI-recording data at a transport restart.
class OvKEVA_MidiRecEngine
{
public:
    static constexpr double ticksPerQuarter = 960.0;

    OvKEVA_MidiRecEngine (MidiRecData& data, int recorderIndex);

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void setBpm (double newBpm);
    void calcTicksPerSamples();

    // Transport restart: takes the arming of the data; always raises the
    // recording flag.
    void reset();

    // Ends an armed take: publishes it when it holds events, then disarms.
    void setRecArmOffIfNecessary();

    // Records the events of one playing block; the song starts at firstSample
    // (after a count-in), the samples before it do not count.
    void processBlock (juce::MidiBuffer& midi, int firstSample, bool, int,
                       int sampleOffset, double position, int numSamples);

    // Re-aligns the recorded sample count to the host position.
    void syncToHost (double position);

    bool isArmedInEngine() const noexcept                        { return armedInEngine; }
    bool isRecordingActive() const noexcept                      { return recordingActive; }
    double getNoteLimit() const noexcept                         { return noteLimit; }
    double getEndLimit() const noexcept                          { return endLimit; }
    double getTicksPerSample() const noexcept                    { return ticksPerSample; }
    const juce::MidiMessageSequence& getRecording() const noexcept { return recSeq; }
    const juce::MidiMessageSequence& getTake() const noexcept    { return takeSeq; }

private:
    double samplesPerBeat (double minimumBpm) const noexcept;
    void closeHangingNotes();
    bool acceptsChannel (const juce::MidiMessage& message) const noexcept;

    juce::dsp::ProcessSpec spec { 1000.0, 0, 0 };
    double bpm = 10.0;
    const int recIdx;
    bool armedInEngine = false;
    bool recordingActive = false;
    juce::MidiMessageSequence recSeq;
    juce::MidiMessageSequence takeSeq;
    juce::int32 samplePos = 0;
    double ticksPerSample = 0.0;
    const double ticksPerBar = 4.0 * ticksPerQuarter;
    double noteLimit = 0.0;
    double endLimit = 0.0;
    MidiRecData& recData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_MidiRecEngine)
};
