/*
 * Loads and saves the step-mode subtree of the main tree: per track, a pitch row (base pitch plus
 * per-step pitch, chord mode, pitch shift and five chord notes) and velocity, gate and probability
 * rows (a base value plus a value per step). The property keys are built once into static tables
 * on first use, so the loaders do not rebuild strings on each call. setStepModeStatesFromVt fills
 * the model from the tree, and updateStepChordNote writes the model's chord notes back into chord
 * nodes that already exist. A missing track, row or chord node is skipped, which leaves the model
 * values or tree properties it would have touched unchanged.
 */
#include "model/KevaEuclidModeData.h"
#include "model/OvKeva_TreeKeys.h"

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;

// The step-mode rows live in the main tree's "smt" part: per track "tk<t>st"
// with the row nodes "pcte", "vte", "gte" and "pte". A row's base value is
// "tk<t>_pcbv", "tk<t>_vbv", "tk<t>_gbv" or "tk<t>_pbv", the name of the
// model's ID, under which the tree is built too.

namespace
{
    // The enumerator values select both the row node and the row's key table, so their order must
    // follow the row numbering of the tree keys.
    enum Row { pitchRow, velocityRow, gateRow, probabilityRow };

    juce::ValueTree rowNode (const juce::ValueTree& trackNode, Row row)
    {
        return trackNode.getChildWithName (tk::stepModeRowNode (row));
    }

    // The keys a row's reader looks for, per track (1..8) and row: the base
    // value, then per step the step value and, in the pitch row, the chord
    // mode and the pitch shift.
    const OvKeyTable& rowKeys (int t, Row row)
    {
        // The static local is initialised on the first call only; each table sits at index (track
        // - 1) * rows + row.
        static const auto tables = []
        {
            std::vector<OvKeyTable> keys ((size_t) (KevaEuclidModeData::numTracks * tk::numStepModeRows));

            for (int track = 1; track <= KevaEuclidModeData::numTracks; ++track)
            {
                for (int r = 0; r < tk::numStepModeRows; ++r)
                {
                    auto& table = keys[(size_t) ((track - 1) * tk::numStepModeRows + r)];
                    table.add (tk::stepModeBaseValueKey (track, r));

                    for (int k = 1; k <= KevaEuclidModeData::numSteps; ++k)
                    {
                        table.add (tk::stepModeSvKey (track, r, k));

                        // In the pitch row each step takes three keys, so step k's value, chord
                        // mode and shift sit at 3k-2, 3k-1 and 3k (for k=1 that is 1, 2, 3; for
                        // k=32 it is 94, 95, 96); the other rows keep step k at k.
                        if (r == pitchRow)
                        {
                            table.add (tk::stepModeCmKey (track, k));
                            table.add (tk::stepModeSsvKey (track, k));
                        }
                    }
                }
            }

            return keys;
        }();

        // Neither t nor row is clamped here, so callers must pass a track from 1 to 8 and a Row.
        return tables[(size_t) ((t - 1) * tk::numStepModeRows + row)];
    }

    // Loads a float row (velocity, gate or probability) when its node exists.
    void loadFloatRow (const juce::ValueTree& trackNode, int t, Row row, float defaultValue,
                       OvAtomicField<float>& baseValue, OvAtomicField<float> (&stepValues)[KevaEuclidModeData::numSteps])
    {
        const auto node = rowNode (trackNode, row);

        if (! node.isValid())
            return;

        const auto& keys = rowKeys (t, row);
        // A float row holds one key per step, so step k reads keys[k]; the base value and every
        // step get the same defaultValue.
        baseValue = mv::readFloat (node, keys[0], defaultValue);

        for (int k = 1; k <= KevaEuclidModeData::numSteps; ++k)
            stepValues[k - 1] = mv::readFloat (node, keys[k], defaultValue);
    }
}

const OvKeyTable& KevaEuclidModeData::chordNoteKeys (int t, int k)
{
    static const auto tables = []
    {
        std::vector<OvKeyTable> keys ((size_t) (numTracks * numSteps));

        for (int track = 1; track <= numTracks; ++track)
            for (int step = 1; step <= numSteps; ++step)
                for (int n = 1; n <= numChordNotes; ++n)
                    keys[(size_t) ((track - 1) * numSteps + step - 1)].add (tk::stepModeChordNoteKey (track, step, n));

        return keys;
    }();

    // Out-of-range input is clamped to the nearest track or step, so t=0 uses track 1 and k=40
    // uses step 32; t=2, k=3 gives index 1*32 + 2 = 34.
    return tables[(size_t) ((juce::jlimit (1, numTracks, t) - 1) * numSteps + juce::jlimit (1, numSteps, k) - 1)];
}

void KevaEuclidModeData::updateStepChordNote (juce::ValueTree mainTree) const
{
    const auto stepModeTree = mainTree.getChildWithName (tk::stepModeRoot());

    if (! stepModeTree.isValid())
        return;

    for (int t = 1; t <= numTracks; ++t)
    {
        // JUCE returns an invalid tree when no child is found, and an invalid tree yields no
        // children, so a missing track node also ends in the isValid check below.
        const auto pitchNode = rowNode (stepModeTree.getChildWithName (tk::stepModeTrackNode (t)), pitchRow);

        if (! pitchNode.isValid())
            continue;

        for (int k = 1; k <= numSteps; ++k)
        {
            auto chordNode = pitchNode.getChildWithName (tk::stepModeChordNode (t, k));

            if (! chordNode.isValid())
                continue;

            const auto& keys = chordNoteKeys (t, k);

            for (int n = 0; n < numChordNotes; ++n)
                chordNode.setProperty (keys[n], (int) trk[t - 1].cn[k - 1][n], nullptr);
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
            const auto& keys = rowKeys (t, pitchRow);
            // Every field has its own default for a missing property: 63 for the base pitch, 60
            // for a step's pitch, 0 for chord mode and shift, and -1 for a chord note.
            track.pcbv = mv::readInt (pitchNode, keys[0], 63);

            for (int k = 1; k <= numSteps; ++k)
            {
                track.pcsv[k - 1] = mv::readInt (pitchNode, keys[3 * k - 2], 60);
                track.scm[k - 1] = mv::readInt (pitchNode, keys[3 * k - 1], 0);
                track.ssv[k - 1] = mv::readInt (pitchNode, keys[3 * k], 0);

                const auto chordNode = pitchNode.getChildWithName (tk::stepModeChordNode (t, k));

                // When a step has no chord node, its cn entries keep the values they had before.
                if (chordNode.isValid())
                    for (int n = 0; n < numChordNotes; ++n)
                        track.cn[k - 1][n] = mv::readInt (chordNode, chordNoteKeys (t, k)[n], -1);
            }
        }

        // Each float row loads on its own, so a missing row node keeps only that row's current
        // values.
        loadFloatRow (trackNode, t, velocityRow, 100.0f, track.vbv, track.vsv);
        loadFloatRow (trackNode, t, gateRow, 50.0f, track.gbv, track.gsv);
        loadFloatRow (trackNode, t, probabilityRow, 100.0f, track.pbv, track.psv);
    }
}
