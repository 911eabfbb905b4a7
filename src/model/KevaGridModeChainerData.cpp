#include "model/KevaGridModeChainerData.h"
#include "model/OvKeva_TreeKeys.h"

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;

namespace
{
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

    if (q == snapPos)
    {
        chainer.curSnap = clampTo (v, maxSnapshot);
        return;
    }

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
        chainer.spdChanged.publish (true);
    }
    else if (q == sizePos)
    {
        snap.size = clampTo (v, maxSize);
    }
    else if (q < firstSnapChoicePos)
    {
        snap.sbk[q - firstBlockPos] = blockChoice (v);
    }
    else
    {
        snap.ssp[q - firstSnapChoicePos] = clampTo (v, maxSnapChoice);
    }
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

        for (int s = 1; s <= numSnapshots; ++s)
        {
            auto* snapXml = chainerXml->getChildByName (tk::snapshotNode (s));

            if (snapXml == nullptr)
                continue;

            const auto& snap = chner[n - 1].snap[s - 1];
            snapXml->setAttribute (tk::chainerDirKey (n), snap.dir);
            snapXml->setAttribute (tk::chainerSpeedKey (n), snap.spd);
            snapXml->setAttribute (tk::chainerSizeKey (n), snap.size);

            for (int k = 1; k <= numChainSteps; ++k)
            {
                snapXml->setAttribute (tk::chainBlockKey (n, k), snap.sbk[k - 1]);
                snapXml->setAttribute (tk::chainSnapKey (n, k), snap.ssp[k - 1]);
            }
        }
    }
}

void KevaGridModeChainerData::setSnapshotStatesFromValueTree (juce::ValueTree mainTree)
{
    const auto chainers = mainTree.getChildWithName (tk::chainerRoot());

    for (int n = 1; n <= numChainers; ++n)
    {
        const auto chainerNode = chainers.getChildWithName (tk::chainerNode (n));

        for (int s = 1; s <= numSnapshots; ++s)
        {
            const auto node = chainerNode.getChildWithName (tk::snapshotNode (s));
            auto& snap = chner[n - 1].snap[s - 1];

            snap.dir = clampTo (mv::readInt (node, tk::chainerDirKey (n), 0), maxDir);
            snap.spd = clampTo (mv::readInt (node, tk::chainerSpeedKey (n), 2), maxSpeed);
            snap.size = clampTo (mv::readInt (node, tk::chainerSizeKey (n), 2), maxSize);

            for (int k = 1; k <= numChainSteps; ++k)
            {
                snap.sbk[k - 1] = blockChoice (mv::readInt (node, tk::chainBlockKey (n, k), (k - 1) % 4));
                snap.ssp[k - 1] = clampTo (mv::readInt (node, tk::chainSnapKey (n, k), 0), maxSnapChoice);
            }
        }
    }
}
