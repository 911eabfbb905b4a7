#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <functional>

/** How the chainer editor reads and writes the chain of one chainer snapshot
    in the main tree: node "cte" / "tk<u>te" / "sp<s>te", int properties
    "c<u>_sbk<i>" (block row) and "c<u>_ssp<i>" (snapshot choice) for the
    chain steps i = 1..128.

    Chainers, snapshots and steps are 0-based here. The node is looked up
    afresh on every call, so a state load that replaced the tree's children
    never leaves a writer holding a detached node. Message thread only.
*/
namespace OvChainTree
{
    enum class Kind { blockRow, snapChoice };

    /** The snapshot node, or an invalid tree when any node on the way is missing. */
    juce::ValueTree snapshotNode (const juce::ValueTree& mainTree, int chainer, int snapshot);

    juce::Identifier key (Kind kind, int chainer, int step);

    /** The stored value as the chainer model reads it: a block row 0..8
        (anything outside 0..7 is the empty row 8; an absent property is the
        default chain's block, step mod 4), a snapshot choice 0..8 (absent: 0). */
    int read (const juce::ValueTree& node, Kind kind, int chainer, int step);

    /** Writes the value without the undo manager, only when the node holds
        something else (or nothing): rewriting what is there would notify the
        tree's listeners and mark the preset as changed. Returns whether the
        node exists. */
    bool write (juce::ValueTree node, Kind kind, int chainer, int step, int value);

    /** One kind of value of the 128 chain steps of the chainer snapshot a
        widget shows, and what the tree held of them when last loaded or
        written. Writing only what changed leaves the tree, its listeners
        and the preset's changed mark alone when nothing did. */
    class StepWriter
    {
    public:
        static constexpr int numSteps = 128;
        using ValueOf = std::function<int (int step)>;

        explicit StepWriter (Kind k) : kind (k) {}

        void setTree (juce::ValueTree mainTree)     { tree = mainTree; }
        void setChainer (int chainer) noexcept      { chainerIndex = chainer; }
        void setSnapshot (int snapshot) noexcept    { snapIndex = snapshot; }
        int getSnapshot() const noexcept            { return snapIndex; }

        /** Hands every step's stored value (in range) to take; false, with
            nothing taken, when the snapshot node is missing. */
        bool load (const std::function<void (int step, int value)>& take);

        /** Writes one step's value where the tree holds another. */
        void write (int step, int value);

        /** Writes every step's value where the tree holds another. */
        void writeAll (const ValueOf& valueOf);

        /** Writes the steps whose value differs from what was last loaded or
            written: edits that never reached the tree. */
        void writeUnstored (const ValueOf& valueOf);

    private:
        const Kind kind;
        juce::ValueTree tree;
        int chainerIndex = 0;
        int snapIndex = 0;
        std::array<int, numSteps> stored {};
    };
}
