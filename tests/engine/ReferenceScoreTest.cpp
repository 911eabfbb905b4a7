#include <gtest/gtest.h>

#include "support/GridPatterns.h"

// Long scores of busy patterns, pinned: every note of eight tracks over
// about twenty seconds of a host that counts in, changes tempo, jumps back,
// loops (wrapping inside its blocks), stops and starts part-way through a
// beat. A digest of each score is recorded here; a change that moves, adds or
// drops a single note fails. When notes change on purpose, the new digests
// are printed by the failing test.
namespace
{
using namespace ovkeva::test;

enum class Pattern { plain, random, allDirections };

void setUp (EngineRig& rig, Pattern pattern)
{
    setUpBusyPattern (rig, pattern != Pattern::plain);

    if (pattern == Pattern::allDirections)
    {
        for (int t = 0; t < 8; ++t)
        {
            rig.chain (t).dir = t % 6;
            rig.chain (t).spd = 2 + t % 3;

            for (int b = 0; b < 8; ++b)
                rig.block (t, b).dir = (b + t) % 4;
        }

        rig.global.swing.value = -0.55;
    }
}

Score render (Pattern pattern, double rate, int blockSize)
{
    EngineRig rig (rate, 4096, 17);
    setUp (rig, pattern);
    const auto second = (juce::int64) rate;
    Score score;
    auto keep = [&score] (const Score& more) { score.insert (score.end(), more.begin(), more.end()); };

    rig.startPpq = -0.7;
    keep (rig.play (4 * second, blockSize));
    rig.bpm = 133.0;
    keep (rig.play (2 * second, blockSize));
    rig.startPpq += 3.0 - rig.positionAt (rig.now);
    keep (rig.play (3 * second, blockSize));

    const auto loopStart = std::ceil (rig.positionAt (rig.now));
    rig.loopHost (loopStart, loopStart + 3.5, false);
    keep (rig.play (5 * second, blockSize));
    rig.stopLooping();
    keep (rig.stopFor (second / 3, blockSize));

    rig.startPpq += 40.25 - rig.positionAt (rig.now);
    keep (rig.play (6 * second, blockSize));
    keep (rig.stopFor (blockSize, blockSize));
    return score;
}

// FNV-1a over the score's lines, as 16 hex digits.
juce::String digest (const Score& score)
{
    juce::uint64 hash = 14695981039346656037ull;

    for (const auto& line : lines (score))
        for (auto c : line + "\n")
            hash = (hash ^ (juce::uint64) c) * 1099511628211ull;

    return juce::String::toHexString ((juce::int64) hash).paddedLeft ('0', 16);
}

TEST (ReferenceScore, BusyPatternsPlayTheirRecordedNotes)
{
    // Each score is rendered at two host block sizes, which must agree.
    struct Case { Pattern pattern; double rate; int blockSize, otherBlockSize; const char* digest; };

    const Case cases[] {
        { Pattern::plain,         44100.0,   96,   37, "1702407a590f654b" },
        { Pattern::plain,         48000.0,  512, 4096, "babaf2b10d288d84" },
        { Pattern::plain,         96000.0, 4096,  128, "b8e8e97f478eb19e" },
        { Pattern::random,        44100.0,  512,   32, "e0c60df581f34c57" },
        { Pattern::random,        48000.0, 4096,  333, "9a42d6ad0a7fe55f" },
        { Pattern::random,        96000.0,   96, 1024, "3dca10df96018b46" },
        { Pattern::allDirections, 44100.0, 4096,   64, "e577a1ad8327a7cd" },
        { Pattern::allDirections, 48000.0,   96, 2048, "ceb6762d66168e44" },
        { Pattern::allDirections, 96000.0,  512,   17, "f88fd47944bfe409" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ((int) c.pattern) + " at " + juce::String (c.rate) + " Hz, blocks of "
                      + juce::String (c.blockSize));
        const auto score = render (c.pattern, c.rate, c.blockSize);
        EXPECT_GT (noteOns (score).size(), 4000u);
        EXPECT_EQ (digest (score), juce::String (c.digest));
        EXPECT_EQ (digest (render (c.pattern, c.rate, c.otherBlockSize)), juce::String (c.digest));
    }
}
}
