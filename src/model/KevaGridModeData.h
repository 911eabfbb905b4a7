#pragma once

#include "model/OvDataModelBase.h"
#include "model/OvKeyTable.h"
#include "model/OvTreeValues.h"

// The grid-mode pattern: eight tracks, each with eight snapshots (A to H) of
// eight blocks of eight steps. Block and step IDs write the track's current
// snapshot. The snapshot and block records are plain data and may be copied
// whole (snapshot copy and paste).
class KevaGridModeData : public OvDataModelBase
{
public:
    static constexpr int numTracks = 8;
    static constexpr int numSnapshots = 8;
    static constexpr int numBlocks = 8;
    static constexpr int numSteps = 8;
    static constexpr int idsPerBlock = 58;
    static constexpr int trackHeaderIds = 10;
    static constexpr int idsPerTrack = trackHeaderIds + numBlocks * idsPerBlock; // 474
    static constexpr int numIds = numTracks * idsPerTrack;                       // 3792
    static constexpr int numStepValues = 7;
    static constexpr int snapshotKeysPerBlock = 2 + numSteps * numStepValues;
    static constexpr int numSnapshotKeys = 1 + numBlocks * snapshotKeysPerBlock;  // 465

    // Ranges every stored index is kept within (saved states are outside
    // input); step values are kept within their kind's range as well.
    static constexpr int maxDir = ovkeva::treevalue::maxBlockDir;
    static constexpr int maxSize = ovkeva::treevalue::maxBlockSize;
    static constexpr int maxRoll = ovkeva::treevalue::maxRoll;
    static constexpr int maxIndex = ovkeva::treevalue::maxIndex;

    struct GridBlkData
    {
        juce::int32 dir = 0;
        juce::int32 size = 3;
        bool stepOnOff[numSteps] {};
        float velo[numSteps] { 100, 100, 100, 100, 100, 100, 100, 100 };
        float gate[numSteps] { 50, 50, 50, 50, 50, 50, 50, 50 };
        float pitch[numSteps] {};
        float prob[numSteps] { 100, 100, 100, 100, 100, 100, 100, 100 };
        float shift[numSteps] {};
        juce::int32 roll[numSteps] { 1, 1, 1, 1, 1, 1, 1, 1 };
    };

    struct GridSnapData
    {
        juce::int32 masterChainer = 0;
        GridBlkData blk[numBlocks];
    };

    struct GridTrkData
    {
        OvAtomicField<juce::int32> curSnap { 0 };
        OvAtomicField<bool> snapLink { false };
        OvAtomicField<juce::int32> note { 0 };
        OvAtomicField<bool> trkOnOff { true };
        GridSnapData snap[numSnapshots];
        juce::Value playingStep[numBlocks];
    };

    KevaGridModeData();
    ~KevaGridModeData() override = default;

    void createParamMap() override;
    void setParamValAt (int position, float value) override;

    // Stores a value written into snapshot node `snapshot` (0..7) of the main
    // tree: block and step values and the master chainer land in that
    // snapshot, whatever the track's current snapshot is.
    void setParamValInSnapshot (int position, int snapshot, float value);

    // The value a tree property with the ID of list position `position`
    // stands for, read as a snapshot load reads it (nullptr: missing).
    float treeValueAt (int position, const juce::var* property) const;

    // Writes every snapshot record as typed attributes into the XML form of the
    // main tree (root "maintree"); missing track or snapshot elements are skipped.
    void getSnapshotStates (juce::XmlElement& mainTreeXml) const;
    // The same into a tree with the main tree's layout.
    void getSnapshotStates (juce::ValueTree mainTree) const;

    // Reloads every snapshot record from the main tree. A missing track or
    // snapshot node leaves its records as they are; a missing property takes
    // its default. A node whose values `known` gives (every key, in key
    // order) loads them instead of its properties.
    void setSnapshotStatesFromValueTree (juce::ValueTree mainTree, const KnownSnapshotValues& known = {});

    // The keys of a snapshot node of track t (1..8), in the order the node
    // holds them: the master chainer, then per block its direction and size
    // and per step the seven step values. A key's place is its code.
    static const OvKeyTable& snapshotKeys (int track);

    // The key code (in snapshotKeys) of what the ID at `position` stores in
    // its track's current snapshot when the ID is a parameter there (the
    // master chainer, a block's direction or size); -1 for any other ID.
    static int snapshotCodeOfParameter (int position) noexcept;

    // The value of key `code` of a snapshot record (track and snapshot 0..7):
    // the master chainer, direction, size and roll as integers, on/off as 0
    // or 1, the other step values as decimals.
    struct SnapshotValue { bool isDecimal; int integer; double decimal; };
    SnapshotValue snapshotValue (int track, int snapshot, int code) const;

    GridTrkData trk[numTracks];

private:
    void store (int position, int snapshot, float value);

    template <typename ValueOf>
    void loadSnapshot (int track, int snapshot, ValueOf&& valueOf);
    void storeTrackValue (GridTrkData& track, int q, int snapshot, float value);
    void storeBlockValue (GridBlkData& block, int m, float value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KevaGridModeData)
};
