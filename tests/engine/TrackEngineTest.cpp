#include <gtest/gtest.h>

#include "support/EngineRig.h"

// Grid tracks played through the main engine at 1000 Hz and 120 bpm: a beat
// (one chain position at speed index 2) is 500 samples, a step of a 4-step
// block 125 samples. Every step sounds five samples after its place on the
// grid, so the steps of the first block begin at 5, 130, 255 and 380.
namespace
{
using namespace ovkeva::test;
using Lines = std::vector<juce::String>;

struct TrackEngineTest : public ::testing::Test
{
    TrackEngineTest()
    {
        for (int t = 0; t < 8; ++t)
            rig.global.trkNote[t].value = 60.0f;
    }

    Lines play (juce::int64 numSamples = 500, int blockSize = 64) { return lines (rig.play (numSamples, blockSize)); }

    int led (int track, int block) { return rig.engine.getPlayState().getPlayingStep (track, block); }

    EngineRig rig;
};

TEST_F (TrackEngineTest, VelocityMapsOneToOneOntoMidi)
{
    rig.setSteps (0, 0, { 0, 1, 2, 3 });
    auto& blk = rig.block (0, 0);
    blk.velo[0] = 100.0f;
    blk.velo[1] = 127.0f;
    blk.velo[2] = 0.0f;
    blk.velo[3] = 1.0f;

    EXPECT_EQ (play(), (Lines { "5: on 1 60 100", "67: off 1 60", "130: on 1 60 127", "192: off 1 60",
                                "255: on 1 60 0", "317: off 1 60", "380: on 1 60 1", "442: off 1 60" }));
}

TEST_F (TrackEngineTest, NoteIsTheTrackNotePlusTheTruncatedPitchOffset)
{
    rig.setSteps (0, 0, { 0, 1 });
    rig.global.trkNote[0].value = 36.0f;
    rig.block (0, 0).pitch[0] = 12.9f;
    rig.block (0, 0).pitch[1] = -40.0f;  // below 0: silent

    EXPECT_EQ (play(), (Lines { "5: on 1 48 100", "67: off 1 48" }));

    rig.global.trkNote[0].value = 120.0f;
    rig.block (0, 0).pitch[0] = 10.0f;
    rig.setSteps (0, 0, { 0 });
    rig.setSteps (0, 1, {});
    EXPECT_EQ (play (600), Lines {});
    EXPECT_TRUE (rig.engine.getNoteHandler().noteList.empty());
}

TEST_F (TrackEngineTest, ANewNoteEndsTheTracksPendingNoteFirst)
{
    // Gate 100: each note still sounds when the next step begins, and ends
    // there, just before the next note-on (host blocks of 130 samples put
    // step 1 on the first sample of the second block).
    rig.setSteps (0, 0, { 0, 1, 2 });

    for (auto& g : rig.block (0, 0).gate)
        g = 100.0f;

    EXPECT_EQ (play (500, 130), (Lines { "5: on 1 60 100", "130: off 1 60", "130: on 1 60 100",
                                         "255: off 1 60", "255: on 1 60 100", "380: off 1 60" }));
}

TEST_F (TrackEngineTest, NotesCollideOnlyOnTheSameNumberAndChannel)
{
    rig.setSteps (0, 0, { 0 });
    rig.setSteps (1, 0, { 0 });
    rig.global.trkNote[2].value = 62.0f;
    rig.setSteps (2, 0, { 0 });

    // Track 2 strikes the same note on the same channel at the same sample as
    // track 1: the key sounds once. Track 3 plays another note on the same
    // channel and cuts nothing.
    EXPECT_EQ (play (200), (Lines { "5: on 1 60 100", "5: on 1 62 100", "67: off 1 60", "67: off 1 62" }));

    // On different channels the same note sounds twice.
    EngineRig other;
    other.global.trkNote[0].value = 60.0f;
    other.global.trkNote[1].value = 60.0f;
    other.global.trkCh[1] = 2;
    other.setSteps (0, 0, { 0 });
    other.setSteps (1, 0, { 0 });
    other.engine.keepPerTrackOutput (true);
    EXPECT_EQ (lines (other.play (200, 64)), (Lines { "5: on 1 60 100", "5: on 2 60 100", "67: off 1 60", "67: off 2 60" }));
    EXPECT_EQ (lines (other.perTrackScore), (Lines { "5: on 1 60 100", "5: on 2 60 100", "67: off 1 60", "67: off 2 60" }));
}

TEST_F (TrackEngineTest, NotesOfDifferentTracksTakeEffectInTimeOrder)
{
    // In one host block, track 1 (run first) strikes note 60 at 130 and
    // track 2, on the same channel, strikes it earlier, at 5, for two steps
    // of 250 samples: track 1's note ends track 2's there, just before its
    // own note-on, and no note-on is struck twice.
    rig.setSteps (0, 0, { 1 });
    rig.setSteps (1, 0, { 0 });
    rig.block (1, 0).size = 1;
    rig.block (1, 0).gate[0] = 100.0f;

    EXPECT_EQ (play (500, 500), (Lines { "5: on 1 60 100", "130: off 1 60", "130: on 1 60 100", "192: off 1 60" }));
}

TEST_F (TrackEngineTest, NoteOffGoesOutOnTheChannelOfItsNoteOn)
{
    // The track's channel changes while each note sounds: the first note ends
    // when its time runs out, the second is cut by the third; both note-offs
    // go to the channel their note-on went to.
    rig.setSteps (0, 0, { 0, 1, 2 });
    rig.block (0, 0).gate[1] = 100.0f;
    rig.beforeBlock = [this] (juce::int64 start, int)
    {
        if (start == 64)  rig.global.trkCh[0] = 2;
        if (start == 192) rig.global.trkCh[0] = 3;
    };

    EXPECT_EQ (play (400), (Lines { "5: on 1 60 100", "67: off 1 60", "130: on 2 60 100", "255: off 2 60",
                                    "255: on 3 60 100", "317: off 3 60" }));
}

TEST_F (TrackEngineTest, RollsSoundEachRepeatAtItsOwnSample)
{
    // 48 kHz: a step lasts 6000 samples; roll 4 with gate 50 plays four notes
    // of 750 samples, each 1499 samples after the one before.
    EngineRig fast (48000.0, 4096);
    fast.global.trkNote[0].value = 60.0f;
    fast.setSteps (0, 0, { 0 });
    fast.block (0, 0).roll[0] = 4;

    const Lines expected { "5: on 1 60 100", "755: off 1 60", "1504: on 1 60 100", "2254: off 1 60",
                           "3003: on 1 60 100", "3753: off 1 60", "4502: on 1 60 100", "5252: off 1 60" };
    EXPECT_EQ (lines (fast.play (24000, 512)), expected);

    // Roll 3 spaces the repeats by floor(0.3333 * 6000) = 1999 (the next one
    // follows 1998 samples later), in host blocks far shorter than that and
    // in blocks holding every repeat at once.
    for (int blockSize : { 64, 4096 })
    {
        EngineRig r (48000.0, 4096);
        r.global.trkNote[0].value = 60.0f;
        r.setSteps (0, 0, { 0 });
        r.block (0, 0).roll[0] = 3;
        const auto ons = noteOns (r.play (24000, blockSize));
        ASSERT_EQ (ons.size(), 3u);
        EXPECT_EQ (ons[1].sample - ons[0].sample, 1998);
        EXPECT_EQ (ons[2].sample - ons[1].sample, 1998);
    }
}

TEST_F (TrackEngineTest, ProbabilityDecidesPerStep)
{
    rig.setSteps (0, 0, { 0, 1, 2, 3 });

    for (auto& p : rig.block (0, 0).prob)
        p = 0.0f;

    EXPECT_EQ (play (2000), Lines {}) << "probability 0 never fires";

    // Probability 100 draws no random number: the other steps fire exactly as
    // if the step were off.
    auto firing = [] (bool firstStepOn)
    {
        EngineRig r (1000.0, 4096, 42);
        r.global.trkNote[0].value = 60.0f;

        for (int b = 0; b < 4; ++b)
        {
            r.setSteps (0, b, { 0, 1, 2, 3 });
            r.block (0, b).stepOnOff[0] = firstStepOn;
            r.block (0, b).pitch[0] = 12.0f;

            for (int k = 1; k < 4; ++k)
                r.block (0, b).prob[k] = 50.0f;
        }

        Score ons;

        for (const auto& e : noteOns (r.play (80000, 1024)))
            if (e.note == 60)  // not a first step
                ons.push_back (e);

        return ons;
    };

    EXPECT_EQ (firing (true), firing (false));

    // Probability 50: about half of 480 steps fire (four standard deviations).
    const auto fired = (int) firing (false).size();
    EXPECT_NEAR (fired, 240, 44);
}

TEST_F (TrackEngineTest, MuteSoloPowerAndGlobalMuteSilenceATrack)
{
    rig.setSteps (0, 0, { 0 });
    rig.setSteps (1, 0, { 0 });
    rig.global.trkCh[1] = 2;

    struct Case { const char* name; std::function<void (EngineRig&)> set; Lines expected; };

    const std::vector<Case> cases {
        { "track 2 soloed", [] (EngineRig& r) { r.global.trkSolo[1] = true; r.global.soloTrk = 1; },
          { "5: on 2 60 100", "67: off 2 60" } },
        { "track 1 muted", [] (EngineRig& r) { r.global.trkMute[0] = true; },
          { "5: on 2 60 100", "67: off 2 60" } },
        { "track 1 off", [] (EngineRig& r) { r.grid.trk[0].trkOnOff = false; },
          { "5: on 2 60 100", "67: off 2 60" } },
        { "global mute", [] (EngineRig& r) { r.global.globalMute = true; }, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EngineRig r;
        r.global.trkNote[0].value = r.global.trkNote[1].value = 60.0f;
        r.setSteps (0, 0, { 0 });
        r.setSteps (1, 0, { 0 });
        r.global.trkCh[1] = 2;
        c.set (r);
        EXPECT_EQ (lines (r.play (200, 64)), c.expected);
        EXPECT_TRUE (r.engine.getNoteHandler().noteList.empty());

        // The LEDs move all the same.
        EXPECT_EQ (r.engine.getPlayState().getPlayingStep (0, 0), 1);
    }
}

TEST_F (TrackEngineTest, EmptyChainRowIsARest)
{
    rig.setSteps (0, 0, { 0 });
    rig.setSteps (0, 1, { 0 });
    rig.setSteps (0, 2, { 0 });
    rig.chain (0).sbk[1] = KevaGridModeChainerData::emptyBlockRow;

    EXPECT_EQ (play (900), (Lines { "5: on 1 60 100", "67: off 1 60" }));
    EXPECT_EQ (led (0, 0), -1) << "the previous block's LED goes dark";
    EXPECT_EQ (rig.engine.getGridEngine().getTrackEngine (0).getCurrentBlock(), -1);

    EXPECT_EQ (play (300), (Lines { "1005: on 1 60 100", "1067: off 1 60" }));
    EXPECT_EQ (led (0, 2), 1);
}

TEST_F (TrackEngineTest, ChainStepCanPlayAnotherSnapshot)
{
    // Chain step 1 names snapshot B; the track shows A, so its LEDs stay dark.
    rig.chain (0).ssp[0] = 2;
    rig.setSteps (0, 0, { 0 }, 0);
    rig.setSteps (0, 0, { 1 }, 1);

    EXPECT_EQ (play (200), (Lines { "130: on 1 60 100", "192: off 1 60" }));
    EXPECT_EQ (led (0, 0), -1);

    // Shown when the track itself is on B.
    EngineRig shown;
    shown.global.trkNote[0].value = 60.0f;
    shown.chain (0).ssp[0] = 2;
    shown.grid.trk[0].curSnap = 1;
    shown.setSteps (0, 0, { 1 }, 1);
    shown.play (200, 64);
    EXPECT_EQ (shown.engine.getPlayState().getPlayingStep (0, 0), 1);
}

TEST_F (TrackEngineTest, LinkedTrackFollowsTrackOnesSnapshotThroughItsOwnChainer)
{
    rig.grid.trk[0].curSnap = 3;
    rig.grid.trk[1].snapLink = true;
    rig.global.trkCh[1] = 2;
    rig.setSteps (1, 0, { 2 }, 3);
    rig.setSteps (1, 0, { 0 }, 0);
    rig.chain (1).sbk[0] = 0;

    EXPECT_EQ (play (400), (Lines { "255: on 2 60 100", "317: off 2 60" }));
}

TEST_F (TrackEngineTest, KeyMapActsBeforeTheTracksOfTheSameBlock)
{
    rig.keymap.keyTable[36] = 4;  // track 1 to snapshot D
    rig.keymap.keyDirty = true;
    rig.setSteps (0, 0, { 0 }, 0);
    rig.setSteps (0, 0, { 1 }, 3);
    rig.injectNoteOn (3, 36);

    EXPECT_EQ (play (200), (Lines { "130: on 1 60 100", "192: off 1 60" }));
    EXPECT_EQ (rig.grid.trk[0].curSnap, 3);
}

TEST_F (TrackEngineTest, OutOfRangeModelValuesAreGuarded)
{
    rig.setSteps (0, 0, { 0, 1 });
    rig.grid.trk[0].snap[0].masterChainer = 42;
    rig.grid.trk[0].curSnap = -3;
    rig.chain (7).sbk[0] = 1000;
    rig.chain (7).sbk[1] = 0;
    rig.chain (7).size = 500;
    rig.chain (7).spd = -2;
    rig.block (0, 0).roll[1] = 99;
    rig.block (0, 0).size = 12;
    rig.block (0, 0).dir = 9;

    // Track 1 follows chainer 8 (a chain of 128 steps at speed index 0, four
    // beats a step): its first chain step names no block, its second block 1,
    // whose steps run as a block of 8 with step 2 rolled 8 times.
    const auto ons = noteOns (rig.play (4000, 512));
    ASSERT_EQ (ons.size(), 9u);
    EXPECT_EQ (ons.front().sample, 2005);
}
}
