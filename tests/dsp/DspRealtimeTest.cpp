/*
 * Sets up each DSP class as its owner would, then counts heap allocations while it runs many
 * blocks of audio-thread work, and expects none. Preparing, delay-line sizing and the first-use
 * setup of shared objects all happen before the count starts, so they are not counted. A first
 * test checks that the counter really sees allocations, so that a count of zero means something.
 */
#include <gtest/gtest.h>
#include "dsp/OvFxTemplates.h"
#include "support/AllocationCounter.h"

#include <vector>

// Installs the allocation hooks that ScopedAllocationCount reads during its lifetime.
OVTEST_DEFINE_ALLOCATION_HOOKS()

// After prepare, nothing in the toolkit allocates: each test sets a class up
// as its owner would, then counts the allocations of many blocks of audio-thread work.
namespace
{
constexpr int blockSize = 512;
const juce::dsp::ProcessSpec spec { 48000.0, (juce::uint32) blockSize, 2 };

// Two channels of constant input, 0.25 on the left and 0.5 on the right. The pointers array is
// built from the two vectors' data, so a block made from it writes straight into left and right.
template <typename T>
struct TwoChannels
{
    std::vector<T> left = std::vector<T> (blockSize, T (0.25)), right = std::vector<T> (blockSize, T (0.5));
    T* pointers[2] = { left.data(), right.data() };
    juce::dsp::AudioBlock<T> block (size_t channels = 2) { return { pointers, channels, (size_t) blockSize }; }
};

// If this fails, every zero count below proves nothing: a one-element juce::Array must show at
// least one allocation.
TEST (DspRealtime, TheCounterSeesAllocations)
{
    ovtest::ScopedAllocationCount count;
    juce::Array<double> grown;
    grown.add (1.0);
    EXPECT_GT (count.get(), 0);
}

// The swing depth changes in every one of the 200 blocks and the table is rebuilt each time. The
// table build count shows the rebuilds really happened under the count, not just that nothing ran.
TEST (DspRealtime, SwingAutomatedEveryBlockDoesNotAllocate)
{
    ov::ovdsp::OvSwinger<double> swinger;
    TwoChannels<double> buffers;
    const juce::Range<double> range { 0.51, 1.49 };

    ovtest::ScopedAllocationCount count;

    for (int b = 0; b < 200; ++b)
    {
        // The left channel is refilled with the 0..1 ramp before each block, so every block warps
        // the same input whatever the last block wrote into it.
        for (int i = 0; i < blockSize; ++i)
            buffers.left[(size_t) i] = (double) i / blockSize;

        swinger.setSwingDepth (b / 200.0, range);
        swinger.updateSwingTable();
        // Only the left channel is passed, as a one-channel block.
        auto block = buffers.block (1);
        swinger.processBlock (block, blockSize);
    }

    EXPECT_EQ (count.get(), 0);
    // At least 199 of the 200 depth changes must have rebuilt the table.
    EXPECT_GE (swinger.getNumTableBuilds(), 199);
}

TEST (DspRealtime, ClocksAndSmoothingDoNotAllocate)
{
    juce::SharedResourcePointer<Scurve> curves;
    ov::ovdsp::OvPhasor<float> phasor;
    ov::ovdsp::OvSlide<float> slide;
    OvSsePhasor<float> ssePhasor;
    ov::ovdsp::OvDynSmoother<double> smoother;
    phasor.prepare (spec);
    slide.prepare (spec);
    ssePhasor.prepare (spec);
    smoother.prepare (spec);
    slide.setSlideUp (0.01f);
    slide.setSlideDown (0.02f);

    TwoChannels<float> floats;
    TwoChannels<double> doubles;
    std::array<double, 2> first {}, second {};
    float sum = 0;

    // Counting starts only after every prepare call and after the shared curve object exists.
    ovtest::ScopedAllocationCount count;

    for (int b = 0; b < 100; ++b)
    {
        auto block = floats.block();
        phasor.setFrequency (1.0f + (float) b);       // a glide in every block
        phasor.setWidth (0.3f);
        phasor.process (block, blockSize);
        phasor.syncToHost (b * 0.5f);
        slide.processBlock (block, blockSize);
        ssePhasor.setFrequency (2.0f + (float) b);
        ssePhasor.processStereo (block, blockSize);
        ssePhasor.process (block, blockSize);

        auto dBlock = doubles.block();
        smoother.setSens (0.1 * b);
        smoother.process (dBlock);
        smoother.process (dBlock, first, second);

        sum += curves->calcModDep (b / 100.0f) + curves->calcPow (b / 100.0f);
    }

    EXPECT_EQ (count.get(), 0);
    // A positive sum shows that the curve calls ran and returned values.
    EXPECT_GT (sum, 0.0f);
}

TEST (DspRealtime, FiltersAndDelayDoNotAllocate)
{
    LpLin<float> lp;
    OvHighShelf<float> high;
    OvLowShelf<double> low;
    OvSampleDelay<float> delay;
    lp.prepare (spec);
    high.prepare (spec);
    low.prepare (spec);
    // The delay's buffer (4096 samples, 2 channels) is sized here, outside the count.
    delay.initialise (4096, 2, 0);
    delay.prepare (spec);
    delay.setDelaySec (0.01f);

    TwoChannels<float> floats;

    ovtest::ScopedAllocationCount count;

    // Each block moves the cutoff, shelf gain, shelf corner and delay time, so coefficient updates
    // are counted along with the processing.
    for (int b = 0; b < 100; ++b)
    {
        lp.setCutoff (100.0f + 50.0f * (float) b);
        high.setGainDB ((float) (b % 24) - 12.0f);
        low.setFreqHz (200.0 + b);
        delay.setDelaySec (0.001f * (float) (b % 50));

        auto block = floats.block();
        lp.process (juce::dsp::ProcessContextReplacing<float> (block));
        delay.process (juce::dsp::ProcessContextReplacing<float> (block));

        for (int i = 0; i < blockSize; ++i)
            floats.left[(size_t) i] = high.processSample (floats.left[(size_t) i], 0) + (float) low.processSample (0.1, 1);
    }

    EXPECT_EQ (count.get(), 0);
}
} // namespace
