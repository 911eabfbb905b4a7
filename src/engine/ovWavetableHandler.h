#pragma once

#include <cmath>
#include <functional>

// The waveforms of the LFO sources, as functions of the phase 0..1. The LFO
// engines sample them into lookup tables once; nothing evaluates them per
// sample. One instance per process, held through juce::SharedResourcePointer.
class ovWavetableHandler
{
public:
    static constexpr int numWaveforms = 8;

    using WaveFunction = std::function<float (float)>;

    // Waveform 0 bell, 1 triangle, 2 rising ramp, 3 S-curve, 4 zigzag,
    // 5 soft square (low, then high), 6 three steps, 7 four steps; any other
    // index gives the bell.
    static WaveFunction getWavetableFunc (int index)
    {
        constexpr double pi = 3.14159265358979323846;

        switch (index)
        {
            case 1: return [] (float x) { return x <= 0.5f ? 2.0f * x : 2.0f - 2.0f * x; };
            case 2: return [] (float x) { return x; };
            case 3: return [] (float x)
            {
                constexpr double k = 3.482202253184496; // 2^1.8
                return x < 0.5f ? (float) (k * std::pow ((double) x, 2.8))
                                : (float) (1.0 - k * std::pow (1.0 - (double) x, 2.8));
            };
            case 4: return [] (float x)
            {
                if (x < 0.35f)  return 1.85714f * x;
                if (x < 0.65f)  return 1.0f - x;
                return 1.85714f * x - 0.85714f;
            };
            case 5: return [pi] (float x)
            {
                const auto a = (float) std::atan (100.0 * std::sin (2.0 * pi * (0.5 + (double) x)));
                return a >= -1.5707958f ? std::fmin (a * 0.31831f + 0.5f, 1.0f) : 0.0f;
            };
            case 6: return [] (float x)
            {
                if (x <= 0.333333f) return 0.0f;
                if (x <= 0.666666f) return 0.5f;
                return 1.0f;
            };
            case 7: return [] (float x)
            {
                if (x <= 0.25f) return 0.0f;
                if (x <= 0.5f)  return 0.333333f;
                if (x <= 0.75f) return 0.666666f;
                return 1.0f;
            };
            default: return [pi] (float x)
            {
                const auto s = (float) (0.04 * std::cos (4.0 * pi * (double) x) - 0.5 * std::cos (2.0 * pi * (double) x));
                return s >= -0.46f ? std::fmin (s + 0.46f, 1.0f) : 0.0f;
            };
        }
    }
};
