#pragma once

#include <utility>
#include <vector>
#include <juce_audio_basics/juce_audio_basics.h>

#include "model/KeymapData.h"
#include "model/KevaEuclidModeData.h"
#include "model/KevaGlobalData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"

// The key-map remote control: incoming notes, looked up in the key map,
// switch snapshots and toggle mute and solo directly in the data models on
// the audio thread. Every change of a value that a host parameter mirrors is
// reported as (parameter index, new value), so that the processor can set the
// parameter and the editor follows.
//
// Grid codes: 1..80 act on track (x - 1)/10 with action (x - 1) mod 10 (0..7
// snapshot A..H, 8 mute, 9 solo); 81..88 set every track to snapshot x - 81;
// 89..152 set chainer (x - 89)/8 to snapshot (x - 89) mod 8. Euclid codes
// 153..168 toggle the mute (even) or solo (odd) of Euclid track (x - 153)/2.
class OvKEVA_KeyMapProc
{
public:
    static constexpr int numKeys = KeymapData::numKeys;
    static constexpr int numTracks = KevaGridModeData::numTracks;

    // Groups of eight in paramIdx.
    enum ReportGroup { trackSnap = 0, trackMute = 8, trackSolo = 16, chainerSnap = 24,
                       euclidMute = 32, euclidSolo = 40, numReports = 48 };

    using Reports = std::vector<std::pair<int, float>>;

    OvKEVA_KeyMapProc (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers,
                       KevaEuclidModeData& euclid, KeymapData& keymap);

    // The grid key map: acts on every note of the block in order.
    void processBlock (juce::MidiBuffer& noteOns, Reports& reports, int numSamples);

    // The Euclid key map.
    void processBlock2 (juce::MidiBuffer& noteOns, Reports& reports, int numSamples);

    // The parameter index reported for entry i (see ReportGroup), or -1 where
    // no host parameter mirrors the value (nothing is reported then).
    int getParamIndex (int entry) const noexcept   { return juce::isPositiveAndBelow (entry, (int) numReports) ? paramIdx[entry] : -1; }

private:
    void gridAction (int code, Reports& reports);
    void euclidAction (int code, Reports& reports);
    void setTrackSnapshot (int track, int snapshot, Reports& reports);
    void report (int entry, float value, Reports& reports) const;

    int gridKeyTable[numKeys] {};
    int euclidKeyTable[numKeys] {};
    const int trkCodeRange[2] { 1, 89 };
    const int chnerCodeRange[2] { 89, 153 };
    const int euclidCodeRange[2] { 153, 169 };
    KevaGlobalData& globalData;
    KevaGridModeData& gridData;
    KevaGridModeChainerData& chainerData;
    KevaEuclidModeData& euclidData;
    KeymapData& keymapData;
    int paramIdx[numReports];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_KeyMapProc)
};
