#include "model/KevaGridModeData.h"
#include "model/OvKeva_TreeKeys.h"

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;

namespace
{
    using StepValue = tk::StepValue;

    // Positions inside a track's group of 474 IDs.
    enum TrackHeader
    {
        dummyChannelPos, notePos, snapPos, masterChainerPos,
        muteDummyPos, soloDummyPos, dummy1Pos, dummy2Pos,
        snapLinkPos, trackOnOffPos
    };

    // Walks the typed values of one snapshot record in the order of the main
    // tree's snapshot node; the writer decides how each type is stored.
    template <typename Writer>
    void writeSnapshot (const KevaGridModeData::GridSnapData& snap, int t, Writer&& write)
    {
        write.intValue (tk::masterChainerKey (t), snap.masterChainer);

        for (int b = 1; b <= KevaGridModeData::numBlocks; ++b)
        {
            const auto& blk = snap.blk[b - 1];
            write.intValue (tk::blockDirKey (t, b), blk.dir);
            write.intValue (tk::blockSizeKey (t, b), blk.size);

            for (int k = 1; k <= KevaGridModeData::numSteps; ++k)
            {
                const int i = k - 1;
                write.boolValue (tk::stepKey (t, b, StepValue::onOff, k), blk.stepOnOff[i]);
                write.doubleValue (tk::stepKey (t, b, StepValue::velocity, k), blk.velo[i]);
                write.doubleValue (tk::stepKey (t, b, StepValue::gate, k), blk.gate[i]);
                write.doubleValue (tk::stepKey (t, b, StepValue::pitch, k), blk.pitch[i]);
                write.doubleValue (tk::stepKey (t, b, StepValue::probability, k), blk.prob[i]);
                write.doubleValue (tk::stepKey (t, b, StepValue::shift, k), blk.shift[i]);
                write.intValue (tk::stepKey (t, b, StepValue::roll, k), blk.roll[i]);
            }
        }
    }

    struct XmlWriter
    {
        juce::XmlElement& element;
        void intValue (const juce::String& key, int v)       { element.setAttribute (key, v); }
        void boolValue (const juce::String& key, bool v)     { element.setAttribute (key, v ? 1 : 0); }
        void doubleValue (const juce::String& key, double v) { element.setAttribute (key, v); }
    };

    struct TreeWriter
    {
        juce::ValueTree& node;
        void intValue (const juce::String& key, int v)       { node.setProperty (key, v, nullptr); }
        void boolValue (const juce::String& key, bool v)     { node.setProperty (key, v, nullptr); }
        void doubleValue (const juce::String& key, double v) { node.setProperty (key, v, nullptr); }
    };

    int clampIndex (int value, int maxValue) noexcept { return juce::jlimit (0, maxValue, value); }
}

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

    for (int t = 1; t <= numTracks; ++t)
    {
        const juce::String trkId = "trk" + juce::String (t);

        for (auto suffix : { "_dummych", "_note", "_snap", "_masterchainer", "_mutedummy",
                             "_solodummy", "_dummy1", "_dummy2", "_snaplink" })
            paramIdList.add (trkId + suffix);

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

    store (p, trk[p / idsPerTrack].curSnap, value);
}

void KevaGridModeData::setParamValInSnapshot (int p, int snapshot, float value)
{
    if (p < 0 || p >= numIds)
        return;

    store (p, snapshot, value);
}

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
        case snapPos:       track.curSnap = clampIndex (mv::toInt (value), maxIndex); break;
        case snapLinkPos:   track.snapLink = mv::isOn (value); break;
        case trackOnOffPos: track.trkOnOff = mv::isOn (value); break;

        case masterChainerPos:
        {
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

    // A value that is not a finite number is not stored.
    if (! std::isfinite (value))
        return;

    switch ((StepValue) kind)
    {
        case StepValue::velocity:    block.velo[step] = value; break;
        case StepValue::gate:        block.gate[step] = value; break;
        case StepValue::pitch:       block.pitch[step] = value; break;
        case StepValue::probability: block.prob[step] = value; break;
        case StepValue::shift:       block.shift[step] = value; break;
        case StepValue::onOff:
        case StepValue::roll:        break;
    }
}

void KevaGridModeData::getSnapshotStates (juce::XmlElement& mainTreeXml) const
{
    for (int t = 1; t <= numTracks; ++t)
    {
        auto* trackXml = mainTreeXml.getChildByName (tk::gridTrackNode (t));

        if (trackXml == nullptr)
            continue;

        for (int s = 1; s <= numSnapshots; ++s)
            if (auto* snapXml = trackXml->getChildByName (tk::snapshotNode (s)))
                writeSnapshot (trk[t - 1].snap[s - 1], t, XmlWriter { *snapXml });
    }
}

void KevaGridModeData::getSnapshotStates (juce::ValueTree mainTree) const
{
    for (int t = 1; t <= numTracks; ++t)
    {
        auto trackNode = mainTree.getChildWithName (tk::gridTrackNode (t));

        for (int s = 1; s <= numSnapshots; ++s)
        {
            auto snapNode = trackNode.getChildWithName (tk::snapshotNode (s));

            if (snapNode.isValid())
                writeSnapshot (trk[t - 1].snap[s - 1], t, TreeWriter { snapNode });
        }
    }
}

void KevaGridModeData::setSnapshotStatesFromValueTree (juce::ValueTree mainTree)
{
    for (int t = 1; t <= numTracks; ++t)
    {
        const auto trackNode = mainTree.getChildWithName (tk::gridTrackNode (t));

        if (! trackNode.isValid())
            continue;

        for (int s = 1; s <= numSnapshots; ++s)
        {
            const auto node = trackNode.getChildWithName (tk::snapshotNode (s));

            if (! node.isValid())
                continue;

            auto& snap = trk[t - 1].snap[s - 1];
            snap.masterChainer = clampIndex (mv::readInt (node, tk::masterChainerKey (t), t - 1), maxIndex);

            for (int b = 1; b <= numBlocks; ++b)
            {
                auto& blk = snap.blk[b - 1];
                blk.dir = clampIndex (mv::readInt (node, tk::blockDirKey (t, b), 0), maxDir);
                blk.size = clampIndex (mv::readInt (node, tk::blockSizeKey (t, b), 3), maxSize);

                for (int k = 1; k <= numSteps; ++k)
                {
                    const int i = k - 1;
                    blk.stepOnOff[i] = mv::readInt (node, tk::stepKey (t, b, StepValue::onOff, k), 0) > 0;
                    blk.velo[i]  = mv::readFloat (node, tk::stepKey (t, b, StepValue::velocity, k), 100.0f);
                    blk.gate[i]  = mv::readFloat (node, tk::stepKey (t, b, StepValue::gate, k), 50.0f);
                    blk.pitch[i] = mv::readFloat (node, tk::stepKey (t, b, StepValue::pitch, k), 0.0f);
                    blk.prob[i]  = mv::readFloat (node, tk::stepKey (t, b, StepValue::probability, k), 100.0f);
                    blk.shift[i] = mv::readFloat (node, tk::stepKey (t, b, StepValue::shift, k), 0.0f);
                    blk.roll[i]  = clampIndex (mv::readInt (node, tk::stepKey (t, b, StepValue::roll, k), 0), maxRoll);
                }
            }
        }
    }
}
