#include "model/KevaEuclidModeData.h"
#include "model/OvKeva_TreeKeys.h"

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;

// The step-mode rows live in the main tree's "smt" part: per track "tk<t>st"
// with the row nodes "pcte", "vte", "gte" and "pte". A row's base value is
// stored under the row node's "bv", the name the tree is built with, so the
// base values a state carries are the ones that load.

namespace
{
    enum Row { pitchRow, velocityRow, gateRow, probabilityRow };

    const juce::Identifier baseValueKey { "bv" };

    juce::ValueTree rowNode (const juce::ValueTree& trackNode, Row row)
    {
        return trackNode.getChildWithName (tk::stepModeRowNode (row));
    }

    // Loads a float row (velocity, gate or probability) when its node exists.
    void loadFloatRow (const juce::ValueTree& trackNode, int t, Row row, float defaultValue,
                       OvAtomicField<float>& baseValue, OvAtomicField<float> (&stepValues)[KevaEuclidModeData::numSteps])
    {
        const auto node = rowNode (trackNode, row);

        if (! node.isValid())
            return;

        baseValue = mv::readFloat (node, baseValueKey, defaultValue);

        for (int k = 1; k <= KevaEuclidModeData::numSteps; ++k)
            stepValues[k - 1] = mv::readFloat (node, tk::stepModeSvKey (t, row, k), defaultValue);
    }
}

void KevaEuclidModeData::updateStepChordNote (juce::ValueTree mainTree) const
{
    const auto stepModeTree = mainTree.getChildWithName (tk::stepModeRoot());

    if (! stepModeTree.isValid())
        return;

    for (int t = 1; t <= numTracks; ++t)
    {
        const auto pitchNode = rowNode (stepModeTree.getChildWithName (tk::stepModeTrackNode (t)), pitchRow);

        if (! pitchNode.isValid())
            continue;

        for (int k = 1; k <= numSteps; ++k)
        {
            auto chordNode = pitchNode.getChildWithName (tk::stepModeChordNode (t, k));

            if (! chordNode.isValid())
                continue;

            for (int n = 1; n <= numChordNotes; ++n)
                chordNode.setProperty (tk::stepModeChordNoteKey (t, k, n), (int) trk[t - 1].cn[k - 1][n - 1], nullptr);
        }
    }
}

void KevaEuclidModeData::setStepModeStatesFromVt (juce::ValueTree mainTree)
{
    const auto stepModeTree = mainTree.getChildWithName (tk::stepModeRoot());

    if (! stepModeTree.isValid())
        return;

    for (int t = 1; t <= numTracks; ++t)
    {
        const auto trackNode = stepModeTree.getChildWithName (tk::stepModeTrackNode (t));

        if (! trackNode.isValid())
            continue;

        auto& track = trk[t - 1];

        if (const auto pitchNode = rowNode (trackNode, pitchRow); pitchNode.isValid())
        {
            track.pcbv = mv::readInt (pitchNode, baseValueKey, 63);

            for (int k = 1; k <= numSteps; ++k)
            {
                track.pcsv[k - 1] = mv::readInt (pitchNode, tk::stepModeSvKey (t, pitchRow, k), 60);
                track.scm[k - 1] = mv::readInt (pitchNode, tk::stepModeCmKey (t, k), 0);
                track.ssv[k - 1] = mv::readInt (pitchNode, tk::stepModeSsvKey (t, k), 0);

                const auto chordNode = pitchNode.getChildWithName (tk::stepModeChordNode (t, k));

                if (chordNode.isValid())
                    for (int n = 1; n <= numChordNotes; ++n)
                        track.cn[k - 1][n - 1] = mv::readInt (chordNode, tk::stepModeChordNoteKey (t, k, n), -1);
            }
        }

        loadFloatRow (trackNode, t, velocityRow, 100.0f, track.vbv, track.vsv);
        loadFloatRow (trackNode, t, gateRow, 50.0f, track.gbv, track.gsv);
        loadFloatRow (trackNode, t, probabilityRow, 100.0f, track.pbv, track.psv);
    }
}
