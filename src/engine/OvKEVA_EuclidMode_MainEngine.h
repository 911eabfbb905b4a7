#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "dsp/MasterClockForEuclidMaster.h"
#include "dsp/Scurve.h"
#include "engine/OvKEVA_EuclidMode_TrackEngine.h"
#include "engine/OvKEVA_KeyMapProc.h"
#include "engine/OvKEVA_LfoSahEngine.h"
#include "engine/OvKEVA_NoteHandler.h"
#include "model/KevaEuclidModeData.h"

class KevaGlobalData;
class LfoData;
class MacroData;
class ScaleData;

// The Euclid mode: eight Euclidean-rhythm tracks on a shared master clock,
// modulated by twelve sources (four LFO / sample-and-hold sources, four macro
// knobs, four macro buttons). Per host block it lets the key map act, renders
// the sources, modulates the global values, runs the master clock, counts the
// master steps (with the global reset) and runs the eight track engines.
// The main engine runs it instead of the grid-mode engine when the global
// mode value is 1.
class OvKEVA_EuclidMode_MainEngine
{
public:
    static constexpr int numTracks = KevaEuclidModeData::numTracks;
    static constexpr int numLfoSources = 4;
    static constexpr int numModChannels = 12;
    static constexpr int firstKnobChannel = 4;
    static constexpr int firstButtonChannel = 8;

    using Reports = std::vector<std::pair<int, float>>;

    OvKEVA_EuclidMode_MainEngine (KevaGlobalData& global, KevaEuclidModeData& euclid, LfoData& lfo,
                                  MacroData& macro, ScaleData& scale);
    ~OvKEVA_EuclidMode_MainEngine();

    // Allocates: runs before the first block and whenever the main engine prepares.
    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset();
    void bpmChanged() noexcept;
    void counterReset() noexcept;

    void processSwgHumMod (juce::dsp::AudioBlock<float>& mod, float& swing, float& humanize,
                           int sampleIndex, int numSamples) const noexcept;
    void processVelGateTpMod (juce::dsp::AudioBlock<float>& mod, float& velo, float& gate, float& transpose,
                              int sampleIndex, int numSamples) const noexcept;
    void processResetMod (juce::dsp::AudioBlock<float>& mod, int& reset, int sampleIndex, int numSamples) const noexcept;

    // One host block; the song plays from firstSample on (after a count-in).
    // Every step that falls in the block is played, at its sample.
    void processBlock (juce::MidiBuffer& in, juce::MidiBuffer& out, juce::MidiBuffer& perTrackOut,
                       NoteHandler& noteHandler, OvKEVA_KeyMapProc& keyMap, Reports& paramChanges,
                       double ppq, bool startFlag, int restartPos, bool loopWrap, bool globalMute, int numSamples,
                       int firstSample = 0);

    // Binds the rows "pcte", "vte", "gte" and "pte" of each track node
    // "tk<t>st" of the step-mode subtree "smt" to the track engines; a track
    // without its node keeps the trees it had. Message thread.
    void setStepModeTree (juce::ValueTree tree);

    // Seeds every random generator of the mode (tests).
    void setRandomSeed (juce::int64 seed);

    int getStepCounter() const noexcept                               { return stepCounter; }
    int getLastStep() const noexcept                                  { return lastStep; }
    bool getRestartFlag() const noexcept                              { return restartFlag; }
    bool isPatternPublicationPending() const noexcept                 { return patternsPending; }
    OvKEVA_EuclidMode_TrackEngine& getTrackEngine (int t) noexcept    { return *trkEngines[(size_t) juce::jlimit (0, numTracks - 1, t)]; }
    OvKEVA_LfoSahEngine& getLfoEngine (int k) noexcept                { return *lfoEngines[(size_t) juce::jlimit (0, numLfoSources - 1, k)]; }
    const juce::dsp::AudioBlock<float>& getModBlock() const noexcept   { return modBlock; }
    const juce::dsp::AudioBlock<double>& getClockBlock() const noexcept { return clockBlock; }
    MasterClockForEuclidMaster<double>& getMasterClock() noexcept     { return masterClock; }
    const std::array<int, 12>& getKeyListCopy() const noexcept        { return keyListCopy; }
    const std::array<int, 12>& getCustomMapCopy() const noexcept      { return customMapCopy; }

private:
    void fillMacroChannels (int n) noexcept;
    void copyScaleTables() noexcept;
    void publishPatterns();

    juce::SharedResourcePointer<Scurve> curves;
    KevaGlobalData& globalData;
    KevaEuclidModeData& euclidData;
    MacroData& macroData;
    ScaleData& scaleData;
    std::array<std::unique_ptr<OvKEVA_EuclidMode_TrackEngine>, numTracks> trkEngines;
    std::array<std::unique_ptr<OvKEVA_LfoSahEngine>, numLfoSources> lfoEngines;
    double sampleRate = 44100.0;
    int lastStep = -1;
    int stepCounter = 0;
    bool restartFlag = false;
    bool resyncPending = false;
    juce::HeapBlock<char> clockData, modData;
    juce::dsp::AudioBlock<double> clockBlock;
    juce::dsp::AudioBlock<float> modBlock;
    std::array<std::vector<int>, numTracks> displayPatterns;
    MasterClockForEuclidMaster<double> masterClock;
    std::array<int, 12> keyListCopy { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    std::array<int, 12> customMapCopy { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };

    // Patterns that changed but could not be handed to the model yet, because
    // a reader held its lock; they go out with a later block.
    bool patternsPending = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_EuclidMode_MainEngine)
};
