#include <gtest/gtest.h>

#include <numeric>

#include "engine/OvKEVA_ShuffleOrder.h"

// The shuffled orders are part of what a saved pattern plays: the quick start
// of the generator must give exactly the standard engine's numbers, for every
// seed the shuffles use, well past the outputs it makes itself.
namespace
{
using ovkeva::engine::Mt64Start;

TEST (ShuffleOrder, QuickGeneratorStartGivesTheStandardEnginesNumbers)
{
    for (std::uint64_t seed = 0; seed < 5000; ++seed)
    {
        std::mt19937_64 reference (seed);
        Mt64Start quick (seed);

        for (int k = 0; k < 400; ++k)
            ASSERT_EQ (quick(), reference()) << "seed " << seed << ", output " << k;
    }
}

TEST (ShuffleOrder, OrdersMatchTheStandardShuffleForEveryLengthInUse)
{
    // Block rounds have up to 8 entries, chain rounds up to 128.
    for (int length : { 1, 2, 3, 5, 8, 13, 64, 127, 128 })
    {
        juce::Random random (length), same (length);
        std::vector<int> list;
        list.reserve (128);

        for (int round = 0; round < 200; ++round)
        {
            std::vector<int> expected ((size_t) length);
            std::iota (expected.begin(), expected.end(), 0);
            std::mt19937_64 engine ((std::uint64_t) (juce::int64) same.nextInt (5000));
            std::shuffle (expected.begin(), expected.end(), engine);

            ovkeva::engine::fillShuffledOrder (list, length, random);
            ASSERT_EQ (list, expected) << "length " << length << ", round " << round;
        }
    }
}
}
