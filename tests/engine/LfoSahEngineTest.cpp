/*
 * Checks the LFO and sample-and-hold engine: free and tempo-synced rate mapping, the eight
 * waveform tables, how level, offset, polarity, inversion and squaring shape the ramp, switching
 * off, sample-and-hold draws, ramps and glides, and blocks longer than prepared. LfoRig prepares
 * the engine at 48 kHz with a fixed random seed, sets LFO 1's parameters through the models by
 * suffix, and renders one block at a time into a single-channel buffer. Because run returns the
 * phasor position from before the block, tests can predict each output sample from that start and
 * the per-sample increment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/OvKEVA_LfoSahEngine.h"
#include "support/EuclidRig.h"

using namespace ovkeva::test;

namespace
{
    struct LfoRig
    {
        // The buffer has room for four prepared blocks, so a single run of up to 4 x blockSize
        // samples fits; the long-block test runs 200 after preparing 64.
        explicit LfoRig (int blockSize = 480, double rate = 48000.0)
            : buffer ((size_t) blockSize * 4, 0.0f), block (blockSize)
        {
            engine.prepare ({ rate, (juce::uint32) blockSize, 2 });
            // A fixed seed makes the sample-and-hold draws repeat from run to run.
            engine.setRandomSeed (3);
        }

        // Settings go to the lfo1_ parameters, whose display fields at lfo[0] the tests read back.
        void set (const char* suffix, float value)   { models.set (juce::String ("lfo1_") + suffix, value); }

        // One block of n samples into `buffer`; answers the phase at its start.
        float run (int n = -1)
        {
            // A negative count means one whole prepared block.
            n = n < 0 ? block : n;
            // Read before processing, so it is the phase of the block's first sample.
            const auto start = engine.getPhasor().getCurPhasePos();
            float* channels[] { buffer.data() };
            juce::dsp::AudioBlock<float> out (channels, 1, (size_t) n);
            engine.processBlock (out, (float) models.global.ppq.get(), true, -1, false, n);
            return start;
        }

        EuclidModels models;
        OvKEVA_LfoSahEngine engine { models.lfo, models.global, 0 };
        std::vector<float> buffer;
        int block;
    };

    // Wraps a phase into 0 to 1, as the phasor does.
    float frac (float x)   { return x - std::floor (x); }
}

TEST (LfoSahEngine, FreeAndSyncedRates)
{
    LfoRig rig;
    // Free rates run from 0.01 Hz at 0 to 20 Hz at 1, with 0.5 about 1.10 Hz; values past 1 stay
    // at 20 Hz and NaN reads as the bottom.
    EXPECT_NEAR (rig.engine.getFreeRateHz (0.0f), 0.01f, 1e-6f);
    EXPECT_NEAR (rig.engine.getFreeRateHz (1.0f), 20.0f, 1e-4f);
    EXPECT_NEAR (rig.engine.getFreeRateHz (0.5f), 1.10f, 0.01f);
    EXPECT_NEAR (rig.engine.getFreeRateHz (7.0f), 20.0f, 1e-4f);      // limited to 0..1
    EXPECT_NEAR (rig.engine.getFreeRateHz (NAN), 0.01f, 1e-6f);

    struct Case { float value; int type; float bpm; float hz; };
    const Case cases[] {
        { 0.55f, 0, 120.0f, 1.0f },         // k = 5: two beats
        { 0.55f, 1, 120.0f, 1.5f },         // triplet
        { 0.55f, 2, 120.0f, 0.666667f },    // dotted
        { 0.0f, 0, 120.0f, 120.0f / 3840.0f },
        { 1.0f, 0, 120.0f, 32.0f },         // k = 10: a sixteenth of a beat
        { 1.05f, 0, 60.0f, 1.0f },          // outside the table: 1 Hz whatever the tempo
        { -0.5f, 0, 60.0f, 1.0f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (OvKEVA_ModEngineBase::getSyncedLfoRate (c.value, c.type, c.bpm), c.hz, c.hz * 1e-5f) << c.value << " " << c.type;

    // For the same inputs getSyncedRateHz gives one sixteenth of getSyncedLfoRate's 1 Hz.
    EXPECT_NEAR (OvKEVA_ModEngineBase::getSyncedRateHz (0.55f, 0, 120.0f), 0.0625f, 1e-7f);

    rig.set ("sync", 1.0f);
    rig.set ("rate", 0.55f);
    // Rate settings reach the phasor through updatePhasorRate; synced value 0.55 then gives it the
    // 1 Hz found above for 120 bpm.
    rig.engine.updatePhasorRate();
    EXPECT_NEAR (rig.engine.getPhasor().getFrequency(), 1.0f, 1e-5f);
}

TEST (LfoSahEngine, WaveformTables)
{
    struct Case { int wave; float phase; float value; };
    const Case cases[] {
        { 0, 0.0f, 0.0f }, { 0, 0.5f, 1.0f }, { 0, 1.0f, 0.0f },
        { 1, 0.25f, 0.5f }, { 1, 0.5f, 1.0f }, { 1, 0.75f, 0.5f },
        { 2, 0.3f, 0.3f },
        { 3, 0.0f, 0.0f }, { 3, 0.5f, 0.5f }, { 3, 1.0f, 1.0f },
        { 4, 0.2f, 0.371428f }, { 4, 0.5f, 0.5f }, { 4, 0.9f, 0.814286f },
        { 5, 0.25f, 0.0f }, { 5, 0.75f, 1.0f },
        { 6, 0.2f, 0.0f }, { 6, 0.5f, 0.5f }, { 6, 0.9f, 1.0f },
        { 7, 0.1f, 0.0f }, { 7, 0.4f, 0.333333f }, { 7, 0.6f, 0.666666f }, { 7, 0.9f, 1.0f },
    };

    LfoRig rig;

    // Each table is compared with a few known points within 0.02: wave 2 follows the phase, wave 1
    // is a triangle peaking at 0.5, and wave 7 rises in four flat levels.
    for (const auto& c : cases)
        EXPECT_NEAR (rig.engine.readWaveform (c.wave, c.phase), c.value, 0.02f) << "wave " << c.wave << " at " << c.phase;

    // A waveform index outside 0..7 reads the nearest table.
    EXPECT_EQ (rig.engine.readWaveform (42, 0.3f), rig.engine.readWaveform (7, 0.3f));
    EXPECT_EQ (rig.engine.readWaveform (-3, 0.3f), rig.engine.readWaveform (0, 0.3f));

    // Saturation keeps full scale at plus and minus 1.
    EXPECT_NEAR (rig.engine.readSaturation (1.0f), 1.0f, 1e-4f);
    EXPECT_NEAR (rig.engine.readSaturation (-1.0f), -1.0f, 1e-4f);
}

TEST (LfoSahEngine, LfoShapingFollowsThePhase)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, float>> settings;
        std::function<float (float)> expected;
    };

    const std::vector<Case> cases {
        { "ramp",          {},                          [] (float p) { return p; } },
        { "bipolar",       { { "bi", 1 } },             [] (float p) { return p - 0.5f; } },
        { "inverted",      { { "inv", 1 } },            [] (float p) { return 1.0f - p; } },
        { "squared",       { { "squ", 1 } },            [] (float p) { return p * p; } },
        { "level",         { { "lev", 0.5f } },         [] (float p) { return 0.5f * p; } },
        { "offset",        { { "offst", 0.75f } },      [] (float p) { return juce::jmin (p + 0.5f, 1.0f); } },
        { "full offset",   { { "offst", 1.0f } },       [] (float) { return 1.0f; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LfoRig rig;
        // Wave 2 is the plain ramp, so each case's expected output depends on the phase alone.
        rig.set ("wave", 2.0f);
        rig.set ("rate", 1.0f);   // 20 Hz

        for (const auto& [suffix, value] : c.settings)
            rig.set (suffix, value);

        // The first block is discarded while the rate glides up to 20 Hz, so the second block
        // moves by a constant 20 / 48000 per sample.
        rig.run();                // the first block glides to the rate
        const auto start = rig.run();
        const auto inc = 20.0f / 48000.0f;

        // Every 37th sample is compared with the shaped ramp at the phase that sample should have.
        for (int i = 0; i < rig.block; i += 37)
            EXPECT_NEAR (rig.buffer[(size_t) i], c.expected (frac (start + (float) i * inc)), 0.01f) << i;

        // The shown phase is the phasor position after the block.
        EXPECT_NEAR (rig.models.lfo.lfo[0].dispPhase, rig.engine.getPhasor().getCurPhasePos(), 1e-7f);
    }
}

TEST (LfoSahEngine, SwitchedOffWritesZerosAndKeepsThePhase)
{
    LfoRig rig;
    rig.set ("rate", 0.5f);
    rig.run();
    rig.run();
    const auto phase = rig.models.lfo.lfo[0].dispPhase.get();
    EXPECT_GT (phase, 0.0f);

    rig.set ("onoff", 0.0f);
    // Filling with 0.7 first proves the zeros were written, not left over.
    std::fill (rig.buffer.begin(), rig.buffer.end(), 0.7f);
    rig.run();

    for (int i = 0; i < rig.block; ++i)
        ASSERT_EQ (rig.buffer[(size_t) i], 0.0f);

    // Switching off freezes the phase instead of resetting it.
    EXPECT_EQ (rig.models.lfo.lfo[0].dispPhase.get(), phase);
}

// The phasor runs once per block, so a new value is drawn once per cycle of
// the set rate: at 1 Hz, 48 kHz and blocks of 480, once every 100 blocks.
TEST (LfoSahEngine, SampleAndHoldDrawsOncePerCycleOfTheSetRate)
{
    LfoRig rig;
    rig.models.global.bpm = 60.0;
    rig.set ("mode", 1.0f);
    rig.set ("sync", 1.0f);
    rig.set ("rate", 0.56f);   // one cycle per beat: 1 Hz at 60 bpm

    std::vector<juce::int64> changes;
    std::vector<float> values;
    // Changes are counted against the starting held value, so the first draw counts as a change.
    float last = rig.engine.getHeldValue();

    // 250 blocks of 480 are 120000 samples, 2.5 s at 48 kHz, so draws near 1 s and 2 s give
    // exactly two changes.
    for (int b = 0; b < 250; ++b)
    {
        rig.run();

        for (int i = 0; i < rig.block; ++i)
        {
            if (rig.buffer[(size_t) i] != last)
            {
                changes.push_back ((juce::int64) b * rig.block + i);
                last = rig.buffer[(size_t) i];
                values.push_back (last);
            }
        }
    }

    ASSERT_EQ (changes.size(), 2u);
    // The first draw may land anywhere within a block of 48000, hence a block's tolerance, while
    // the gap between draws is a full cycle within 2 samples.
    EXPECT_NEAR ((double) changes[0], 48000.0, 480.0);
    EXPECT_NEAR ((double) (changes[1] - changes[0]), 48000.0, 2.0);

    for (auto v : values)
    {
        // Held values are drawn from 0 up to but excluding 1.
        EXPECT_GE (v, 0.0f);
        EXPECT_LT (v, 1.0f);
    }

    EXPECT_EQ (rig.engine.getHeldValue(), values.back());
    EXPECT_NEAR (rig.models.lfo.lfo[0].dispValue, values.back(), 1e-6f);
}

TEST (LfoSahEngine, SampleAndHoldRampsOverHalfACycleAndGlides)
{
    auto firstBlockAfterDraw = [] (std::function<void (LfoRig&)> setUp, float& held)
    {
        LfoRig rig;
        rig.models.global.bpm = 60.0;
        rig.set ("mode", 1.0f);
        rig.set ("sync", 1.0f);
        rig.set ("rate", 0.56f);
        setUp (rig);

        for (int b = 0; b < 300; ++b)
        {
            rig.run();

            // The loop stops at the block where the first draw replaced the initial zero, and the
            // block after it is returned.
            if (rig.engine.getHeldValue() != 0.0f)
                break;
        }

        held = rig.engine.getHeldValue();
        rig.run();
        return std::vector<float> (rig.buffer.begin(), rig.buffer.begin() + rig.block);
    };

    float held = 0;
    const auto hold = firstBlockAfterDraw ([] (LfoRig&) {}, held);
    // In plain hold the output already sits at the drawn value by the end of the next block.
    EXPECT_EQ (hold.back(), held);

    // Ramp: half a cycle (24000 samples) from 0 to the new value, a few hundred samples in.
    const auto ramp = firstBlockAfterDraw ([] (LfoRig& r) { r.set ("sahmode", 1.0f); }, held);
    EXPECT_GT (ramp.back(), 0.0f);
    // The returned block ends at most about 960 samples into the 24000-sample ramp, 4 percent of
    // the way, which the 0.06 bound covers.
    EXPECT_LT (ramp.back(), held * 0.06f);
    EXPECT_GT (ramp.back(), ramp.front());

    // Jitter 1: a 600 ms glide, 1 / 28800 of the way per sample.
    const auto glide = firstBlockAfterDraw ([] (LfoRig& r) { r.set ("jitter", 1.0f); }, held);
    // One block of 480 samples covers 1 - (1 - 1/28800)^480 of the glide, about 1.65 percent; the
    // upper bound doubles that because the draw may have happened up to a block earlier.
    const auto afterBlock = 1.0f - std::pow (1.0f - 1.0f / 28800.0f, 480.0f);
    EXPECT_GT (glide.back(), held * afterBlock);
    EXPECT_LT (glide.back(), held * 2.0f * afterBlock + 1e-6f);
}

TEST (LfoSahEngine, BipolarSampleAndHoldShowsTheUnshiftedValue)
{
    LfoRig rig;
    rig.set ("mode", 1.0f);
    rig.set ("bi", 1.0f);
    rig.set ("rate", 1.0f);   // 20 Hz: a draw every 2400 samples

    // Ten blocks are 4800 samples, two draw intervals, so at least one value has been drawn.
    for (int b = 0; b < 10; ++b)
        rig.run();

    ASSERT_NE (rig.engine.getHeldValue(), 0.0f);

    const auto last = rig.buffer[(size_t) rig.block - 1];
    // Bipolar output is the held value shifted down by 0.5, while the display keeps the unshifted
    // value.
    EXPECT_EQ (last, rig.engine.getHeldValue() - 0.5f);
    EXPECT_GE (rig.models.lfo.lfo[0].dispValue, last + 0.5f);
    EXPECT_LT (rig.models.lfo.lfo[0].dispValue, last + 0.5f + 1e-6f);
}

TEST (LfoSahEngine, BlocksLongerThanPreparedAreRenderedWhole)
{
    LfoRig rig (64);
    rig.set ("wave", 2.0f);
    rig.set ("rate", 1.0f);

    for (int b = 0; b < 8; ++b)   // through the 10 ms glide to the rate
        rig.run();

    // One call of 200 samples, past the 64 prepared, must still follow the 20 Hz ramp on every
    // sample.
    const auto start = rig.run (200);
    const auto inc = 20.0f / 48000.0f;

    for (int i = 0; i < 200; i += 13)
        EXPECT_NEAR (rig.buffer[(size_t) i], frac (start + (float) i * inc), 1e-4f) << i;

    // reset puts the phasor back to phase 0.
    rig.engine.reset();
    EXPECT_EQ (rig.engine.getPhasor().getCurPhasePos(), 0.0f);
}
