#include "plugin/PluginProcessor.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/OvScopedTreeAccess.h"

// Snapshot and block copies for the editor's drag and drop. Each writes the
// data model (what the engines play) and the main tree (what is saved and
// shown) side by side, under the parameter base's lock, with the processor's
// main-tree listener detached and without the undo manager: a copy is not an
// undo step and does not mark the preset as changed.

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;

namespace
{
    bool isSlot (int index) noexcept { return juce::isPositiveAndBelow (index, 8); }

    // Fallbacks for keys missing in the source node: the tree's own defaults.
    struct StepCopy { tk::StepValue value; float fallback; };

    constexpr StepCopy floatStepValues[] = {
        { tk::StepValue::velocity, 100.0f },
        { tk::StepValue::gate, 50.0f },
        { tk::StepValue::pitch, 0.0f },
        { tk::StepValue::probability, 100.0f },
        { tk::StepValue::shift, 0.0f },
    };

    constexpr int defaultBlockDir = 0;
    constexpr int defaultBlockSize = 3;
    constexpr int defaultRoll = 0;

    // Holds exclusive access to the trees and keeps the processor off the
    // main tree for the length of a copy.
    struct CopyScope
    {
        CopyScope (juce::CriticalSection& lockToUse, juce::ValueTree& treeToUse, juce::ValueTree::Listener& listenerToUse)
            : access (lockToUse), tree (treeToUse), listener (listenerToUse)
        {
            tree.removeListener (&listener);
        }

        ~CopyScope() { tree.addListener (&listener); }

        const OvScopedTreeAccess access;
        juce::ValueTree& tree;
        juce::ValueTree::Listener& listener;
    };
}

// Copies one block's keys between snapshot nodes, renaming them from the
// source track and block to the destination's (1-based numbers).
void OvkevaAudioProcessor::copyBlockKeys (const juce::ValueTree& source, juce::ValueTree& dest,
                                          int sourceTrack, int sourceBlock, int destTrack, int destBlock)
{
    if (! dest.isValid())
        return;

    dest.setProperty (tk::blockDirKey (destTrack, destBlock),
                      mv::readInt (source, tk::blockDirKey (sourceTrack, sourceBlock), defaultBlockDir), nullptr);
    dest.setProperty (tk::blockSizeKey (destTrack, destBlock),
                      mv::readInt (source, tk::blockSizeKey (sourceTrack, sourceBlock), defaultBlockSize), nullptr);

    for (int k = 1; k <= KevaGridModeData::numSteps; ++k)
    {
        const auto onOff = tk::StepValue::onOff;
        dest.setProperty (tk::stepKey (destTrack, destBlock, onOff, k),
                          mv::readInt (source, tk::stepKey (sourceTrack, sourceBlock, onOff, k), 0), nullptr);

        for (const auto& step : floatStepValues)
            dest.setProperty (tk::stepKey (destTrack, destBlock, step.value, k),
                              (double) mv::readFloat (source, tk::stepKey (sourceTrack, sourceBlock, step.value, k), step.fallback),
                              nullptr);

        const auto roll = tk::StepValue::roll;
        dest.setProperty (tk::stepKey (destTrack, destBlock, roll, k),
                          mv::readInt (source, tk::stepKey (sourceTrack, sourceBlock, roll, k), defaultRoll), nullptr);
    }
}

void OvkevaAudioProcessor::copyPasteGridSnapshot (int t1, int t2, int s1, int s2)
{
    if (! (isSlot (t1) && isSlot (t2) && isSlot (s1) && isSlot (s2)))
        return;

    completeSnapshotParameters();
    const CopyScope scope (stateLock, mainTree, *this);

    const auto record = gridData.trk[t1].snap[s1];
    gridData.trk[t2].snap[s2] = record;

    const auto source = gridSnapshotNode (t1, s1);
    auto dest = gridSnapshotNode (t2, s2);

    if (! dest.isValid())
        return;

    if (t1 == t2)
    {
        dest.copyPropertiesFrom (source, nullptr);
        return;
    }

    dest.setProperty (tk::masterChainerKey (t2 + 1), mv::readInt (source, tk::masterChainerKey (t1 + 1), t1), nullptr);

    for (int b = 1; b <= KevaGridModeData::numBlocks; ++b)
        copyBlockKeys (source, dest, t1 + 1, b, t2 + 1, b);
}

void OvkevaAudioProcessor::copyPasteChnerSnapshot (int ch1, int ch2, int s1, int s2)
{
    if (! (isSlot (ch1) && isSlot (ch2) && isSlot (s1) && isSlot (s2)))
        return;

    completeSnapshotParameters();
    const CopyScope scope (stateLock, mainTree, *this);

    const auto record = chainerData.chner[ch1].snap[s1];
    chainerData.chner[ch2].snap[s2] = record;

    const auto source = chainerSnapshotNode (ch1, s1);
    auto dest = chainerSnapshotNode (ch2, s2);

    if (! dest.isValid())
        return;

    if (ch1 == ch2)
    {
        dest.copyPropertiesFrom (source, nullptr);
        return;
    }

    // The keys carry the chainer number: rename them to the destination's.
    const juce::String sourcePrefix ("c" + juce::String (ch1 + 1) + "_");
    const juce::String destPrefix ("c" + juce::String (ch2 + 1) + "_");

    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i).toString();

        if (name.startsWith (sourcePrefix))
            dest.setProperty (destPrefix + name.substring (sourcePrefix.length()), source.getProperty (name), nullptr);
    }
}

void OvkevaAudioProcessor::copyPasteBlockState (int t1, int t2, int b1, int b2)
{
    if (! (isSlot (t1) && isSlot (t2) && isSlot (b1) && isSlot (b2)))
        return;

    completeSnapshotParameters();
    const CopyScope scope (stateLock, mainTree, *this);

    const int s1 = juce::jlimit (0, 7, (int) gridData.trk[t1].curSnap);
    const int s2 = juce::jlimit (0, 7, (int) gridData.trk[t2].curSnap);

    const auto record = gridData.trk[t1].snap[s1].blk[b1];
    gridData.trk[t2].snap[s2].blk[b2] = record;

    const auto source = gridSnapshotNode (t1, s1);
    auto dest = gridSnapshotNode (t2, s2);
    copyBlockKeys (source, dest, t1 + 1, b1 + 1, t2 + 1, b2 + 1);
}
