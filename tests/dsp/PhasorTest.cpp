/*
 * Tests OvPhasor, mostly for double, as it writes its phase ramp into control blocks. The tests
 * cover whether a call reports a wrap, how a frequency change glides over the ramp length and
 * carries across calls, and how the phase offset, tempo and host sync act. They also cover which
 * channels are written for each width and channel count. ControlBlock fills its storage with −7,
 * so samples the phasor leaves alone can be told apart.
 */
#include <gtest/gtest.h>
#include "dsp/OvPhasor.h"

#include <vector>

namespace
{
using Phasor = ov::ovdsp::OvPhasor<double>;

// The spec always has one channel, and blockSize only sets its maximum block size.
juce::dsp::ProcessSpec specAt (double rate, int blockSize = 512)
{
    return { rate, (juce::uint32) blockSize, 1 };
}

// A control block of one or two channels with its own storage.
template <typename T>
struct ControlBlock
{
    // The pointers point into each channel vector's buffer, so data must not be resized once
    // built.
    explicit ControlBlock (int numSamples, int numChannels = 1)
        : data ((size_t) numChannels, std::vector<T> ((size_t) numSamples, T (-7)))
    {
        for (auto& ch : data)
            pointers.push_back (ch.data());
    }

    juce::dsp::AudioBlock<T> block() { return { pointers.data(), pointers.size(), data[0].size() }; }

    std::vector<std::vector<T>> data;
    std::vector<T*> pointers;
};

// With no samples the call reports no wrap and neither writes nor advances.
TEST (OvPhasor, ZeroSamplesWriteNothing)
{
    Phasor phasor;
    phasor.prepare (specAt (48000));
    ControlBlock<double> cb (4);
    auto block = cb.block();
    EXPECT_FALSE (phasor.process (block, 0));
    EXPECT_EQ (cb.data[0][0], -7.0);
    EXPECT_EQ (phasor.getCurPhasePos(), 0.0);
}

TEST (OvPhasor, WritesThePhaseBeforeAdvancingAndReportsTheWrap)
{
    ov::ovdsp::OvPhasor<float> phasor;
    phasor.prepare (specAt (1000));
    phasor.setFrequencyWithoutSmooth (250.0f);
    phasor.setPos (0.75f);

    ControlBlock<float> cb (2);
    auto block = cb.block();
    // At a rate of 1000, 250 Hz adds 0.25 per sample. Sample 0 is written as 0.75 before
    // advancing, the phase then reaches 1.0 and wraps to 0, so sample 1 is 0 and the call returns
    // true.
    EXPECT_TRUE (phasor.process (block, 2));
    EXPECT_EQ (cb.data[0][0], 0.75f);
    EXPECT_NEAR (cb.data[0][1], 0.0f, 1e-6f);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.25f, 1e-6f);

    EXPECT_FALSE (phasor.process (block, 2));   // 0.25, 0.5: no wrap
    EXPECT_NEAR (cb.data[0][1], 0.5f, 1e-6f);
}

// At 48 kHz the glide lasts 480 samples, and getFrequency reports the target at once while the
// current frequency moves toward it.
TEST (OvPhasor, GlideRisesPerSampleAndCarriesAcrossCalls)
{
    Phasor phasor;
    phasor.prepare (specAt (48000));
    EXPECT_EQ (phasor.getRampLength(), 480);
    phasor.setFrequencyWithoutSmooth (0.1);
    phasor.setFrequency (10.0);
    EXPECT_EQ (phasor.getFrequency(), 10.0);

    Phasor reference;
    reference.prepare (specAt (48000));
    reference.setFrequencyWithoutSmooth (0.1);
    reference.setFrequency (10.0);

    // Split calls give the same ramp as one call.
    ControlBlock<double> split (600), whole (600);
    auto first = split.block().getSubBlock (0, 250);
    auto second = split.block().getSubBlock (250, 350);
    phasor.process (first, 250);
    phasor.process (second, 350);
    auto wholeBlock = whole.block();
    reference.process (wholeBlock, 600);

    for (int i = 0; i < 600; ++i)
        ASSERT_NEAR (split.data[0][(size_t) i], whole.data[0][(size_t) i], 1e-12) << i;

    // Sample i advances by the frequency after i + 1 glide steps of 0.020625 Hz.
    for (int i = 0; i < 599; ++i)
    {
        // Each step adds (10 − 0.1) / 480 = 0.020625 Hz. At i = 479 the 480th step reaches 10, and
        // from there the increment stays at 10 / 48000.
        const auto f = i < 479 ? 0.1 + (i + 1) * 0.020625 : 10.0;
        ASSERT_NEAR (whole.data[0][(size_t) i + 1] - whole.data[0][(size_t) i], f / 48000.0, 1e-12) << i;
    }

    EXPECT_EQ (phasor.getCurrentFrequency(), 10.0);
}

// A negative frequency is stored as its magnitude, and a later target of the same magnitude, or
// NaN, leaves the running glide and the target as they are.
TEST (OvPhasor, NegativeAndRepeatedFrequenciesStartNoNewGlide)
{
    Phasor phasor;
    phasor.prepare (specAt (48000));
    phasor.setFrequency (-2.0);
    EXPECT_EQ (phasor.getFrequency(), 2.0);

    ControlBlock<double> cb (240);
    auto block = cb.block();
    phasor.process (block, 240);
    phasor.setFrequency (2.0);
    phasor.setFrequency (-2.0);
    phasor.process (block, 240);          // the first glide ends after 480 samples in all
    EXPECT_EQ (phasor.getCurrentFrequency(), 2.0);

    phasor.setFrequency (std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ (phasor.getFrequency(), 2.0);
}

// Prepared for blocks of 8, one call of 10000 samples must give the same ramp as 1250 calls of 8.
// Phases are compared around the circle, since either run may land just below 1 where the other
// has wrapped to near 0. With the default width, channel 1 copies channel 0.
TEST (OvPhasor, BlocksLongerThanAnyPreparedSizeGlideLikeShortOnes)
{
    Phasor longCalls, shortCalls;

    for (auto* p : { &longCalls, &shortCalls })
    {
        p->prepare (specAt (48000, 8));
        p->setFrequencyWithoutSmooth (1.0);
        p->setFrequency (30.0);
    }

    ControlBlock<double> a (10000, 2), b (10000, 2);
    auto blockA = a.block();
    longCalls.process (blockA, 10000);

    for (int start = 0; start < 10000; start += 8)
    {
        auto sub = b.block().getSubBlock ((size_t) start, 8);
        shortCalls.process (sub, 8);
    }

    for (size_t i = 0; i < 10000; ++i)
    {
        const auto distance = std::abs (a.data[0][i] - b.data[0][i]);
        ASSERT_LT (juce::jmin (distance, 1.0 - distance), 1e-9) << i;
        ASSERT_EQ (a.data[1][i], a.data[0][i]) << i;
    }
}

// The offset is clamped to 0..0.9999. The position set by setPos, 0.7, is what getCurPhasePos
// reports, and written samples add the offset and wrap: 0.7 + 0.5 gives 0.2, then 0.3 at 0.1 per
// sample. After three samples the position is 1.0, wrapped to 0, so processSample returns 0.5.
// getNonOffsetCurPhasePos gives the position minus the offset.
TEST (OvPhasor, OffsetIsClampedAndAppliedOnOutputOnly)
{
    Phasor phasor;
    phasor.prepare (specAt (1000));
    phasor.setPhaseOffset (1.5);
    EXPECT_EQ (phasor.getPhaseOffset(), 0.9999);
    phasor.setPhaseOffset (-0.2);
    EXPECT_EQ (phasor.getPhaseOffset(), 0.0);

    phasor.setPhaseOffset (0.5);
    phasor.setFrequencyWithoutSmooth (100.0);
    phasor.setPos (0.7);
    EXPECT_NEAR (phasor.getNonOffsetCurPhasePos(), 0.2, 1e-12);

    ControlBlock<double> cb (3);
    auto block = cb.block();
    phasor.process (block, 3);
    EXPECT_NEAR (cb.data[0][0], 0.2, 1e-12);
    EXPECT_NEAR (cb.data[0][1], 0.3, 1e-12);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.0, 1e-12);

    EXPECT_NEAR (phasor.processSample (0.0), 0.5, 1e-12);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.1, 1e-12);
}

TEST (OvPhasor, TempoAndHostSync)
{
    Phasor phasor;
    phasor.prepare (specAt (48000));
    phasor.setBpm (4.0);
    // Tempos below 10 BPM are raised to 10, and 10 BPM means 60 / 10 = 6 seconds per beat.
    EXPECT_EQ (phasor.getBpm(), 10.0);
    EXPECT_EQ (phasor.getSamplesPerBeat(), 6.0 * 48000.0);

    phasor.setBpm (120.0);
    phasor.setFrequencyWithoutSmooth (1.0);
    phasor.setPos (0.1);
    phasor.syncToHost (3.0);
    EXPECT_EQ (phasor.getCurPhasePos(), 0.1);

    // Once synced, 3 beats at 120 BPM take 1.5 seconds, which is 1.5 cycles at 1 Hz, leaving phase
    // 0.5.
    phasor.setSyncedState (1.0);
    phasor.syncToHost (3.0);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.5, 1e-12);

    phasor.setPos (0.495);
    // syncToHost2 snaps to the target from 0.005 away, but from 0.3 it moves only 3% of the way,
    // to 0.306. syncToHost3 leaves 0.306 as it is and snaps only from 0.4995.
    phasor.syncToHost2 (3.0);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.5, 1e-12);
    phasor.setPos (0.3);
    phasor.syncToHost2 (3.0);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.97 * 0.3 + 0.03 * 0.5, 1e-12);
    phasor.syncToHost3 (3.0);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.97 * 0.3 + 0.03 * 0.5, 1e-12);
    phasor.setPos (0.4995);
    phasor.syncToHost3 (3.0);
    EXPECT_NEAR (phasor.getCurPhasePos(), 0.5, 1e-12);

    // A double this large has no fractional part, so the beat position yields phase 0.
    phasor.syncToHost (1.0e300);
    EXPECT_EQ (phasor.getCurPhasePos(), 0.0);
}

TEST (OvPhasor, WritesOnlyTheChannelsTheWidthAndChannelCountCallFor)
{
    // Steady: channel 1 of two copies or trails (wrapped into 0..1); a third
    // channel is left alone, and with a width nothing is written into more
    // than two. Gliding: two channels with a positive width trail, any other
    // block gets the ramp in every channel.
    enum Expect { ramp, copy, trail, untouched };
    // Each case sets whether a glide runs, the block's channel count, the width passed to
    // setWidth2 and what each of up to three channels should hold.
    struct Case { bool gliding; int channels; double width; Expect ch0, ch1, ch2; };
    const Case cases[] = {
        { false, 1, 0.0,   ramp,      untouched, untouched },
        { false, 2, 0.0,   ramp,      copy,      untouched },
        { false, 2, 0.25,  ramp,      trail,     untouched },
        { false, 2, -0.25, ramp,      trail,     untouched },
        { false, 3, 0.0,   ramp,      untouched, untouched },
        { false, 3, 0.25,  untouched, untouched, untouched },
        { true,  2, 0.25,  ramp,      trail,     untouched },
        { true,  2, -0.25, ramp,      copy,      untouched },
        { true,  3, 0.0,   ramp,      copy,      copy },
        { true,  3, 0.25,  ramp,      copy,      copy },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.gliding ? "gliding, " : "steady, ") + juce::String (c.channels)
                      + " channels, width " + juce::String (c.width));
        // The reference uses one channel and the default width, so its ramp is what channel 0
        // should carry.
        Phasor phasor, reference;

        for (auto* ph : { &phasor, &reference })
        {
            ph->prepare (specAt (1000));
            ph->setFrequencyWithoutSmooth (50.0);

            if (c.gliding)
                ph->setFrequency (60.0);
        }

        phasor.setWidth2 (c.width);
        ControlBlock<double> cb (40, c.channels), expectedRamp (40);
        auto block = cb.block();
        auto rampBlock = expectedRamp.block();
        phasor.process (block, 40);
        reference.process (rampBlock, 40);
        EXPECT_NEAR (phasor.getCurPhasePos(), reference.getCurPhasePos(), 1e-12);   // advanced either way

        const Expect expected[] = { c.ch0, c.ch1, c.ch2 };

        for (int ch = 0; ch < c.channels; ++ch)
        {
            for (size_t i = 0; i < 40; ++i)
            {
                const auto r = expectedRamp.data[0][i];
                const auto value = cb.data[(size_t) ch][i];

                switch (expected[ch])
                {
                    case ramp:
                    case copy:      ASSERT_NEAR (value, r, 1e-12) << "channel " << ch; break;
                    case untouched: ASSERT_EQ (value, -7.0) << "channel " << ch; break;
                    case trail:
                    {
                        // The trail is the fractional part of ramp plus width: r = 0.1 with width
                        // −0.25 gives −0.15, and subtracting its floor of −1 makes it 0.85.
                        const auto t = r + c.width - std::floor (r + c.width);
                        ASSERT_NEAR (value, t, 1e-12) << "channel " << ch;
                        break;
                    }
                }
            }
        }
    }
}
} // namespace
