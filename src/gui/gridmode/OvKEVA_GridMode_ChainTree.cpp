/*
 * Finds one chainer snapshot node by walking root, chainer and snapshot, and reads and writes its
 * per-step chain values the way the chainer model interprets them, writing only when the meaning
 * differs. StepWriter holds the tree, the indices and a cache of the values last loaded or
 * written; load fills the cache, and writeUnstored compares against it so that only edits that
 * never reached the tree are written.
 */
#include "gui/gridmode/OvKEVA_GridMode_ChainTree.h"

#include "model/OvKeva_TreeKeys.h"
#include "model/OvTreeValues.h"

namespace tk = ovkeva::treekeys;
namespace tv = ovkeva::treevalue;

namespace OvChainTree
{
    juce::ValueTree snapshotNode (const juce::ValueTree& mainTree, int chainer, int snapshot)
    {
        // Indices become 1-based names; a missing node anywhere along the way yields an invalid
        // tree.
        return mainTree.getChildWithName (tk::chainerRoot())
                       .getChildWithName (tk::chainerNode (chainer + 1))
                       .getChildWithName (tk::snapshotNode (snapshot + 1));
    }

    juce::Identifier key (Kind kind, int chainer, int step)
    {
        return kind == Kind::blockRow ? tk::chainBlockKey (chainer + 1, step + 1)
                                      : tk::chainSnapKey (chainer + 1, step + 1);
    }

    int read (const juce::ValueTree& node, Kind kind, int chainer, int step)
    {
        const auto* stored = node.getPropertyPointer (key (kind, chainer, step));

        return kind == Kind::blockRow ? tv::chainBlock (stored, step) : tv::chainSnapChoice (stored);
    }

    bool write (juce::ValueTree node, Kind kind, int chainer, int step, int value)
    {
        if (! node.isValid())
            return false;

        const auto id = key (kind, chainer, step);

        // Compared by meaning, not by type: a loaded state holds its numbers as text.
        if (! node.hasProperty (id) || read (node, kind, chainer, step) != value)
            node.setProperty (id, value, nullptr);

        // True even when nothing was written because the value was already there.
        return true;
    }

    //==========================================================================
    bool StepWriter::load (const std::function<void (int, int)>& take)
    {
        const auto node = snapshotNode (tree, chainerIndex, snapIndex);

        if (! node.isValid())
            return false;

        for (int step = 0; step < numSteps; ++step)
        {
            // The cache mirrors exactly what was handed to take.
            stored[(size_t) step] = read (node, kind, chainerIndex, step);
            take (step, stored[(size_t) step]);
        }

        return true;
    }

    void StepWriter::write (int step, int value)
    {
        // Steps outside 0..127 are ignored.
        if (! juce::isPositiveAndBelow (step, numSteps))
            return;

        // If the node is missing, the cache stays unchanged, so writeUnstored tries the same step
        // again later.
        if (OvChainTree::write (snapshotNode (tree, chainerIndex, snapIndex), kind, chainerIndex, step, value))
            stored[(size_t) step] = value;
    }

    void StepWriter::writeAll (const ValueOf& valueOf)
    {
        for (int step = 0; step < numSteps; ++step)
            write (step, valueOf (step));
    }

    void StepWriter::writeUnstored (const ValueOf& valueOf)
    {
        for (int step = 0; step < numSteps; ++step)
            if (valueOf (step) != stored[(size_t) step])
                write (step, valueOf (step));
    }
}
