#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>
#include <juce_core/juce_core.h>

namespace ovkeva::engine
{
    // The outputs of a std::mt19937_64 seeded with one value, made without
    // seeding and twisting its whole state of 312 words: output k < 156 of
    // the first twist needs only the seeded words k, k + 1 and k + 156, so a
    // shuffle of a few entries costs about a tenth of the standard engine's
    // start. Past those outputs the standard engine takes over.
    class Mt64Start
    {
    public:
        using result_type = std::uint64_t;
        static constexpr result_type min() noexcept   { return 0; }
        static constexpr result_type max() noexcept   { return ~result_type (0); }

        explicit Mt64Start (result_type seed) noexcept : seedValue (seed)   { words[0] = seed; }

        result_type operator()()
        {
            if (count >= shift)
            {
                if (! rest.has_value())
                {
                    rest.emplace (seedValue);
                    rest->discard (count);
                }

                ++count;
                return (*rest)();
            }

            const auto k = (size_t) count++;
            seedUpTo (k + shift);

            const auto y = (words[k] & upperMask) | (words[k + 1] & lowerMask);
            auto z = words[k + shift] ^ (y >> 1) ^ ((y & 1) != 0 ? matrix : 0);

            z ^= (z >> 29) & 0x5555555555555555ull;
            z ^= (z << 17) & 0x71d67fffeda60000ull;
            z ^= (z << 37) & 0xfff7eee000000000ull;
            return z ^ (z >> 43);
        }

    private:
        static constexpr int shift = 156;  // the engine's m; also the outputs made here
        static constexpr result_type matrix = 0xb5026f5aa96619e9ull;
        static constexpr result_type seedMultiplier = 6364136223846793005ull;
        static constexpr result_type lowerMask = (result_type (1) << 31) - 1;
        static constexpr result_type upperMask = ~lowerMask;

        void seedUpTo (result_type last) noexcept
        {
            for (; numSeeded <= last; ++numSeeded)
            {
                const auto previous = words[numSeeded - 1];
                words[numSeeded] = seedMultiplier * (previous ^ (previous >> 62)) + (result_type) numSeeded;
            }
        }

        result_type seedValue;
        result_type words[2 * shift] {};
        result_type numSeeded = 1;
        unsigned long long count = 0;
        std::optional<std::mt19937_64> rest;
    };

    // Refills `list` with 0..length-1 in a uniformly shuffled order, seeded
    // with 0..4999 from the caller's generator. Does not allocate once the
    // list has room for `length` entries.
    inline void fillShuffledOrder (std::vector<int>& list, int length, juce::Random& random)
    {
        list.clear();

        for (int i = 0; i < length; ++i)
            list.push_back (i);

        Mt64Start engine ((std::uint64_t) (juce::int64) random.nextInt (5000));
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
