#pragma once

#include <array>

#include "engine/OvKEVA_GridMode_ChainerEngine.h"
#include "engine/OvKEVA_GridMode_GridEngine.h"
#include "engine/OvKEVA_KeyMapProc.h"

// Grid mode for one host block: the key map acts on the incoming notes, the
// eight chainers advance, then the eight track engines play in track order
// (a track sees the pending notes that lower tracks added in the same block).
class OvKEVA_GridMode_MainEngine
{
public:
    static constexpr int numTracks = KevaGridModeData::numTracks;
    static constexpr int numChainers = KevaGridModeChainerData::numChainers;
    using ChainArray = OvKEVA_GridMode_ChainerMainEngine::ChainArray;

    OvKEVA_GridMode_MainEngine (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers,
                                MidiRecData& recData, OvKEVA_PlayStatePublisher& publisher);
    ~OvKEVA_GridMode_MainEngine();

    void prepare (const juce::dsp::ProcessSpec& newSpec);

    // Forgets where the chains are (transport restart, host loop wrap); the
    // tracks keep their blocks and the speeds stay.
    void reset();

    // One playing host block: the key map acts on the incoming note-ons, the
    // chainers find their positions on the block's time line, the tracks
    // start their notes in `notes`.
    void processBlock (juce::MidiBuffer& noteOns, NoteHandler& notes, OvKEVA_KeyMapProc& keyMap,
                       OvKEVA_KeyMapProc::Reports& reports, const OvKEVA_BlockTime& time, bool globalMute);

    void setRandomSeed (juce::int64 seed);

    OvKEVA_GridMode_ChainerMainEngine& getChainerMain() noexcept          { return chnerMain; }
    OvKEVA_GridMode_GridTrkEngine& getTrackEngine (int track) noexcept    { return *trkEngines.getUnchecked (juce::jlimit (0, numTracks - 1, track)); }

    const ChainArray& getChainStep() const noexcept     { return chainStep; }
    const ChainArray& getChainOffset() const noexcept   { return chainOffset; }
    const ChainArray& getChainSpeed() const noexcept    { return chainSpeed; }
    const std::array<OvKEVA_ChainChanges, numChainers>& getChainChanges() const noexcept { return chainChanges; }

private:
    juce::SharedResourcePointer<Scurve> curves;
    OvKEVA_GridMode_ChainerMainEngine chnerMain;
    juce::OwnedArray<OvKEVA_GridMode_GridTrkEngine> trkEngines;
    KevaGridModeData& gridData;
    KevaGlobalData& globalData;
    OvKEVA_PlayStatePublisher& playState;
    ChainArray chainOffset;
    ChainArray chainStep;
    ChainArray chainSpeed;
    std::array<OvKEVA_ChainChanges, numChainers> chainChanges;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_MainEngine)
};
