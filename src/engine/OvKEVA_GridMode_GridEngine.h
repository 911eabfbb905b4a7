#pragma once

#include <array>
#include <vector>

#include "engine/OvKEVA_GridMode_BlkEngine.h"
#include "engine/OvKEVA_GridMode_ChainerUnitEngine.h"
#include "engine/OvKEVA_NoteHandler.h"
#include "engine/OvKEVA_PlayStatePublisher.h"
#include "model/MidiRecData.h"

// Turns one grid track into MIDI. It follows the master chainer of the
// track's snapshot: at every chain-step change it restarts the block that the
// chain step names, runs that block's engine and, for every step that
// begins, decides whether it fires (on/off, probability, mute, solo, track
// power, trigger gate, global mute). A firing step cuts the pending notes it
// collides with, writes its note-on to the main and the per-track output,
// adds a pending note-off and queues the further notes of a roll.
//
// Every step and every roll repeat sounds at its own sample, however the host
// cuts its blocks.
class OvKEVA_GridMode_GridTrkEngine
{
public:
    static constexpr int numBlocks = KevaGridModeData::numBlocks;
    static constexpr int numChainers = KevaGridModeChainerData::numChainers;
    static constexpr int maxRoll = 8;

    struct RollRepeat
    {
        juce::int32 gateSamples = 0;
        float velocity = 0.0f;
        juce::int32 noteNumber = 0;
        juce::int32 delay = 0;  // samples after the note before it
    };

    OvKEVA_GridMode_GridTrkEngine (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers,
                                   MidiRecData& recData, OvKEVA_PlayStatePublisher& publisher, int trackIndex);
    ~OvKEVA_GridMode_GridTrkEngine();

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset();

    // One host block of n samples. chainChanges and chainSpeed are what the
    // chainers published for this block; the notes go to `notes`. Where the
    // transport starts anew (cutSample, -1 for nowhere), the block that
    // played stops: nothing plays until the chain's first change after it.
    void processBlock (NoteHandler& notes, const std::array<OvKEVA_ChainChanges, numChainers>& chainChanges,
                       const std::array<int, numChainers>& chainSpeed, int cutSample, bool globalMute, int n);

    void setRandomSeed (juce::int64 seed);

    int getCurrentBlock() const noexcept                          { return curBlk; }
    OvKEVA_GridMode_BlkEngine& getBlkEngine (int block) noexcept  { return *blkEngines.getUnchecked (juce::jlimit (0, numBlocks - 1, block)); }
    const std::vector<RollRepeat>& getRollQueue() const noexcept  { return rollQueue; }

private:
    // What the chain step in force asks of this track.
    struct ChainTarget
    {
        int snapshot = 0;   // the snapshot that plays
        bool shown = true;  // it is the track's own snapshot, whose LEDs the editor shows
        int block = -1;     // the block the chain step names; above 7 for none
    };

    struct BlockContext
    {
        NoteHandler& notes;
        bool globalMute;
        int n;
    };

    ChainTarget targetOf (const KevaGridModeChainerData::ChnerSnapData& chain, int chainStep, int baseSnap) const noexcept;
    void startChainStep (const ChainTarget& target, double elapsedSamples);
    void stopBlock();
    void runSegment (int start, int end, const ChainTarget& target, int speed, BlockContext& ctx);
    void playStep (int position, int step, double samplesPerStep, const ChainTarget& target, BlockContext& ctx);
    void serveRolls (int before, BlockContext& ctx);
    int writeNote (int position, int noteNumber, float velocity, int length, BlockContext& ctx);

    juce::dsp::ProcessSpec spec { 44100.0, 0, 1 };
    const int trkIdx;
    KevaGlobalData& globalData;
    KevaGridModeData& gridData;
    KevaGridModeChainerData& chainerData;
    OvKEVA_PlayStatePublisher& playState;
    int curBlk = -1;
    juce::OwnedArray<OvKEVA_GridMode_BlkEngine> blkEngines;
    juce::Random random;
    static constexpr float rollFactor[maxRoll - 1] { 0.5f, 0.3333f, 0.25f, 0.2f, 0.16666f, 0.1428f, 0.125f };
    std::vector<RollRepeat> rollQueue;
    int rollDue = 0;  // samples from the current block's start until the first repeat
    OvKEVA_GridMode_BlkEngine::Result stepResult;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_GridTrkEngine)
};
