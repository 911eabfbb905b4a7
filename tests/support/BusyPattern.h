#pragma once

#include <juce_core/juce_core.h>

// The busy grid pattern that the tests and the benchmarks play: every chainer
// at speed index 4 (a chain step is a quarter beat) over chains of 8 in the
// fixed directions, blocks of 8 steps with rolls, timing shifts and swing.
// With randomness it adds humanize, shuffled blocks and the random chain
// direction. Track, block and step indices are 0-based here.
//
// The values are defined once; GridPatterns.h writes them into the data
// models, applyBusyPattern() into a saved state (for a processor or a hosted
// bundle, which only takes what a state holds).
namespace ovkeva::test::busy
{
    constexpr double swing = 0.4;
    constexpr double humanize (bool randomness)                 { return randomness ? 0.8 : 0.0; }
    constexpr int chainSpeed = 4;
    constexpr int chainSize = 6;                                 // 8 chain steps
    constexpr int chainDirection (int t, bool randomness)       { return randomness && t == 7 ? 4 : t % 4; }
    constexpr int blockSize = 7;                                 // 8 steps
    constexpr int blockDirection (int b, bool randomness)       { return randomness && b % 2 == 1 ? 3 : b % 2; }
    constexpr bool stepOn (int t, int b, int k)                 { return (k + b + t) % 3 != 0; }
    constexpr float gate (int t, int k)                         { return (float) (30 + 10 * ((k + t) % 7)); }
    constexpr float pitch (int b, int k)                        { return (float) ((k * 5 + b) % 12); }
    constexpr int roll (int k)                                  { return k == 2 ? 3 : (k == 5 ? 2 : (k == 7 ? 4 : 1)); }
    constexpr float shift (int b, int k)                        { return (float) (((k + b) % 5) - 2) * 30.0f; }
    constexpr float velocity (int k)                            { return (float) (60 + 8 * k); }

    // Writes the pattern into a saved state of the plug-in (root "OVKEVAFREE"
    // with its parameters as attributes and the "maintree" child): snapshot A
    // of all eight tracks and chainers. With allStepsOn every step plays.
    inline void applyBusyPattern (juce::XmlElement& state, bool randomness, bool allStepsOn)
    {
        const auto num = [] (int i) { return juce::String (i + 1); };

        state.setAttribute ("swing", swing);
        state.setAttribute ("humanize", humanize (randomness));

        auto* mainTree = state.getChildByName ("maintree");

        if (mainTree == nullptr)
            return;

        for (int t = 0; t < 8; ++t)
        {
            auto* track = mainTree->getChildByName ("tk" + num (t) + "te");
            auto* snap = track != nullptr ? track->getChildByName ("sp1te") : nullptr;

            if (snap == nullptr)
                continue;

            for (int b = 0; b < 8; ++b)
            {
                const auto prefix = "tk" + num (t) + "_bk" + num (b) + "_";
                snap->setAttribute (prefix + "sz", blockSize);
                snap->setAttribute (prefix + "dr", blockDirection (b, randomness));

                for (int k = 0; k < 8; ++k)
                {
                    snap->setAttribute (prefix + "oo" + num (k), allStepsOn || stepOn (t, b, k) ? 1 : 0);
                    snap->setAttribute (prefix + "g" + num (k), gate (t, k));
                    snap->setAttribute (prefix + "pc" + num (k), pitch (b, k));
                    snap->setAttribute (prefix + "r" + num (k), roll (k));
                    snap->setAttribute (prefix + "st" + num (k), shift (b, k));
                    snap->setAttribute (prefix + "v" + num (k), velocity (k));
                }
            }
        }

        if (auto* chainers = mainTree->getChildByName ("cte"))
        {
            for (int c = 0; c < 8; ++c)
            {
                auto* chainer = chainers->getChildByName ("tk" + num (c) + "te");
                auto* snap = chainer != nullptr ? chainer->getChildByName ("sp1te") : nullptr;

                if (snap == nullptr)
                    continue;

                snap->setAttribute ("c" + num (c) + "_sd", chainSpeed);
                snap->setAttribute ("c" + num (c) + "_sz", chainSize);
                snap->setAttribute ("c" + num (c) + "_dr", chainDirection (c, randomness));
            }
        }
    }
}
