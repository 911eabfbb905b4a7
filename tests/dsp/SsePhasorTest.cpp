/*
 * Tests OvSsePhasor for float and double. The tests cover the same ramp whether a destination is
 * 16-byte aligned or not, agreement with OvPhasor one sample ahead, a glide that steps once per
 * call, and a one-shot ramp that holds at 0.9999. They also cover the second channel in stereo,
 * and the settings and host sync. AlignedChannels fills its storage with −7, so samples left alone
 * can be seen.
 */
#include <gtest/gtest.h>
#include "dsp/OvPhasor.h"
#include "dsp/OvSsePhasor.h"

#include <vector>

namespace
{
// Storage for a two-channel block whose channels can start on or off a
// 16-byte boundary.
template <typename T>
struct AlignedChannels
{
    // Each channel gets 16 spare elements, room to snap up to a 16-byte boundary and step one
    // element past it. Storage must not be resized once the pointers are taken.
    AlignedChannels (int numSamples, bool aligned)
        : storage (2 * ((size_t) numSamples + 16), T (-7))
    {
        for (size_t c = 0; c < 2; ++c)
        {
            auto* p = juce::snapPointerToAlignment (storage.data() + c * ((size_t) numSamples + 16), (size_t) 16);
            pointers[c] = aligned ? p : p + 1;
        }

        numFrames = (size_t) numSamples;
    }

    juce::dsp::AudioBlock<T> block (size_t channels = 1)   { return { pointers, channels, numFrames }; }
    T* channel (size_t c)                                  { return pointers[c]; }

    std::vector<T> storage;
    T* pointers[2];
    size_t numFrames;
};

// Distance of two phases on the circle, so 0.99999 and 0 count as close.
template <typename T>
T phaseDistance (T a, T b)
{
    // 0.99999 and 0 differ by 0.99999, but their distance around the circle is 0.00001.
    const auto d = std::abs (a - b);
    return juce::jmin (d, T (1) - d);
}

template <typename T>
class OvSsePhasorTest : public ::testing::Test {};

using SampleTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE (OvSsePhasorTest, SampleTypes);

TYPED_TEST (OvSsePhasorTest, AlignedAndUnalignedDestinationsGiveTheSameRamp)
{
    using T = TypeParam;
    const auto tolerance = std::is_same_v<T, float> ? T (1e-4) : T (1e-12);

    struct Mode { bool oneshot; T offset; };

    for (auto mode : { Mode { false, 0 }, Mode { false, T (0.3) }, Mode { true, 0 }, Mode { true, T (0.3) } })
    {
        OvSsePhasor<T> vectorPhasor, scalarPhasor;
        AlignedChannels<T> aligned (1000, true), unaligned (1000, false);

        for (auto* p : { &vectorPhasor, &scalarPhasor })
        {
            p->prepare ({ 1000.0, 1000, 1 });
            p->setFrequency (T (3.7));
            p->setPhaseOffset (mode.offset);
            p->setOneshotState (mode.oneshot);
        }

        // Two calls, the second carrying the phase of the first; 301 is not a
        // multiple of the lane count, so the tail runs one by one.
        for (int call = 0; call < 2; ++call)
        {
            auto a = aligned.block(), u = unaligned.block();
            vectorPhasor.process (a, 301);
            scalarPhasor.process (u, 301);

            for (int i = 0; i < 301; ++i)
                ASSERT_LT (phaseDistance (aligned.channel (0)[i], unaligned.channel (0)[i]), tolerance)
                    << "oneshot " << mode.oneshot << " offset " << mode.offset << " sample " << i;

            // The end phases must match too, so the second call starts both phasors from the same
            // place.
            ASSERT_LT (phaseDistance (vectorPhasor.getCurPhasePos(), scalarPhasor.getCurPhasePos()), tolerance);
        }
    }
}

TYPED_TEST (OvSsePhasorTest, RampIsTheScalarPhasorsRampOneSampleAhead)
{
    using T = TypeParam;
    const auto tolerance = std::is_same_v<T, float> ? T (1e-4) : T (1e-12);

    OvSsePhasor<T> simd;
    ov::ovdsp::OvPhasor<T> scalar;
    const juce::dsp::ProcessSpec spec { 48000.0, 512, 1 };
    simd.setFrequency (T (440));              // before prepare: no glide
    scalar.setFrequencyWithoutSmooth (T (440));
    simd.prepare (spec);
    scalar.prepare (spec);
    simd.setPos (T (0.2));
    scalar.setPos (T (0.2));

    // scalarOut holds one more sample because the scalar ramp starts a sample earlier, so scalar
    // sample i + 1 lines up with SIMD sample i.
    AlignedChannels<T> simdOut (512, true), scalarOut (513, true);
    auto a = simdOut.block();
    auto b = scalarOut.block();
    simd.process (a, 512);
    scalar.process (b, 513);

    // The SIMD phasor writes each phase after its increment, the scalar one before.
    for (int i = 0; i < 512; ++i)
        ASSERT_LT (phaseDistance (simdOut.channel (0)[i], scalarOut.channel (0)[i + 1]), tolerance) << i;

    // A call of n samples leaves both at the same phase for the next call.
    ov::ovdsp::OvPhasor<T> scalar2;
    scalar2.prepare (spec);
    scalar2.setFrequencyWithoutSmooth (T (440));
    scalar2.setPos (T (0.2));
    // scalar2 runs 512 samples of the 513-sample block. Both phasors end at 0.2 + 512 × 440 /
    // 48000 ≈ 4.893, wrapped to about 0.893.
    scalar2.process (b, 512);
    EXPECT_LT (phaseDistance (simd.getCurPhasePos(), scalar2.getCurPhasePos()), tolerance);
}

TYPED_TEST (OvSsePhasorTest, GlideAdvancesOncePerCallEvenWithoutSamples)
{
    using T = TypeParam;
    OvSsePhasor<T> phasor;
    phasor.prepare ({ 48000.0, 512, 1 });
    // The ramp is 14 calls at 48 kHz and 13 at 44.1 kHz. Setting −2 stores 2, and setting 2 again
    // keeps that glide.
    EXPECT_EQ (phasor.getRampLength(), 14);

    phasor.setFrequency (T (-2));
    EXPECT_EQ (phasor.getFrequency(), T (2));
    phasor.setFrequency (T (2));

    AlignedChannels<T> out (4, true);
    auto block = out.block();
    // Each call with no samples still takes one glide step and returns true, while writing
    // nothing. After 13 steps the frequency is still short of 2, and the 14th step reaches it.
    for (int call = 0; call < 13; ++call)
        EXPECT_TRUE (phasor.process (block, 0));

    EXPECT_EQ (out.channel (0)[0], T (-7));
    EXPECT_LT (phasor.getCurrentFrequency(), T (2));
    phasor.process (block, 0);
    EXPECT_EQ (phasor.getCurrentFrequency(), T (2));

    phasor.prepare ({ 44100.0, 512, 1 });
    EXPECT_EQ (phasor.getRampLength(), 13);

    phasor.prepare ({ 500.0, 512, 1 });       // counts as 1000 Hz: no glide
    EXPECT_EQ (phasor.getRampLength(), 0);
    phasor.setFrequency (T (5));
    EXPECT_EQ (phasor.getCurrentFrequency(), T (5));
    // Without a glide the new frequency applies at once, and the increment is 5 / 1000 = 0.005 per
    // sample.
    EXPECT_NEAR (phasor.getPhaseIncFactor(), T (0.005), T (1e-9));
}

TYPED_TEST (OvSsePhasorTest, OneShotRampRisesOnceAndHolds)
{
    using T = TypeParam;

    for (bool aligned : { true, false })
    {
        OvSsePhasor<T> phasor;
        phasor.prepare ({ 1000.0, 512, 1 });
        phasor.setFrequency (T (4));
        phasor.setOneshotState (true);

        AlignedChannels<T> out (300, aligned);
        auto block = out.block();
        phasor.process (block, 300);

        // At 4 Hz and a rate of 1000, each sample adds 0.004 and is written after its increment.
        // So sample 248 is 0.996, and sample 249 would reach 1.0 but is held at 0.9999, also
        // through the next call.
        EXPECT_LT (out.channel (0)[248], T (0.9999));
        EXPECT_NEAR (out.channel (0)[249], T (0.9999), T (1e-6));   // the 250th sample
        EXPECT_EQ (out.channel (0)[299], T (0.9999));

        phasor.process (block, 300);
        EXPECT_EQ (out.channel (0)[0], T (0.9999));

        // After reset the ramp starts again from 0, so the first sample written is one increment,
        // 0.004.
        phasor.reset();
        phasor.process (block, 1);
        EXPECT_NEAR (out.channel (0)[0], T (0.004), T (1e-6));
    }
}

TYPED_TEST (OvSsePhasorTest, StereoSecondChannelFollowsTheWidth)
{
    using T = TypeParam;
    OvSsePhasor<T> phasor;
    phasor.prepare ({ 1000.0, 64, 2 });
    phasor.setFrequency (T (20));
    phasor.setOneshotState (true);               // not consulted in stereo

    AlignedChannels<T> out (64, true);
    for (int i = 0; i < 64; ++i)
        out.channel (0)[i] = T (0.5);

    auto block = out.block (2);
    // With zero width, channel 1 copies channel 0 over the whole 64-sample block, not only the 16
    // processed samples. So sample 40 holds the 0.5 that channel 0 kept.
    phasor.processStereo (block, 16);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ (out.channel (1)[i], out.channel (0)[i]) << i;
    EXPECT_EQ (out.channel (1)[40], T (0.5));

    std::fill (out.channel (1), out.channel (1) + 64, T (-7));
    // setWidth halves its argument, 0.5 to 0.25. A positive width writes channel 1 only for the
    // processed samples, as channel 0 plus the width wrapped into 0..1.
    phasor.setWidth (T (0.5));
    EXPECT_EQ (phasor.getWidth(), T (0.25));
    phasor.processStereo (block, 16);
    for (int i = 0; i < 16; ++i)
    {
        const auto expected = std::fmod (out.channel (0)[i] + T (0.25), T (1));
        ASSERT_NEAR (out.channel (1)[i], expected, T (1e-6)) << i;
    }
    EXPECT_EQ (out.channel (1)[16], T (-7));

    // setWidth2 takes the width as given, so 1 wraps back onto channel 0, while −0.5 leaves
    // channel 1's first sample untouched.
    phasor.setWidth2 (T (1));
    phasor.processStereo (block, 16);
    for (int i = 0; i < 16; ++i)
        ASSERT_NEAR (out.channel (1)[i], out.channel (0)[i], T (1e-6)) << i;

    phasor.setWidth2 (T (-0.5));
    std::fill (out.channel (1), out.channel (1) + 64, T (-7));
    phasor.processStereo (block, 16);
    EXPECT_EQ (out.channel (1)[0], T (-7));
}

TYPED_TEST (OvSsePhasorTest, SettingsAndHostSync)
{
    using T = TypeParam;
    OvSsePhasor<T> phasor;
    phasor.prepare ({ 48000.0, 512, 1 });

    // Offsets are clamped to 0..0.9999, and tempos below 10 BPM are raised to 10.
    phasor.setPhaseOffset (T (1.5));
    EXPECT_EQ (phasor.getPhaseOffset(), T (0.9999));
    phasor.setPhaseOffset (T (-0.2));
    EXPECT_EQ (phasor.getPhaseOffset(), T (0));

    phasor.setBpm (T (4));
    EXPECT_EQ (phasor.getBpm(), T (10));
    phasor.setBpm (T (120));

    phasor.setFrequency (T (2));
    phasor.setPos (T (0.1));
    // Without synced state syncToHost leaves the phase alone. Once synced, 1.25 beats at 120 BPM
    // take 0.625 s, which is 1.25 cycles at 2 Hz, giving phase 0.25.
    phasor.syncToHost (T (1.25));
    EXPECT_EQ (phasor.getCurPhasePos(), T (0.1));

    phasor.setSyncedState (T (1));
    phasor.syncToHost (T (1.25));
    EXPECT_NEAR (phasor.getCurPhasePos(), T (0.25), T (1e-6));
}
} // namespace
