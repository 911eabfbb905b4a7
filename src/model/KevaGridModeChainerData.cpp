/*
 * Stores grid-mode chainer values given as flat ID positions (eight chainers of 260 IDs each) into
 * per-snapshot records, clamping every value to its range. A parameter write lands in the
 * chainer's current snapshot, and setParamValInSnapshot targets a chosen snapshot. In the ID list,
 * all 128 block IDs of a chainer come before all 128 snapshot-choice IDs. The 259 snapshot keys
 * instead interleave block and choice per step after direction, speed and size. getSnapshotStates
 * writes records out to XML through those keys, and setSnapshotStatesFromValueTree reads them back
 * through loadSnapshot.
 */
#include "model/KevaGridModeChainerData.h"
#include "model/OvKeva_TreeKeys.h"

#include <array>

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;
namespace tv = ovkeva::treevalue;

namespace
{
    // These are offsets within one chainer's IDs: the header takes 0 to 3, blocks start at 4 and
    // snapshot choices at 4 + 128 = 132.
    enum ChainerHeader { dirPos, speedPos, sizePos, snapPos, firstBlockPos };
    constexpr int firstSnapChoicePos = firstBlockPos + KevaGridModeChainerData::numChainSteps;

    int clampTo (int value, int maxValue) noexcept { return juce::jlimit (0, maxValue, value); }
}

void KevaGridModeChainerData::createParamMap()
{
    paramIdList.clear();
    paramIdList.reserve (numIds);

    for (int n = 1; n <= numChainers; ++n)
    {
        const juce::String id = "chner" + juce::String (n);

        for (auto suffix : { "_dir", "_spd", "_size", "_snap" })
            paramIdList.add (id + suffix);

        for (int k = 1; k <= numChainSteps; ++k)
            paramIdList.add (tk::chainBlockKey (n, k));

        for (int k = 1; k <= numChainSteps; ++k)
            paramIdList.add (tk::chainSnapKey (n, k));
    }

    jassert (paramIdList.size() == numIds);
}

void KevaGridModeChainerData::setParamValAt (int p, float value)
{
    if (p < 0 || p >= numIds)
        return;

    // For example, p=265 gives chainer 1 (the second) and offset 5, the block of step index 1.
    store (p, chner[p / idsPerChainer].curSnap, value);
}

void KevaGridModeChainerData::setParamValInSnapshot (int p, int snapshot, float value)
{
    if (p < 0 || p >= numIds)
        return;

    store (p, snapshot, value);
}

void KevaGridModeChainerData::store (int p, int snapIndex, float value)
{
    auto& chainer = chner[p / idsPerChainer];
    const int q = p % idsPerChainer;
    const int v = mv::toInt (value);

    // The snapshot selector sets curSnap itself rather than a snapshot field, so it is handled
    // before the snapshot index is checked.
    if (q == snapPos)
    {
        chainer.curSnap = clampTo (v, maxSnapshot);
        return;
    }

    // A snapshot index outside 0..7 is dropped, so any out-of-range curSnap or caller index writes
    // nothing.
    if (! juce::isPositiveAndBelow (snapIndex, numSnapshots))
        return;

    auto& snap = chainer.snap[snapIndex];

    if (q == dirPos)
    {
        snap.dir = clampTo (v, maxDir);
    }
    else if (q == speedPos)
    {
        snap.spd = clampTo (v, maxSpeed);
        // The flag is raised on every speed write, even when the value is unchanged or the
        // snapshot is not the current one.
        chainer.spdChanged.publish (true);
    }
    else if (q == sizePos)
    {
        snap.size = clampTo (v, maxSize);
    }
    else if (q < firstSnapChoicePos)
    {
        // Offsets 4 to 131 map to steps 0 to 127, and 132 to 259 map to steps 0 to 127 in the
        // branch below.
        snap.sbk[q - firstBlockPos] = blockChoice (v);
    }
    else
    {
        snap.ssp[q - firstSnapChoicePos] = clampTo (v, maxSnapChoice);
    }
}

float KevaGridModeChainerData::treeValueAt (int p, const juce::var* property) const
{
    if (p < 0 || p >= numIds)
        return 0.0f;

    const int q = p % idsPerChainer;

    // The header IDs are parameters, which no snapshot node holds.
    if (q < firstBlockPos)
        return property != nullptr ? property->toString().getFloatValue() : 0.0f;

    // Block and choice properties go through the same tv conversions as loadSnapshot, so a preview
    // matches what a load would store.
    return q < firstSnapChoicePos ? (float) tv::chainBlock (property, q - firstBlockPos)
                                  : (float) tv::chainSnapChoice (property);
}

const OvKeyTable& KevaGridModeChainerData::snapshotKeys (int n)
{
    static const auto tables = []
    {
        // Codes 0 to 2 are direction, speed and size; step k (0-based) has its block at 3 + 2k and
        // its choice at 4 + 2k, so step 127 ends at code 258 and there are 259 keys.
        std::array<OvKeyTable, numChainers> keys;

        for (int chainer = 1; chainer <= numChainers; ++chainer)
        {
            auto& table = keys[(size_t) chainer - 1];
            table.add (tk::chainerDirKey (chainer));
            table.add (tk::chainerSpeedKey (chainer));
            table.add (tk::chainerSizeKey (chainer));

            for (int k = 1; k <= numChainSteps; ++k)
            {
                table.add (tk::chainBlockKey (chainer, k));
                table.add (tk::chainSnapKey (chainer, k));
            }
        }

        return keys;
    }();

    // Chainer numbers outside 1..8 are clamped to the nearest one.
    return tables[(size_t) juce::jlimit (1, numChainers, n) - 1];
}

int KevaGridModeChainerData::snapshotCodeOfParameter (int p) noexcept
{
    if (p < 0 || p >= numIds)
        return -1;

    // The parameters and the keys both run direction, speed, size.
    const int q = p % idsPerChainer;
    // Offset 3 (the snapshot selector) and all block and choice IDs return -1, since only offsets
    // 0 to 2 are snapshot fields and parameters at once.
    return q == dirPos || q == speedPos || q == sizePos ? q : -1;
}

int KevaGridModeChainerData::snapshotValue (int c0, int s0, int code) const
{
    const auto& snap = chner[c0].snap[s0];

    switch (code)
    {
        case 0:  return snap.dir;
        case 1:  return snap.spd;
        case 2:  return snap.size;
        default: break;
    }

    // Past the header, codes pair up per step: code 3 is step 0's block, code 4 its choice, and
    // code 258 step 127's choice; nothing here checks the range.
    const int k = (code - 3) / 2;
    return (code - 3) % 2 == 0 ? snap.sbk[k] : snap.ssp[k];
}

void KevaGridModeChainerData::getSnapshotStates (juce::XmlElement& mainTreeXml) const
{
    auto* chainersXml = mainTreeXml.getChildByName (tk::chainerRoot());

    if (chainersXml == nullptr)
        return;

    for (int n = 1; n <= numChainers; ++n)
    {
        auto* chainerXml = chainersXml->getChildByName (tk::chainerNode (n));

        if (chainerXml == nullptr)
            continue;

        const auto& keys = snapshotKeys (n);

        for (int s = 1; s <= numSnapshots; ++s)
            if (auto* snapXml = chainerXml->getChildByName (tk::snapshotNode (s)))
                for (int code = 0; code < keys.size(); ++code)
                    snapXml->setAttribute (keys[code], snapshotValue (n - 1, s - 1, code));
    }
}

void KevaGridModeChainerData::setSnapshotStatesFromValueTree (juce::ValueTree mainTree, const KnownSnapshotValues& known)
{
    // If the chainer part is missing, the lookups below return invalid nodes, and each snapshot
    // still reloads, getting the defaults.
    const auto chainers = mainTree.getChildWithName (tk::chainerRoot());

    for (int n = 1; n <= numChainers; ++n)
    {
        const auto chainerNode = chainers.getChildWithName (tk::chainerNode (n));

        for (int s = 1; s <= numSnapshots; ++s)
            loadSnapshotValues (n - 1, s - 1, chainerNode.getChildWithName (tk::snapshotNode (s)), snapshotKeys (n), known,
                                [&] (auto&& valueOf) { loadSnapshot (n - 1, s - 1, valueOf); });
    }
}

template <typename ValueOf>
void KevaGridModeChainerData::loadSnapshot (int c0, int s0, ValueOf&& valueOf)
{
    // An out-of-range chainer or snapshot index leaves every record untouched.
    if (! (juce::isPositiveAndBelow (c0, numChainers) && juce::isPositiveAndBelow (s0, numSnapshots)))
        return;

    auto& snap = chner[c0].snap[s0];
    // Codes 0 to 2 and 3 + 2k / 4 + 2k must follow snapshotKeys' order, or the values would land
    // in the wrong fields.
    snap.dir = tv::chainerDir (valueOf (0));
    snap.spd = tv::chainerSpeed (valueOf (1));
    snap.size = tv::chainerSize (valueOf (2));

    for (int k = 0; k < numChainSteps; ++k)
    {
        snap.sbk[k] = tv::chainBlock (valueOf (3 + 2 * k), k);
        snap.ssp[k] = tv::chainSnapChoice (valueOf (4 + 2 * k));
    }
}
