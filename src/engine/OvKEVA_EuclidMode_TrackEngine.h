#pragma once

#include <array>
#include <vector>

#include "dsp/include_ov_dsp.h"
#include "dsp/MasterClockForEuclidMaster.h"
#include "dsp/Scurve.h"
#include "engine/DispNoteHandler.h"
#include "engine/OvKEVA_NoteHandler.h"
#include "model/KevaEuclidModeData.h"

class KevaGlobalData;
class ScaleData;

// Plays one Euclid track. Per host block it derives the track's step clock (a
// ramp 0..1 holding 16 steps per cycle) from the master ramp or from a ramp of
// its own, applies swing and humanize, detects a new step, counts it, keeps
// its Euclidean trigger pattern up to date, picks the pattern position by the
// track's direction and, on a trigger, writes the step's notes.
class OvKEVA_EuclidMode_TrackEngine
{
public:
    static constexpr int maxSteps = KevaEuclidModeData::numSteps;
    static constexpr int maxStepNotes = 8;
    static constexpr int numSpeedRanges = 3;
    static constexpr int numSpeedValues = 129;
    static constexpr int numModSources = 12;

    using ModBlock = juce::dsp::AudioBlock<float>;
    using NoteArray = std::array<int, 12>;

    // What the Euclid-mode engine hands every track for one stretch of a host
    // block (shorter than any step, so that at most one step begins in it).
    struct BlockArgs
    {
        juce::MidiBuffer& in;
        juce::MidiBuffer& out;
        juce::MidiBuffer& perTrackOut;
        NoteHandler& noteHandler;
        std::vector<int>& displayPattern;
        juce::dsp::AudioBlock<double>& masterRamp;
        ModBlock& modBlock;
        const NoteArray& keyList;
        const NoteArray& customMap;
        double clockInc;
        double ppq;
        int masterStep;
        bool startFlag;
        bool resetNow;
        float globalVelo;
        float globalGate;
        int octaveOffset;
        int transpose;
        float swing;
        float humanize;
        bool& patternsChanged;
        double stepLength;
        bool loopWrap;
        int restartPos;
        bool restart;
        bool muteAll;
        int numSamples;
        int sampleOffset = 0;   // where the stretch starts in the host block
    };

    OvKEVA_EuclidMode_TrackEngine (KevaGlobalData& global, KevaEuclidModeData& euclid, ScaleData& scale, int track);
    ~OvKEVA_EuclidMode_TrackEngine() = default;

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset();
    void resetCounter() noexcept                         { stepCounter = 0; }

    // Seeds the track's random generators (tests); reset reseeds from them.
    void setRandomSeed (juce::int64 seed) noexcept       { seedSource.setSeed (seed); rng.setSeed (seed); }

    void processBlock (const BlockArgs& args);

    void bpmChanged() noexcept                           { tempoChanged = true; syncClock.bpmChanged(); }

    // The shortest step the track's clock can take now, in samples, for a
    // master step of masterStepLength samples.
    double shortestStep (double masterStepLength) const noexcept;
    void setResyncPending() noexcept                     { resyncPending = true; }

    void setStepTrees (juce::ValueTree pitch, juce::ValueTree velocity, juce::ValueTree gate, juce::ValueTree probability);
    const juce::ValueTree& getPitchTree() const noexcept { return pitchTree; }
    const juce::ValueTree& getProbTree() const noexcept  { return probTree; }

    // Pattern generation.
    void updateTrkTrigPattern (int steps, int pulses);
    void computeBitmap (std::vector<int>& bitmap, int steps, int pulses);
    void generateRnd2TrigList (int count);
    const std::vector<int>& getTrigPattern() const noexcept    { return trigPattern; }
    const std::vector<int>& getRnd2TrigList() const noexcept   { return rnd2TrigList; }

    // Modulation of the track's values by the twelve sources of the block.
    void processSpdParamMod (ModBlock& sources, int& speed, int track, int sample, int n) const noexcept;
    void processStepsPulseMod (ModBlock& sources, float& steps, float& pulses, float& rotation,
                               int track, int sample, int n) const noexcept;
    void processStepsParamMod (ModBlock& sources, float& pitch, float& pitchShift, float range,
                               float& velocity, bool& velocityFromGlobal, float& gate, bool& gateFromGlobal,
                               float& probability, int track, int sample, int n) const noexcept;
    bool isStepPulseModActive (int track) const noexcept;

    // Note generation helpers.
    void prepareTrigChordList (int base, bool fromStep, int pos) noexcept;
    const int* getChordNotes() const noexcept                  { return chordNotes; }
    static void processScaleType1 (int& note, int transpose, const NoteArray& keyList, int order) noexcept;
    static void processScaleType2 (int& note, int transpose, const NoteArray& customMap, int order) noexcept;
    void processHumanizeVelGate (float& velocity, float& gate, float h) noexcept;

    // State, for the Euclid-mode engine and tests.
    double getSpeedFactor (int range, int speed) const noexcept;
    int getStepCounter() const noexcept                    { return stepCounter; }
    int getLastStep() const noexcept                       { return lastStep; }
    const std::vector<juce::String>& getNoteNames() const noexcept { return noteNames; }
    const juce::dsp::AudioBlock<double>& getRampBlock() const noexcept { return ownRamp; }

private:
    using TrackData = KevaEuclidModeData::EuclidTrkData;

    // Step detection of one block, with the humanize offset o.
    static int stepOf (double x, double o) noexcept;

    // A new step of a track that is on (or whose patterns must be refreshed):
    // restart, resync, pattern, position and notes. The caller counts the step.
    void playNewStep (const BlockArgs& args, TrackData& trk, int n, int step, double humanizeOffset,
                      bool ownClock, double samplesPerStep, bool humanizeActive);

    int pickPosition (int pos, int count, int direction);
    int takeRnd2Position (int count);

    void generateNotes (const BlockArgs& args, TrackData& trk, int n, int pos, int onset, double samplesPerStep,
                        bool humanizeActive);
    int collectStepNotes (const BlockArgs& args, TrackData& trk, int pos, float pitch, float pitchShift,
                          std::array<int, maxStepNotes>& notes);
    void applyScale (const BlockArgs& args, std::array<int, maxStepNotes>& notes, int count) const noexcept;
    void writeNote (const BlockArgs& args, int n, int note, float velocity, int onset, int length, bool singleNote);
    void publishNoteNames();

    void buildString (int level, std::vector<int>& bitmap);
    void fillSpeedTables() noexcept;

    TrackData& record() const noexcept                     { return euclidData.trk[trkIdx]; }

    juce::dsp::ProcessSpec spec { 44100.0, 512, 2 };
    const int trkIdx;
    double lastRampEnd = 0;
    bool wrapped = false;
    KevaGlobalData& globalData;
    KevaEuclidModeData& euclidData;
    int stepCounter = 0;
    int lastStep = -1;
    juce::SharedResourcePointer<Scurve> curves;
    juce::SharedResourcePointer<DispNoteHandler> noteNameTable;
    double ownPhase = 0;
    bool tempoChanged = false;
    juce::HeapBlock<char> ownRampData;
    juce::dsp::AudioBlock<double> ownRamp;
    std::vector<int> trigPattern, patternScratch, playedPattern;
    bool onOffCache = false;
    bool resyncPending = false;
    bool restartPending = false;
    bool clockResync = true;
    double humanizeDraw = -1.0;   // the random part of the next step's humanize, -1 until drawn
    juce::Random rng, seedSource;
    std::vector<juce::String> noteNames;
    ScaleData& scaleData;
    double speedTables[numSpeedRanges][numSpeedValues] {};
    MasterClockForEuclidMaster<double> syncClock;
    ov::ovdsp::OvSwinger<double> swinger;
    juce::dsp::LookupTableTransform<double> swingDepthTable;
    const juce::Range<double> swingRange { 0.51, 1.49 };
    int chordNotes[KevaEuclidModeData::numChordNotes] { -1, -1, -1, -1, -1 };
    juce::ValueTree pitchTree, veloTree, gateTree, probTree;
    std::vector<int> rnd2TrigList;
    int lastRnd2Pos = -1;

    // Work sequences of the Bjorklund expansion (the level never reaches the step count).
    std::array<int, maxSteps + 1> counts {}, remainders {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_EuclidMode_TrackEngine)
};
