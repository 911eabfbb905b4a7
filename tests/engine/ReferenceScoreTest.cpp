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
        { Pattern::plain,         44100.0,   96,   37, "bc21af4d38d819ee" },
        { Pattern::plain,         48000.0,  512, 4096, "6ff0a8920e0d5aed" },
        { Pattern::plain,         96000.0, 4096,  128, "a94a5da8d0ee56b9" },
        { Pattern::random,        44100.0,  512,   32, "c01947eeb39de494" },
        { Pattern::random,        48000.0, 4096,  333, "384576e369bc6c28" },
        { Pattern::random,        96000.0,   96, 1024, "9520d1fd0a35ef2f" },
        { Pattern::allDirections, 44100.0, 4096,   64, "b5b8bda8c9969422" },
        { Pattern::allDirections, 48000.0,   96, 2048, "c47d086c56db9f3f" },
        { Pattern::allDirections, 96000.0,  512,   17, "373cd351e850773e" },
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
