#include <gtest/gtest.h>

#include "support/GridPatterns.h"

// Whether and when a note sounds does not depend on how the host cuts its
// blocks: the busy pattern, with humanize, shuffled blocks and the random
// chain direction seeded alike, gives the very same score with host blocks
// of 32, 64, 512 and 4096 samples, at 44.1, 48 and 96 kHz.
namespace
{
using namespace ovkeva::test;

Score render (double rate, int blockSize)
{
    EngineRig rig (rate, 4096, 5);
    setUpBusyPattern (rig, true);
    return rig.play ((juce::int64) rate * 8, blockSize);
}

TEST (BlockSize, SamePatternSameNotesWhateverTheHostBlockSize)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto reference = lines (render (rate, 32));
        ASSERT_GT (reference.size(), 3000u);

        for (int blockSize : { 64, 512, 4096 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, blocks of " + juce::String (blockSize));
            EXPECT_EQ (lines (render (rate, blockSize)), reference);
        }
    }
}
}
