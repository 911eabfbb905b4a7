#pragma once

#include "model/OvDataModelBase.h"
#include "model/OvKeyTable.h"
#include "model/OvTreeValues.h"

// The eight chainers of grid mode. Each has eight snapshots (A to H) holding
// direction, length, speed and a chain of 128 steps (block and snapshot choice).
// The snapshot records are plain data and may be copied whole.
class KevaGridModeChainerData : public OvDataModelBase
{
public:
    static constexpr int numChainers = 8;
    static constexpr int numSnapshots = 8;
    static constexpr int numChainSteps = 128;
    static constexpr int idsPerChainer = 4 + 2 * numChainSteps; // 260
    static constexpr int numIds = numChainers * idsPerChainer;  // 2080
    static constexpr int numSnapshotKeys = 3 + 2 * numChainSteps; // 259

    // Ranges every stored index is kept within (saved states are outside input).
    static constexpr int maxDir = ovkeva::treevalue::maxChainDir;
    static constexpr int maxSpeed = ovkeva::treevalue::maxChainSpeed;
    static constexpr int maxSize = ovkeva::treevalue::maxChainSize;
    static constexpr int maxSnapshot = ovkeva::treevalue::maxIndex;
    static constexpr int emptyBlockRow = ovkeva::treevalue::emptyBlockRow;   // the editor's "X" row: no block
    static constexpr int maxSnapChoice = ovkeva::treevalue::maxSnapChoice;   // 0 keeps the track's snapshot, 1..8 = A..H

    struct ChnerSnapData
    {
        ChnerSnapData() noexcept
        {
            for (int k = 0; k < numChainSteps; ++k)
                sbk[k] = k % 4;
        }

        juce::int32 dir = 0;
        juce::int32 size = 2;
        juce::int32 spd = 2;
        juce::int32 sbk[numChainSteps];
        juce::int32 ssp[numChainSteps] {};
    };

    struct ChnerData
    {
        OvAtomicField<juce::int32> curSnap { 0 };
        ChnerSnapData snap[numSnapshots];
        juce::Value playingChainStep;
        OvAtomicField<bool> spdChanged { false };
    };

    KevaGridModeChainerData() = default;
    ~KevaGridModeChainerData() override = default;

    void createParamMap() override;
    void setParamValAt (int position, float value) override;

    // Stores a value written into snapshot node `snapshot` (0..7) of the
    // chainer part of the main tree: it lands in that snapshot, whatever the
    // chainer's current snapshot is.
    void setParamValInSnapshot (int position, int snapshot, float value);

    // Writes every snapshot record as int attributes into the chainer part
    // ("cte") of the XML form of the main tree; missing elements are skipped.
    void getSnapshotStates (juce::XmlElement& mainTreeXml) const;

    // Reloads every snapshot record from the main tree's "cte" part; a missing
    // node or property yields the defaults. A node whose values `known` gives
    // (every key, in key order) loads them instead of its properties.
    void setSnapshotStatesFromValueTree (juce::ValueTree mainTree, const KnownSnapshotValues& known = {});

    // The stored form of a chain step's block choice: 0..7, or the empty row.
    static int blockChoice (int value) noexcept     { return ovkeva::treevalue::blockChoice (value); }

    // The value a tree property with the ID of list position `position`
    // stands for, read as a snapshot load reads it (nullptr: missing).
    float treeValueAt (int position, const juce::var* property) const;

    // The keys of a snapshot node of chainer n (1..8), in the order the node
    // holds them: direction, speed, size, then per chain step its block and
    // snapshot choice. A key's place is its code.
    static const OvKeyTable& snapshotKeys (int chainer);

    // The key code (in snapshotKeys) of what the ID at `position` stores in
    // its chainer's current snapshot when the ID is a parameter there
    // (direction, speed, size); -1 for any other ID.
    static int snapshotCodeOfParameter (int position) noexcept;

    // The value of key `code` of a snapshot record (chainer and snapshot 0..7).
    int snapshotValue (int chainer, int snapshot, int code) const;

    ChnerData chner[numChainers];

private:
    void store (int position, int snapshot, float value);

    template <typename ValueOf>
    void loadSnapshot (int chainer, int snapshot, ValueOf&& valueOf);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KevaGridModeChainerData)
};
