/*
 * Keeps the grid-mode pattern for eight tracks and routes values into it under two separate
 * numberings. Parameter IDs, 474 per track from createParamMap, are decoded by store into a track
 * header field or a block field of one snapshot. Snapshot tree keys, 465 per track from
 * snapshotKeys, are codes that placeOf decodes; snapshotValue and getSnapshotStates read records
 * out by code, and loadSnapshot writes them back. Within a block the IDs run kind by kind while
 * the keys run step by step, so only the master chainer, direction and size map directly between
 * them, through snapshotCodeOfParameter.
 */
#include "model/KevaGridModeData.h"
#include "model/OvKeva_TreeKeys.h"

#include <array>

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;
namespace tv = ovkeva::treevalue;

namespace
{
    using StepValue = tk::StepValue;

    // Positions inside a track's group of 474 IDs.
    enum TrackHeader
    {
        // The order must match the header IDs createParamMap adds per track; storeTrackValue and
        // snapshotCodeOfParameter decode q by these positions.
        dummyChannelPos, notePos, snapPos, masterChainerPos,
        muteDummyPos, soloDummyPos, dummy1Pos, dummy2Pos,
        snapLinkPos, trackOnOffPos
    };

    // Where a snapshot key's code points: the master chainer (block -1), a
    // block's direction or size, or a step value.
    struct KeyPlace
    {
        int block, step;         // 0-based; block -1 for the master chainer, step -1 for direction and size
        int part;                // direction 0, size 1; or the step value (StepValue)
    };

    // Code 0 is the master chainer; each block then takes 58 codes: direction, size, then seven
    // values per step. Code 70 gives c = 69, block 1, m = 11, so step (11 - 2) / 7 = 1 and part 9
    // % 7 = 2; code 60 gives block 1, m = 1, its size.
    KeyPlace placeOf (int code) noexcept
    {
        if (code == 0)
            return { -1, -1, 0 };

        const int c = code - 1;
        const int block = c / KevaGridModeData::snapshotKeysPerBlock;
        const int m = c % KevaGridModeData::snapshotKeysPerBlock;

        if (m < 2)
            return { block, -1, m };

        return { block, (m - 2) / KevaGridModeData::numStepValues, (m - 2) % KevaGridModeData::numStepValues };
    }

    // Out-of-range values are pinned to the nearest end, not rejected: -3 becomes 0.
    int clampIndex (int value, int maxValue) noexcept { return juce::jlimit (0, maxValue, value); }
}

// Every snapshot of track t starts with master chainer t (0-based) instead of the record default
// 0.
KevaGridModeData::KevaGridModeData()
{
    for (int t = 0; t < numTracks; ++t)
        for (auto& snap : trk[t].snap)
            snap.masterChainer = t;
}

void KevaGridModeData::createParamMap()
{
    paramIdList.clear();
    paramIdList.reserve (numIds);

    // IDs count tracks and blocks from 1 while trk and blk are 0-based. Per block come direction,
    // size, then 56 step IDs kind-major (all eight steps of one kind before the next), so a track
    // has 10 + 8 * 58 = 474.
    for (int t = 1; t <= numTracks; ++t)
    {
        const juce::String trkId = "trk" + juce::String (t);

        for (auto suffix : { "_dummych", "_note", "_snap", "_masterchainer", "_mutedummy",
                             "_solodummy", "_dummy1", "_dummy2", "_snaplink" })
            paramIdList.add (trkId + suffix);

        // This ID lacks the trk<t>_ prefix yet still sits at trackOnOffPos.
        paramIdList.add ("trkonoff" + juce::String (t));

        for (int b = 1; b <= numBlocks; ++b)
        {
            paramIdList.add (trkId + "_dir" + juce::String (b));
            paramIdList.add (trkId + "_size" + juce::String (b));

            for (int v = 0; v < tk::numStepValues; ++v)
                for (int k = 1; k <= numSteps; ++k)
                    paramIdList.add (tk::stepKey (t, b, (StepValue) v, k));
        }
    }

    jassert (paramIdList.size() == numIds);
}

void KevaGridModeData::setParamValAt (int p, float value)
{
    if (p < 0 || p >= numIds)
        return;

    // The target snapshot is whichever the track shows at the time of the call; p = 600 lands in
    // trk[1].
    store (p, trk[p / idsPerTrack].curSnap, value);
}

void KevaGridModeData::setParamValInSnapshot (int p, int snapshot, float value)
{
    if (p < 0 || p >= numIds)
        return;

    store (p, snapshot, value);
}

// Header IDs are routed before the snapshot check, so they are stored even when snapIndex is
// outside 0..7. For p = 600: q = 126, l = 116, block 116 / 58 = 2, m = 0, that block's direction.
void KevaGridModeData::store (int p, int snapIndex, float value)
{
    auto& track = trk[p / idsPerTrack];
    const int q = p % idsPerTrack;

    if (q < trackHeaderIds)
    {
        storeTrackValue (track, q, snapIndex, value);
        return;
    }

    if (! juce::isPositiveAndBelow (snapIndex, numSnapshots))
        return;

    const int l = q - trackHeaderIds;
    storeBlockValue (track.snap[snapIndex].blk[l / idsPerBlock], l % idsPerBlock, value);
}

void KevaGridModeData::storeTrackValue (GridTrkData& track, int q, int snapIndex, float value)
{
    switch (q)
    {
        case notePos:       track.note = mv::toInt (value); break;
        // curSnap is only kept within 0..maxIndex; store rechecks it against numSnapshots before
        // indexing.
        case snapPos:       track.curSnap = clampIndex (mv::toInt (value), maxIndex); break;
        case snapLinkPos:   track.snapLink = mv::isOn (value); break;
        case trackOnOffPos: track.trkOnOff = mv::isOn (value); break;

        case masterChainerPos:
        {
            // The master chainer lives in a snapshot record, so unlike the other header fields it
            // needs a valid snapIndex.
            if (juce::isPositiveAndBelow (snapIndex, numSnapshots))
                track.snap[snapIndex].masterChainer = clampIndex (mv::toInt (value), maxIndex);

            break;
        }

        default: break; // the dummies store nothing
    }
}

void KevaGridModeData::storeBlockValue (GridBlkData& block, int m, float value)
{
    if (m == 0)
    {
        block.dir = clampIndex (mv::toInt (value), maxDir);
        return;
    }

    if (m == 1)
    {
        block.size = clampIndex (mv::toInt (value), maxSize);
        return;
    }

    // Kind-major, as in createParamMap: m = 13 gives kind 11 / 8 = 1 and step 3.
    const int kind = (m - 2) / numSteps;
    const int step = (m - 2) % numSteps;

    if ((StepValue) kind == StepValue::onOff)
    {
        block.stepOnOff[step] = mv::isOn (value);
        return;
    }

    if ((StepValue) kind == StepValue::roll)
    {
        block.roll[step] = clampIndex (mv::toInt (value), maxRoll);
        return;
    }

    // A value that is not a finite number is not stored; others are kept
    // within the kind's range.
    if (! tv::stepValueFromNumber ((StepValue) kind, value))
        return;

    switch ((StepValue) kind)
    {
        case StepValue::velocity:    block.velo[step] = value; break;
        case StepValue::gate:        block.gate[step] = value; break;
        case StepValue::pitch:       block.pitch[step] = value; break;
        case StepValue::probability: block.prob[step] = value; break;
        case StepValue::shift:       block.shift[step] = value; break;
        // Returned above; listed so every kind appears in the switch.
        case StepValue::onOff:
        case StepValue::roll:        break;
    }
}

// For q below trackHeaderIds the second test never runs, so the negative m plays no part.
// Direction and size are parsed from text; step IDs decode their kind kind-major and read through
// tv::stepValue.
float KevaGridModeData::treeValueAt (int p, const juce::var* property) const
{
    if (p < 0 || p >= numIds)
        return 0.0f;

    const int q = p % idsPerTrack;
    const int m = (q - trackHeaderIds) % idsPerBlock;

    // Of the IDs only the step values are tree keys; the others are
    // parameters, which no snapshot node holds.
    if (q < trackHeaderIds || m < 2)
        return property != nullptr ? property->toString().getFloatValue() : 0.0f;

    return tv::stepValue ((StepValue) ((m - 2) / numSteps), property);
}

// The eight tables are built once, on the first call, in a function-local static, step-major as
// placeOf decodes. Track numbers are clamped, so 0 returns track 1's table.
const OvKeyTable& KevaGridModeData::snapshotKeys (int t)
{
    static const auto tables = []
    {
        std::array<OvKeyTable, numTracks> keys;

        for (int track = 1; track <= numTracks; ++track)
        {
            auto& table = keys[(size_t) track - 1];
            table.add (tk::masterChainerKey (track));

            for (int b = 1; b <= numBlocks; ++b)
            {
                table.add (tk::blockDirKey (track, b));
                table.add (tk::blockSizeKey (track, b));

                for (int k = 1; k <= numSteps; ++k)
                    for (int v = 0; v < numStepValues; ++v)
                        table.add (tk::stepKey (track, b, (StepValue) v, k));
            }

            jassert (table.size() == numSnapshotKeys);
        }

        return keys;
    }();

    return tables[(size_t) juce::jlimit (1, numTracks, t) - 1];
}

// Both numberings give each block 58 entries starting with direction and size, so code = 1 + block
// * 58 + m. For p = 543: q = 69, l = 59, block 1, m = 1, code 60, block 1's size.
int KevaGridModeData::snapshotCodeOfParameter (int p) noexcept
{
    if (p < 0 || p >= numIds)
        return -1;

    const int q = p % idsPerTrack;

    if (q == masterChainerPos)
        return 0;

    if (q < trackHeaderIds)
        return -1;

    const int l = q - trackHeaderIds;
    const int m = l % idsPerBlock;
    return m < 2 ? 1 + (l / idsPerBlock) * snapshotKeysPerBlock + m : -1;
}

// Expects t0 and s0 in 0..7 and code in 0..464; roll leaves the switch and is returned by the last
// line.
KevaGridModeData::SnapshotValue KevaGridModeData::snapshotValue (int t0, int s0, int code) const
{
    const auto& snap = trk[t0].snap[s0];
    const auto place = placeOf (code);

    if (place.block < 0)
        return { false, snap.masterChainer, 0.0 };

    const auto& blk = snap.blk[place.block];

    if (place.step < 0)
        return { false, place.part == 0 ? blk.dir : blk.size, 0.0 };

    const int k = place.step;

    switch ((StepValue) place.part)
    {
        case StepValue::onOff:       return { false, blk.stepOnOff[k] ? 1 : 0, 0.0 };
        case StepValue::velocity:    return { true, 0, blk.velo[k] };
        case StepValue::gate:        return { true, 0, blk.gate[k] };
        case StepValue::pitch:       return { true, 0, blk.pitch[k] };
        case StepValue::probability: return { true, 0, blk.prob[k] };
        case StepValue::shift:       return { true, 0, blk.shift[k] };
        case StepValue::roll:        break;
    }

    return { false, blk.roll[k], 0.0 };
}

// On/off is written as the integer 0 or 1 here; the ValueTree version writes a bool.
void KevaGridModeData::getSnapshotStates (juce::XmlElement& mainTreeXml) const
{
    for (int t = 1; t <= numTracks; ++t)
    {
        auto* trackXml = mainTreeXml.getChildByName (tk::gridTrackNode (t));

        if (trackXml == nullptr)
            continue;

        const auto& keys = snapshotKeys (t);

        for (int s = 1; s <= numSnapshots; ++s)
            if (auto* snapXml = trackXml->getChildByName (tk::snapshotNode (s)))
                for (int code = 0; code < keys.size(); ++code)
                {
                    const auto value = snapshotValue (t - 1, s - 1, code);

                    if (value.isDecimal)
                        snapXml->setAttribute (keys[code], value.decimal);
                    else
                        snapXml->setAttribute (keys[code], value.integer);
                }
    }
}

// A missing track node is an invalid tree whose children are invalid too, so the check below skips
// its snapshots. The handle shares data with the caller's tree; no undo manager is used.
void KevaGridModeData::getSnapshotStates (juce::ValueTree mainTree) const
{
    for (int t = 1; t <= numTracks; ++t)
    {
        auto trackNode = mainTree.getChildWithName (tk::gridTrackNode (t));
        const auto& keys = snapshotKeys (t);

        for (int s = 1; s <= numSnapshots; ++s)
        {
            auto snapNode = trackNode.getChildWithName (tk::snapshotNode (s));

            if (! snapNode.isValid())
                continue;

            for (int code = 0; code < keys.size(); ++code)
            {
                const auto value = snapshotValue (t - 1, s - 1, code);
                const auto place = placeOf (code);

                // Only step codes of kind onOff become bools; the master chainer, direction and
                // size have step -1 and stay integers.
                if (value.isDecimal)
                    snapNode.setProperty (keys[code], value.decimal, nullptr);
                else if (place.step >= 0 && (StepValue) place.part == StepValue::onOff)
                    snapNode.setProperty (keys[code], value.integer != 0, nullptr);
                else
                    snapNode.setProperty (keys[code], value.integer, nullptr);
            }
        }
    }
}

// Node names are 1-based, hence t - 1 and s - 1. The lambda loads the record through loadSnapshot
// from whatever valueOf lookup it is given.
void KevaGridModeData::setSnapshotStatesFromValueTree (juce::ValueTree mainTree, const KnownSnapshotValues& known)
{
    for (int t = 1; t <= numTracks; ++t)
    {
        const auto trackNode = mainTree.getChildWithName (tk::gridTrackNode (t));

        if (! trackNode.isValid())
            continue;

        for (int s = 1; s <= numSnapshots; ++s)
            if (const auto node = trackNode.getChildWithName (tk::snapshotNode (s)); node.isValid())
                loadSnapshotValues (t - 1, s - 1, node, snapshotKeys (t), known,
                                    [&] (auto&& valueOf) { loadSnapshot (t - 1, s - 1, valueOf); });
    }
}

// Each code in key order is fetched as a pointer and turned into a stored number by the tv
// helpers.
template <typename ValueOf>
void KevaGridModeData::loadSnapshot (int t0, int s0, ValueOf&& valueOf)
{
    if (! (juce::isPositiveAndBelow (t0, numTracks) && juce::isPositiveAndBelow (s0, numSnapshots)))
        return;

    auto& snap = trk[t0].snap[s0];

    for (int code = 0; code < numSnapshotKeys; ++code)
    {
        const auto place = placeOf (code);
        const auto* value = valueOf (code);

        if (place.block < 0)
        {
            snap.masterChainer = tv::masterChainer (value, t0);
            continue;
        }

        auto& blk = snap.blk[place.block];

        if (place.step < 0)
        {
            if (place.part == 0)
                blk.dir = tv::blockDir (value);
            else
                blk.size = tv::blockSize (value);

            continue;
        }

        const int k = place.step;
        const auto kind = (StepValue) place.part;
        const float v = tv::stepValue (kind, value);

        switch (kind)
        {
            // On/off is true only for a strictly positive value; the roll cast truncates, so 2.9
            // becomes 2.
            case StepValue::onOff:       blk.stepOnOff[k] = v > 0.0f; break;
            case StepValue::velocity:    blk.velo[k]  = v; break;
            case StepValue::gate:        blk.gate[k]  = v; break;
            case StepValue::pitch:       blk.pitch[k] = v; break;
            case StepValue::probability: blk.prob[k]  = v; break;
            case StepValue::shift:       blk.shift[k] = v; break;
            case StepValue::roll:        blk.roll[k]  = (juce::int32) v; break;
        }
    }
}
