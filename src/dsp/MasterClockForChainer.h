#pragma once

#include <array>
#include <juce_core/juce_core.h>

/** The clock of a chainer: 128 chain positions locked to the host's position.

    One chain position lasts 16, 8, 4, 2 or 1 sixteenth notes for speed 0..4,
    so a cycle of 128 positions spans 512, 256, 128, 64 or 32 beats. Chain
    position k of the song (counted from its start) begins at k position
    lengths exactly; the chainer finds these boundaries in each host block
    arithmetically from the block's position and tempo.
*/
template <typename FloatType>
class MasterClockForChainer
{
public:
    static constexpr int numSpeeds = 5;
    static constexpr int numPositions = 128;

    MasterClockForChainer() = default;

    /** The length of one chain position in beats, for a speed index (limited to 0..4). */
    static FloatType positionBeats (int speedIndex) noexcept
    {
        return (FloatType) (positionSixteenths[(size_t) juce::jlimit (0, numSpeeds - 1, speedIndex)] * 0.25);
    }

    // Set by the main engine when the host tempo changes; the clock derives
    // everything from the host position, so it only clears it.
    bool tempoChanged = false;

    // Length of one chain position in sixteenth notes, by speed 0..4.
    static constexpr std::array<double, numSpeeds> positionSixteenths { 16.0, 8.0, 4.0, 2.0, 1.0 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MasterClockForChainer)
};
