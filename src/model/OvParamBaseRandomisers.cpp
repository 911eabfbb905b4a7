/*
 * Fills grid and chainer snapshot nodes in the main tree with random values. The current snapshot
 * and the block or chain sizes are read from host parameters. Each public randomiser reseeds
 * random, and the tree writes pass no undo manager, so they do not enter the undo history. The
 * helpers map a 0-based track or chainer onto profile rows through fixed offsets inside its
 * parameter group. A size value of 3 writes steps 1..4.
 */
#include "model/OvParamBase.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/OvScopedTreeAccess.h"
#include "model/OvTreeValues.h"

namespace tk = ovkeva::treekeys;
namespace tv = ovkeva::treevalue;

namespace
{
    using P = OvKeva_ParamProfile;

    // Parameter rows the randomisers read (t0: track 0..2, j0: chainer 0..2).
    int trackSnapIndex (int t0)               { return P::trackGroupStart + P::trackGroupSize * t0 + 2; }
    int trackStepParamIndex (int t0)          { return P::trackGroupStart + P::trackGroupSize * t0 + 7; }
    // Block sizes sit on every second row from offset 12. For example, track t0 0 with block 3 is
    // at trackGroupStart + 12 + 2 * 2 = trackGroupStart + 16.
    int trackBlockSizeIndex (int t0, int b)   { return P::trackGroupStart + P::trackGroupSize * t0 + 12 + 2 * (b - 1); }
    int chainerSizeIndex (int j0)             { return P::chainerGroupStart + P::chainerGroupSize * j0 + 2; }
    int chainerSnapIndex (int j0)             { return P::chainerGroupStart + P::chainerGroupSize * j0 + 3; }
}

// Truncates toward zero; an index out of range reads as 0 because the getter leaves value
// untouched.
int OvParamBase::readIntParam (int index) const
{
    float value = 0.0f;
    getValueFromValueTree (value, index);
    return (int) value;
}

juce::ValueTree OvParamBase::currentGridSnapshotNode (int t0) const
{
    // Only the tracks that have host parameters can be randomised; requests
    // for the others (learned triggers for tracks 4..8) find no node.
    if (! juce::isPositiveAndBelow (t0, P::numParamTracks))
        return {};

    // The snapshot parameter is read as a 0-based snapshot, as gridSnapshotNode expects.
    return gridSnapshotNode (t0, readIntParam (trackSnapIndex (t0)));
}

void OvParamBase::EuclidTrkRnd (int)
{
    random.setSeedRandomly();
}

void OvParamBase::randomiseGridSteps (int t0, int firstBlock, int lastBlock)
{
    random.setSeedRandomly();

    // The lock is taken after the reseed and before the node lookup, so the snapshot cannot change
    // between the lookup and the writes.
    const OvScopedTreeAccess access (stateLock);
    auto snap = currentGridSnapshotNode (t0);

    if (! snap.isValid())
        return;

    // Tree keys use 1-based tracks.
    const int t = t0 + 1;

    for (int b = firstBlock; b <= lastBlock; ++b)
    {
        const int size = readIntParam (trackBlockSizeIndex (t0, b));

        // Writes size + 1 on/off flags, each set to true or false by nextBool.
        for (int k = 1; k <= size + 1; ++k)
            snap.setProperty (tk::stepKey (t, b, tk::StepValue::onOff, k), random.nextBool(), nullptr);
    }
}

void OvParamBase::GridTrkRnd (int track)
{
    randomiseGridSteps (track, 1, 8);
}

void OvParamBase::GridBlkRnd (int track, int block)
{
    // block is 0-based; outside 0..7 the call only reseeds.
    if (! juce::isPositiveAndBelow (block, 8))
    {
        random.setSeedRandomly();
        return;
    }

    randomiseGridSteps (track, block + 1, block + 1);
}

void OvParamBase::ChainerRnd (int j0)
{
    random.setSeedRandomly();

    if (! juce::isPositiveAndBelow (j0, P::numParamChainers))
        return;

    const int j = j0 + 1;
    const OvScopedTreeAccess access (stateLock);
    auto snap = chainerSnapshotNode (j0, readIntParam (chainerSnapIndex (j0)));

    if (! snap.isValid())
        return;

    const int size = readIntParam (chainerSizeIndex (j0));

    // Writes size + 2 chain steps, each set to a block index 0..7 by nextInt(8). With size 2,
    // steps 1..4 are written.
    for (int k = 1; k <= size + 2; ++k)
        snap.setProperty (tk::chainBlockKey (j, k), random.nextInt (8), nullptr);
}

void OvParamBase::StepSliderRnd()
{
    random.setSeedRandomly();

    // Parameter 0 gives the 0-based track to randomise.
    const int t0 = readIntParam (0);
    const OvScopedTreeAccess access (stateLock);
    auto snap = currentGridSnapshotNode (t0);

    if (! snap.isValid())
        return;

    const int t = t0 + 1;

    // The "step param" choice runs velocity .. roll, the values of the
    // set-all boxes, in their ranges (a roll of 0 to 7 more notes).
    const auto stepValue = (tv::StepValue) (1 + juce::jlimit (0, 5, readIntParam (trackStepParamIndex (t0))));
    const auto range = tv::setAllRange (stepValue);
    const bool bipolar = range.min < 0.0f;

    // The depth and the current values as the editor shows them: in range,
    // whatever the tree holds.
    const float depth = tv::randomDepth (mainTree);

    const float span = range.max - range.min;
    // Divides by the span, but never by less than 1.
    const float scale = 1.0f / juce::jmax (1.0f, span);

    for (int b = 1; b <= 8; ++b)
    {
        const int size = readIntParam (trackBlockSizeIndex (t0, b));

        for (int k = 1; k <= size + 1; ++k)
        {
            const auto key = tk::stepKey (t, b, stepValue, k);
            const float r = random.nextFloat();
            float newValue;

            // At full depth the old value is ignored: bipolar values spread over min..max, the
            // others over 0..max.
            if (depth == 1.0f)
            {
                newValue = bipolar ? range.min + span * r : range.max * r;
            }
            else
            {
                const float current = tv::stepValue (snap, key, stepValue);
                // Moves the normalised value up or down by up to depth; the direction is a coin
                // flip.
                const float move = random.nextBool() ? r * depth : -(r * depth);

                if (bipolar)
                {
                    // Maps to -1..1, moves, clamps and maps back. With min -12, max 12, current 0
                    // and move 0.25: x = 1 - 1 + 0.25 = 0.25, so the new value is -12 + 24 * 1.25
                    // / 2 = 3.
                    const float x = juce::jlimit (-1.0f, 1.0f, 2.0f * (current - range.min) * scale - 1.0f + move);
                    newValue = range.min + span * (x + 1.0f) * 0.5f;
                }
                else
                {
                    // With max 100, span 100, current 50 and move -0.2: x = 0.3, so the new value
                    // is 30.
                    const float x = juce::jlimit (0.0f, 1.0f, current * scale + move);
                    newValue = range.max * x;
                }
            }

            // Floors, so the stored values are whole numbers held as doubles.
            snap.setProperty (key, (double) std::floor (newValue), nullptr);
        }
    }
}
