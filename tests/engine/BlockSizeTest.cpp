#include <gtest/gtest.h>

#include "support/GridPatterns.h"

// Whether and when a note sounds does not depend on how the host cuts its
// blocks: the same pattern rendered with host blocks of 32, 512, 1024 and
// 4096 samples gives the same notes in the same order on every channel, each
// at the same sample give or take one (a note-on that cuts a pending note at
// the first sample of a block moves to the second).
namespace
{
using namespace ovkeva::test;

Score render (int blockSize)
{
    EngineRig rig (48000.0, 4096, 5);
    setUpBusyPattern (rig, false);
    return rig.play (48000 * 8, blockSize);
}

TEST (BlockSize, SamePatternSameNotesWhateverTheHostBlockSize)
{
    const auto reference = render (32);
    ASSERT_GT (noteOns (reference).size(), 1500u);

    for (int blockSize : { 512, 1024, 4096 })
    {
        SCOPED_TRACE (blockSize);
        const auto other = render (blockSize);

        for (int channel = 1; channel <= 8; ++channel)
        {
            const auto a = onChannel (reference, channel);
            const auto b = onChannel (other, channel);
            ASSERT_EQ (a.size(), b.size()) << "channel " << channel;

            for (size_t i = 0; i < a.size(); ++i)
            {
                ASSERT_EQ (a[i].isNoteOn, b[i].isNoteOn) << a[i] << " / " << b[i];
                ASSERT_EQ (a[i].note, b[i].note) << a[i] << " / " << b[i];
                ASSERT_EQ (a[i].velocity, b[i].velocity) << a[i] << " / " << b[i];
                ASSERT_LE (std::abs (a[i].sample - b[i].sample), 1) << a[i] << " / " << b[i];
            }
        }
    }
}
}
