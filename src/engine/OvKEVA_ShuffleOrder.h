#pragma once

#include <algorithm>
#include <random>
#include <vector>
#include <juce_core/juce_core.h>

namespace ovkeva::engine
{
    // Refills `list` with 0..length-1 in a uniformly shuffled order, seeded
    // with 0..4999 from the caller's generator. Does not allocate once the
    // list has room for `length` entries.
    inline void fillShuffledOrder (std::vector<int>& list, int length, juce::Random& random)
    {
        list.clear();

        for (int i = 0; i < length; ++i)
            list.push_back (i);

        std::mt19937_64 engine ((std::uint64_t) (juce::int64) random.nextInt (5000));
        std::shuffle (list.begin(), list.end(), engine);
    }

    // The next entry of the current shuffled round of `length` entries; a new
    // round starts when the list is used up or the length has changed.
    inline int nextShuffled (std::vector<int>& list, int& listLength, int length, juce::Random& random)
    {
        if (length != listLength || list.empty())
        {
            fillShuffledOrder (list, length, random);
            listLength = length;
        }

        const auto next = list.front();
        list.erase (list.begin());
        return next;
    }
}
