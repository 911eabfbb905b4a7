#include <gtest/gtest.h>

#include <functional>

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

// Edits made while a track waits for its next step move that step, and a new
// chain speed moves where the chain goes on; they land the same whatever the
// host's block size. The edits happen every 4096 samples, a boundary that
// every block size here shares, and alternate between two values: slow
// chains (a step every 6000 samples) leave long waits in which an edit can
// bring the next step forward into the block.
TEST (BlockSize, EditsWhileAStepIsAwaitedLandAlikeWhateverTheHostBlockSize)
{
    using Edit = std::function<void (EngineRig&, bool)>;

    const std::pair<const char*, Edit> edits[] {
        { "swing", [] (EngineRig& rig, bool odd) { rig.global.swing.value = odd ? 0.75 : -0.3; } },
        { "track swing switch", [] (EngineRig& rig, bool odd) { for (auto& on : rig.global.trkSwgOnOff) on = odd; } },
        { "humanize", [] (EngineRig& rig, bool odd) { rig.global.humanize.value = odd ? 1.0 : 0.1; } },
        { "track humanize switch", [] (EngineRig& rig, bool odd) { for (auto& on : rig.global.trkHumOnOff) on = odd; } },
        { "step shifts", [] (EngineRig& rig, bool odd)
          {
              for (int t = 0; t < 8; ++t)
                  for (int b = 0; b < 8; ++b)
                      for (auto& shift : rig.block (t, b).shift)
                          shift = odd ? -100.0f : 100.0f;
          } },
        { "block size", [] (EngineRig& rig, bool odd)
          {
              for (int t = 0; t < 8; ++t)
                  for (int b = 0; b < 8; ++b)
                      rig.block (t, b).size = odd ? 2 : 7;
          } },
        { "tempo", [] (EngineRig& rig, bool odd) { rig.bpm = odd ? 97.0 : 120.0; } },
        { "snapshot", [] (EngineRig& rig, bool odd) { for (auto& track : rig.grid.trk) track.curSnap = odd ? 1 : 0; } },
        { "chain speed", [] (EngineRig& rig, bool odd)
          {
              // A quarter beat (6000 samples) per chain position, or two beats.
              for (int c = 0; c < 8; ++c)
              {
                  rig.chain (c).spd = odd ? 4 : 1;
                  rig.chainers.chner[c].spdChanged = true;
              }
          } },
    };

    auto render = [] (const Edit& edit, int blockSize)
    {
        EngineRig rig (48000.0, 4096, 9);
        setUpBusyPattern (rig, true);

        for (int c = 0; c < 8; ++c)
            rig.chain (c).spd = 1;

        // Snapshot B: the pattern a fifth higher with its step shifts reversed.
        for (auto& track : rig.grid.trk)
        {
            track.snap[1] = track.snap[0];

            for (auto& blk : track.snap[1].blk)
                for (int k = 0; k < 8; ++k)
                {
                    blk.shift[k] = -blk.shift[k];
                    blk.pitch[k] += 7.0f;
                }
        }

        rig.beforeBlock = [&rig, &edit] (juce::int64 blockStart, int)
        {
            if (blockStart > 0 && blockStart % 4096 == 0)
                edit (rig, (blockStart / 4096) % 2 == 1);
        };

        return lines (rig.play (48000 * 6, blockSize));
    };

    for (const auto& [name, edit] : edits)
    {
        SCOPED_TRACE (name);
        const auto reference = render (edit, 4096);
        ASSERT_GT (reference.size(), 100u);

        for (int blockSize : { 32, 64, 512 })
            EXPECT_EQ (render (edit, blockSize), reference) << "blocks of " << blockSize;
    }
}
}
