#include <gtest/gtest.h>

#include <algorithm>

#include "model/OvParamBase.h"
#include "model/OvKeva_TreeKeys.h"
#include "support/EngineRig.h"

// The Euclid mode played through the main engine with a scripted host
// transport. The mode value is set through the global model's "mainmode" ID,
// which no host parameter carries: the test's seam into the second engine.
//
// At 1024 Hz and 120 bpm a beat is 512 samples; with the master clock at one
// bar per cycle a bar is 2048 samples and a master step 128. Step k of a bar
// begins at sample 128 k; the ramp wraps to step 0 of the next bar one sample
// before the bar line, because every ramp sample holds the phase one increment on.
namespace
{
using namespace ovkeva::test;
using Lines = std::vector<juce::String>;

constexpr double rate = 1024.0;
constexpr int stepSamples = 128;
constexpr int barSamples = 16 * stepSamples;

struct EuclidMainEngineTest : public ::testing::Test
{
    EuclidMainEngineTest()
    {
        rig.global.createParamMap();
        rig.euclid.createParamMap();
        rig.global.setParamVal ("mainmode", 1.0f);
        euclid ("euclid_clock", 7.0f);
        euclid ("euclid_goct", 5.0f);   // base note 36
    }

    void euclid (const juce::String& id, float value)   { rig.euclid.setParamVal (id, value); }

    // Euclid track t (1-based): pattern of `steps` with `pulses`, note 36 + pitch.
    void playTrack (int t, int steps, int pulses, int pitch, float velo, float gate = 0.5f)
    {
        const auto trk = "euclid_trk" + juce::String (t) + "_";
        euclid (trk + "onoff", 1.0f);
        euclid (trk + "steps", (float) steps - 1);
        euclid (trk + "pulse", (float) pulses - 1);
        euclid (trk + "spd", 64.0f);
        euclid (trk + "ptch", (float) pitch);
        euclid (trk + "velo", velo);
        euclid (trk + "gate", gate);
        euclid (trk + "prob", 1.0f);
    }

    static juce::int64 stepStart (int masterStep)
    {
        const auto bar = masterStep / 16, k = masterStep % 16;
        return k == 0 && bar > 0 ? (juce::int64) bar * barSamples - 1 : (juce::int64) bar * barSamples + k * stepSamples;
    }

    // The notes a track plays over `numSteps` master steps: position s mod
    // length of its pattern, each note `length` samples long.
    static Score expectedScore (const std::vector<int>& pattern, int numSteps, int channel, int note,
                                int velocity, int length)
    {
        Score score;

        for (int s = 0; s < numSteps; ++s)
        {
            if (pattern[(size_t) (s % (int) pattern.size())] == 0)
                continue;

            score.push_back ({ stepStart (s), true, channel, note, velocity });
            score.push_back ({ stepStart (s) + length, false, channel, note, 0 });
        }

        return score;
    }

    static Lines sorted (Score score)
    {
        std::stable_sort (score.begin(), score.end(), [] (const auto& a, const auto& b) { return a.sample < b.sample; });
        auto result = lines (score);
        std::sort (result.begin(), result.end(), [] (const juce::String& a, const juce::String& b)
        {
            const auto sa = a.getLargeIntValue(), sb = b.getLargeIntValue();
            return sa != sb ? sa < sb : a < b;
        });
        return result;
    }

    EngineRig rig { rate };
};

TEST_F (EuclidMainEngineTest, PlaysTheTracksPatternsOnTheirChannelsWithNoteOffs)
{
    playTrack (1, 8, 3, 24, 0.8f);          // 1 0 0 1 0 0 1 0, note 60
    playTrack (2, 5, 2, 31, 0.6f, 0.25f);   // 1 0 1 0 0, note 67
    rig.global.setParamVal ("trk1_ch", 2.0f);   // channel 3
    rig.global.setParamVal ("trk2_ch", 4.0f);   // channel 5
    rig.engine.keepPerTrackOutput (true);

    // A grid track that would play in grid mode stays silent.
    rig.setSteps (0, 0, { 0, 1, 2, 3 });
    rig.global.trkNote[0].value = 48.0f;

    // Three bars but the last step: steps 0 to 47, each note and its note-off.
    const auto score = rig.play (6100, 100);
    auto expected = expectedScore ({ 1, 0, 0, 1, 0, 0, 1, 0 }, 48, 3, 60, 102, 64);
    const auto second = expectedScore ({ 1, 0, 1, 0, 0 }, 48, 5, 67, 76, 32);
    expected.insert (expected.end(), second.begin(), second.end());

    EXPECT_EQ (sorted (score), sorted (expected));
    EXPECT_EQ (noteOns (score).size(), 18u + 20u);

    const auto played = sorted (score);
    ASSERT_GE (played.size(), 8u);
    EXPECT_EQ (Lines (played.begin(), played.begin() + 8),
               (Lines { "0: on 3 60 102", "0: on 5 67 76", "32: off 5 67", "64: off 3 60",
                        "256: on 5 67 76", "288: off 5 67", "384: on 3 60 102", "448: off 3 60" }));

    // The per-track output carries the same notes on channels 1 and 2.
    EXPECT_EQ (noteOns (onChannel (rig.perTrackScore, 1)).size(), noteOns (onChannel (score, 3)).size());
    EXPECT_EQ (noteOns (onChannel (rig.perTrackScore, 2)).size(), noteOns (onChannel (score, 5)).size());
}

TEST (EuclidMainEngine, EveryStepOfABlockPlaysWhateverTheHostBlockSize)
{
    // Four tracks, one of them on a clock four times as fast as the master
    // (one bar per cycle, 16 steps), another with swing and humanize: the
    // notes and their samples do not depend on the host's block size. Blocks
    // of 4096 samples hold several steps of every track.
    auto render = [] (double rate, int blockSize)
    {
        EngineRig rig (rate, 4096, 9);
        rig.global.createParamMap();
        rig.euclid.createParamMap();
        rig.global.setParamVal ("mainmode", 1.0f);
        rig.euclid.setParamVal ("euclid_clock", 7.0f);
        rig.euclid.setParamVal ("euclid_goct", 5.0f);
        rig.global.swing.value = 0.3;
        rig.global.humanize.value = 0.7;

        for (int t = 1; t <= 4; ++t)
        {
            const auto trk = "euclid_trk" + juce::String (t) + "_";
            rig.euclid.setParamVal (trk + "onoff", 1.0f);
            rig.euclid.setParamVal (trk + "steps", 7.0f);
            rig.euclid.setParamVal (trk + "pulse", (float) (t + 1));
            rig.euclid.setParamVal (trk + "spd", t == 2 ? 128.0f : 64.0f);
            rig.euclid.setParamVal (trk + "spdrng", t == 2 ? 1.0f : 0.0f);
            rig.euclid.setParamVal (trk + "ptch", (float) (12 + 5 * t));
            rig.euclid.setParamVal (trk + "velo", 0.8f);
            rig.euclid.setParamVal (trk + "gate", 0.5f);
            rig.euclid.setParamVal (trk + "prob", 1.0f);
            rig.global.trkCh[t - 1] = t;
            rig.global.trkSwgOnOff[t - 1] = t == 3;
            rig.global.trkHumOnOff[t - 1] = t == 3;
        }

        return rig.play ((juce::int64) (8 * rate) - 10, blockSize);
    };

    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto reference = render (rate, 32);

        // Four bars at 120 bpm: 64 steps of tracks 1, 3 and 4, 256 of track 2.
        EXPECT_EQ (noteOns (onChannel (reference, 1)).size(), 24u);
        EXPECT_EQ (noteOns (onChannel (reference, 2)).size(), 128u);

        for (int blockSize : { 64, 512, 4096 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, blocks of " + juce::String (blockSize));
            EXPECT_EQ (lines (render (rate, blockSize)), lines (reference));
        }
    }
}

TEST_F (EuclidMainEngineTest, TransportStopEndsEuclidNotes)
{
    playTrack (1, 4, 4, 24, 0.8f, 0.9f);
    rig.play (200, 100);
    EXPECT_EQ (rig.engine.getNoteHandler().noteList.size(), 1u);

    EXPECT_EQ (lines (rig.stopFor (64, 64)), (Lines { "200: off 1 60" }));
    EXPECT_TRUE (rig.engine.getNoteHandler().noteList.empty());
}

TEST_F (EuclidMainEngineTest, GridModeKeepsTheEuclidEngineInformedButSilent)
{
    playTrack (1, 4, 4, 24, 0.8f);
    auto& euclidEngine = rig.engine.getEuclidEngine();

    EXPECT_FALSE (rig.play (1000, 100).empty());
    EXPECT_GT (euclidEngine.getStepCounter(), 0);

    rig.global.setParamVal ("mainmode", 0.0f);
    rig.bpm = 90.0;
    EXPECT_EQ (rig.play (500, 100), Score {});
    EXPECT_TRUE (euclidEngine.getMasterClock().isTempoChangePending());   // told, not yet run

    rig.stopFor (100, 100);
    rig.play (100, 100);
    EXPECT_EQ (euclidEngine.getStepCounter(), -1);                         // reset at the restart

    rig.global.setParamVal ("mainmode", 1.0f);
    rig.play (100, 100);
    EXPECT_FALSE (euclidEngine.getMasterClock().isTempoChangePending());
    EXPECT_EQ (euclidEngine.getStepCounter(), 0);
}

TEST_F (EuclidMainEngineTest, OtherModeValuesRunNoEngineButNotesStillEnd)
{
    playTrack (1, 4, 4, 24, 0.8f, 0.9f);
    rig.play (100, 100);
    rig.global.setParamVal ("mainmode", 2.0f);
    EXPECT_EQ (lines (rig.play (300, 100)), (Lines { "115: off 1 60" }));
}

TEST_F (EuclidMainEngineTest, HostLoopWrapResetsTheEuclidEngine)
{
    rig.playHead.setLoop (0.0, 4.0);
    rig.beforeBlock = [this] (juce::int64 blockStart, int)
    {
        if (blockStart == barSamples)
            rig.startPpq = -4.0;   // the host jumps back to the loop start
    };

    rig.play (barSamples - stepSamples, stepSamples);
    EXPECT_EQ (rig.engine.getEuclidEngine().getStepCounter(), 14);

    rig.play (stepSamples, stepSamples);       // arms the wrap: no step counted
    EXPECT_TRUE (rig.engine.isLoopWrapArmed());
    EXPECT_EQ (rig.engine.getEuclidEngine().getStepCounter(), 14);

    rig.play (stepSamples, stepSamples);       // back at the loop start
    EXPECT_FALSE (rig.engine.isLoopWrapArmed());
    EXPECT_EQ (rig.engine.getEuclidEngine().getStepCounter(), 0);
}

TEST_F (EuclidMainEngineTest, StepModeTreeIsBoundFromTheMainTree)
{
    const auto stepMode = OvParamBase::createDefaultMainTree().getChildWithName (ovkeva::treekeys::stepModeRoot());
    rig.engine.setStepModeTree (stepMode);

    const auto& track3 = rig.engine.getEuclidEngine().getTrackEngine (2);
    EXPECT_EQ (track3.getPitchTree(), stepMode.getChildWithName ("tk3st").getChildWithName ("pcte"));

    rig.engine.setStepModeTree (juce::ValueTree ("smt"));
    EXPECT_EQ (track3.getPitchTree(), stepMode.getChildWithName ("tk3st").getChildWithName ("pcte"));
}
}
