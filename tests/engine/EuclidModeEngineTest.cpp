/*
 * Tests the Euclid-mode engine without the main engine around it. ModeRig owns the models, the
 * engine, a note handler and a key-map processor; each runBlock hands the engine a host position
 * of now / 512 beats, since a beat is 512 samples here, then lets the note handler end the block
 * and write its notes into the main and per-track buffers, which are gathered into one score
 * offset by now. The tests cover the master step counter and its restart, global reset, loop wrap
 * and resync, the modulation helpers, the macro and LFO channels of the mod block, step-tree
 * binding, pattern publication under a held model lock and the scale table copies.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/OvKEVA_EuclidMode_MainEngine.h"
#include "model/OvParamBase.h"
#include "model/OvKeva_TreeKeys.h"
#include "support/EuclidRig.h"

using namespace ovkeva::test;
namespace tk = ovkeva::treekeys;

namespace
{
    // The Euclid-mode engine on its own, at 1024 Hz and 120 bpm with the host
    // playing from position 0. With clock index 7 a bar is 2048 samples and a
    // master step 128, and the ramp's increment (1/2048) is exact.
    struct ModeRig
    {
        // One sixteenth of a 2048-sample bar.
        static constexpr int stepLength = 128;

        ModeRig()
        {
            // The clock index is set before prepare so the engine starts at one bar per cycle.
            models.set ("euclid_clock", 7.0f);
            engine.prepare ({ 1024.0, 512, 2 });
            // A fixed seed keeps any random choices the same from run to run.
            engine.setRandomSeed (11);
            reports.reserve (64);
        }

        void runBlock (int n)
        {
            // Both buffers are emptied each block so collectScore adds each event once, at now
            // plus its offset.
            out.clear();
            perTrack.clear();
            engine.processBlock (in, out, perTrack, notes, keyMap, reports, (double) now / 512.0, startFlag, -1,
                                 loopWrap, globalMute, n);
            // finishBlock comes before writeBlock so the block's notes are complete when written
            // out.
            notes.finishBlock (n);
            notes.writeBlock (out, &perTrack);
            collectScore (out, now, score);
            now += n;
        }

        // Runs one block per master step, each ending half a step after the
        // step began, and answers the counter that the tracks saw in each.
        std::vector<int> countersOverSteps (int numSteps)
        {
            std::vector<int> counters;

            for (int i = 0; i < numSteps; ++i)
            {
                // Blocks end at 64 + 128 k: from now 0 the first block is 64 samples, from 64 it
                // runs to 192, from 192 to 320, so each block ends half way through step k and the
                // counter is read once per step.
                const auto end = now < stepLength / 2 ? (juce::int64) stepLength / 2
                                                      : ((now - stepLength / 2) / stepLength + 1) * stepLength + stepLength / 2;
                runBlock ((int) (end - now));
                counters.push_back (engine.getStepCounter());
                // The restart flag is kept per block to show which blocks restarted the count.
                restartFlags.push_back (engine.getRestartFlag());
            }

            return counters;
        }

        EuclidModels models;
        OvKEVA_EuclidMode_MainEngine engine { models.global, models.euclid, models.lfo, models.macro, models.scale };
        NoteHandler notes { models.global, models.grid };
        OvKEVA_KeyMapProc keyMap { models.global, models.grid, models.chainers, models.euclid, models.keymap };
        juce::MidiBuffer in, out, perTrack;
        OvKEVA_EuclidMode_MainEngine::Reports reports;
        bool startFlag = false, loopWrap = false, globalMute = false;
        juce::int64 now = 0;
        Score score;
        std::vector<bool> restartFlags;
    };
}

TEST (EuclidModeEngine, MasterStepsAreCountedFromReset)
{
    ModeRig rig;
    EXPECT_EQ (rig.countersOverSteps (5), (std::vector<int> { 0, 1, 2, 3, 4 }));
    // The last step is the master position within the bar, here 4.
    EXPECT_EQ (rig.engine.getLastStep(), 4);

    // Reset puts both the counter and the last step back to -1.
    rig.engine.reset();
    EXPECT_EQ (rig.engine.getStepCounter(), -1);
    EXPECT_EQ (rig.engine.getLastStep(), -1);
}

TEST (EuclidModeEngine, RestartRequestRestartsTheCounter)
{
    ModeRig rig;
    rig.countersOverSteps (6);

    rig.models.set ("euclid_restart", 1.0f);
    // The request takes effect at once, clears itself and sets the restart flag for this block.
    rig.runBlock (32);                         // no new master step in this block
    EXPECT_EQ (rig.engine.getStepCounter(), 0);
    EXPECT_TRUE (rig.engine.getRestartFlag());
    EXPECT_FALSE (rig.models.euclid.restartReq);

    // The restart flag lasts only the block it was raised in.
    rig.runBlock (16);
    EXPECT_FALSE (rig.engine.getRestartFlag());

    rig.models.set ("euclid_restart", 1.0f);
    rig.runBlock (128);                        // the master step changes too
    // With a step start in the same block, the count ends at 1 rather than 0.
    EXPECT_EQ (rig.engine.getStepCounter(), 1);
    EXPECT_TRUE (rig.engine.getRestartFlag());
}

TEST (EuclidModeEngine, GlobalResetRestartsTheCounterEveryRSteps)
{
    ModeRig rig;
    rig.models.set ("euclid_global_reset", 4.0f);
    EXPECT_EQ (rig.countersOverSteps (9), (std::vector<int> { 0, 1, 2, 3, 0, 1, 2, 3, 0 }));
    // The flag is raised in each block where the count wraps back to 0.
    EXPECT_EQ (rig.restartFlags, (std::vector<bool> { false, false, false, false, true, false, false, false, true }));
}

TEST (EuclidModeEngine, ModulationRules)
{
    ModeRig rig;
    auto& m = rig.models;
    // Source s reads channel s - 1 of this 16-sample block; source 5 is knob 1.
    ModSources sources (16);
    sources.set (5, 1.0f);      // knob 1 fully up
    sources.set (6, 0.5f);
    sources.set (7, 0.1f);

    // Global reset 4 + int (1024 x 0.5) = 516.
    m.set ("euclid_global_reset", 4.0f);
    m.set ("euclid_global_reset_modsrc1", 6.0f);
    m.set ("euclid_global_reset_moddep1", 1.0f);
    int reset = 4;
    // The reset value is changed in place from samples 0 to 16 of the block.
    rig.engine.processResetMod (sources.block, reset, 0, 16);
    EXPECT_EQ (reset, 516);

    // Transpose 11.5 + 12 x 0.5 -> 12.
    m.set ("euclid_gtp_modsrc1", 6.0f);
    m.set ("euclid_gtp_moddep1", 1.0f);
    float velo = 0.5f, gate = 0.5f, transpose = 11.5f;
    rig.engine.processVelGateTpMod (sources.block, velo, gate, transpose, 0, 16);
    EXPECT_EQ (transpose, 12.0f);
    // Only values whose slot is set change.
    EXPECT_EQ (velo, 0.5f);      // not modulated

    // Velocity and gate stay within 0..1.
    m.set ("euclid_global_velo_modsrc1", 5.0f);
    m.set ("euclid_global_velo_moddep1", 1.0f);
    // Velocity 0.5 plus knob 1 at 1.0 is 1.5, held at 1.
    rig.engine.processVelGateTpMod (sources.block, velo, gate, transpose, 0, 16);
    EXPECT_NEAR (velo, 1.0f, 1e-6f);

    // Swing keeps its sign under modulation (-0.4 + 0.1 = -0.3); humanize stays 0..1.
    float swing = -0.4f, humanize = 0.0f;
    rig.engine.processSwgHumMod (sources.block, swing, humanize, 0, 16);
    EXPECT_EQ (swing, -0.4f);    // no active slot: unchanged

    m.set ("swing_modsrc1", 7.0f);
    m.set ("swing_moddep1", 1.0f);
    m.set ("humanize_modsrc1", 6.0f);
    m.set ("humanize_moddep1", -1.0f);
    // Swing -0.4 + 0.1 x 1 = -0.3; humanize 0 + 0.5 x -1 = -0.5, held at 0.
    rig.engine.processSwgHumMod (sources.block, swing, humanize, 0, 16);
    EXPECT_NEAR (swing, -0.3f, 1e-6f);
    EXPECT_EQ (humanize, 0.0f);
}

TEST (EuclidModeEngine, ModulatedTransposeAndOctaveReachTheNotes)
{
    struct Case { float gtp; bool modulated; int note; };
    // Unmodulated -2.7 plays 58, two below the base 60; modulated 11.5 + 12 x 0.5 ends at 12, so
    // 72.
    const Case cases[] { { -2.7f, false, 58 }, { 11.5f, true, 72 }, { 0.0f, false, 60 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.gtp);
        ModeRig rig;
        rig.models.playTrack (1, 16, 16);
        rig.models.set ("euclid_gtp", c.gtp);

        if (c.modulated)
        {
            // Knob values v enter the mod block as 2v - 1, so 0.75 gives 0.5.
            rig.models.set ("macro_knob2", 0.75f);   // knob 2 at 0.5
            rig.models.set ("euclid_gtp_modsrc1", 6.0f);
            rig.models.set ("euclid_gtp_moddep1", 1.0f);
        }

        // Ten samples are enough for step 0 to sound its note.
        rig.runBlock (10);
        ASSERT_EQ (noteOns (rig.score).size(), 1u);
        EXPECT_EQ (rig.score[0].note, c.note);
    }
}

TEST (EuclidModeEngine, LoopWrapBlockCountsNoStep)
{
    ModeRig rig;
    rig.countersOverSteps (3);
    rig.loopWrap = true;
    // The block from 320 to 448 crosses the start of step 3 at 384, yet the count stays 2.
    rig.runBlock (128);                                  // crosses the start of step 3
    EXPECT_EQ (rig.engine.getStepCounter(), 2);
    // Step 3, begun while the flag was set, counts when it is clear, and so
    // does step 4, which begins in the same block.
    rig.loopWrap = false;
    // This block crosses 512, the start of step 4.
    rig.runBlock (128);
    EXPECT_EQ (rig.engine.getStepCounter(), 4);
}

TEST (EuclidModeEngine, ResyncAlignsTheCounterWithTheMasterStep)
{
    ModeRig rig;
    rig.countersOverSteps (6);
    rig.models.set ("euclid_restart", 1.0f);
    rig.countersOverSteps (1);                           // master step 6, counter 1
    // The counter is one step ahead of a fresh count from master step 6, so step 45 gives 40.
    const auto counters = rig.countersOverSteps (39);    // counter 40 at master step 45 mod 16 = 13
    ASSERT_EQ (counters.back(), 40);
    ASSERT_EQ (rig.engine.getLastStep(), 13);

    rig.models.set ("euclid_resync", 1.0f);
    rig.runBlock (60);                                   // no new step: waits
    EXPECT_EQ (rig.engine.getStepCounter(), 40);
    rig.runBlock (68);                                   // step 14: 41, aligned to 32 + 14
    // The count of 41 keeps its whole bars, 32, and takes the master position 14, giving 46.
    EXPECT_EQ (rig.engine.getStepCounter(), 46);
    EXPECT_FALSE (rig.models.euclid.resyncReq);
}

TEST (EuclidModeEngine, MacroChannels)
{
    ModeRig rig;
    rig.models.set ("macro_button2", 1.0f);
    rig.models.set ("macro_knob3", 0.25f);
    rig.runBlock (40);

    // Knobs sit from channel 4 and buttons from channel 8; knob 3 at 0.25 gives 2 x 0.25 - 1 =
    // -0.5.
    const auto& mod = rig.engine.getModBlock();

    for (int i = 0; i < 40; ++i)
    {
        ASSERT_EQ (mod.getSample (9, i), 1.0f);     // button 2
        ASSERT_EQ (mod.getSample (8, i), 0.0f);     // button 1
        ASSERT_EQ (mod.getSample (6, i), -0.5f);    // knob 3
        ASSERT_EQ (mod.getSample (4, i), 0.5f);     // knob 1 keeps its construction value
    }
}

TEST (EuclidModeEngine, LfoSourcesRenderIntoTheirChannels)
{
    ModeRig rig;
    rig.models.set ("lfo2_wave", 2.0f);
    // LFO n renders into channel n - 1: LFO 2 into channel 1, LFO 3 into channel 2.
    rig.models.set ("lfo2_rate", 0.0f);
    rig.models.set ("lfo3_onoff", 0.0f);
    rig.runBlock (100);
    rig.runBlock (100);

    const auto& mod = rig.engine.getModBlock();
    EXPECT_GT (mod.getSample (1, 99), mod.getSample (1, 0));   // a rising ramp
    EXPECT_EQ (mod.getSample (2, 50), 0.0f);                   // switched off
}

TEST (EuclidModeEngine, StepTreesAreFoundUnderTheMainTreesNames)
{
    ModeRig rig;
    const auto mainTree = OvParamBase::createDefaultMainTree();
    const auto stepMode = mainTree.getChildWithName (tk::stepModeRoot());
    ASSERT_TRUE (stepMode.isValid());

    rig.engine.setStepModeTree (stepMode);

    for (int t = 0; t < 8; ++t)
    {
        const auto node = stepMode.getChildWithName (tk::stepModeTrackNode (t + 1));
        // Track t binds to the pcte and pte children of the step-mode node for track t + 1.
        EXPECT_EQ (rig.engine.getTrackEngine (t).getPitchTree(), node.getChildWithName ("pcte")) << t;
        EXPECT_EQ (rig.engine.getTrackEngine (t).getProbTree(), node.getChildWithName ("pte")) << t;
        EXPECT_TRUE (rig.engine.getTrackEngine (t).getPitchTree().isValid());
    }

    // A tree without track nodes changes nothing.
    juce::ValueTree other ("smt");
    other.appendChild (juce::ValueTree ("trk1steptree"), nullptr);
    // No child named as a track node is found, so every binding keeps its earlier tree.
    rig.engine.setStepModeTree (other);
    EXPECT_EQ (rig.engine.getTrackEngine (0).getPitchTree(), stepMode.getChildWithName ("tk1st").getChildWithName ("pcte"));
}

TEST (EuclidModeEngine, PatternsArePublishedWithoutWaitingForTheModelLock)
{
    ModeRig rig;
    rig.models.playTrack (2, 5, 2);

    std::mutex m;
    std::condition_variable cv;
    bool locked = false, release = false;

    // The reader holds the model lock until released; the handshake makes sure it holds it before
    // the block runs.
    std::thread reader ([&]
    {
        const juce::ScopedLock sl (rig.models.euclid.getModelLock());
        std::unique_lock<std::mutex> lk (m);
        locked = true;
        cv.notify_all();
        cv.wait (lk, [&] { return release; });
    });

    {
        std::unique_lock<std::mutex> lk (m);
        cv.wait (lk, [&] { return locked; });
    }

    rig.runBlock (10);   // a reader holds the lock: the block does not wait
    EXPECT_TRUE (rig.engine.isPatternPublicationPending());
    // Track 2's patterns have not reached the model while the lock is held.
    EXPECT_TRUE (rig.models.euclid.trkPatterns[1].empty());

    {
        std::lock_guard<std::mutex> lk (m);
        release = true;
    }

    cv.notify_all();
    reader.join();

    rig.runBlock (10);   // no new step, but the pending patterns go out now
    EXPECT_FALSE (rig.engine.isPatternPublicationPending());
    // Five steps with two pulses spread as 1 0 1 0 0.
    EXPECT_EQ (rig.models.euclid.trkPatterns[1], (std::vector<int> { 1, 0, 1, 0, 0 }));
}

TEST (EuclidModeEngine, ScaleTablesAreCopiedWhenChanged)
{
    ModeRig rig;
    rig.models.set ("scale_type1_cmap8", 3.0f);   // semitone 1 plays 3

    juce::ValueTree scaleTree ("scale");

    for (auto key : { "scale_type1_wkey1", "scale_type1_wkey3", "scale_type1_wkey5" })   // C, E, G
        scaleTree.setProperty (key, 1, nullptr);

    rig.models.scale.scaleTree = scaleTree;
    // The scale list is rebuilt from the tree before the engine copies it on the next block.
    rig.models.scale.updateType1ScaleList();

    rig.runBlock (10);
    EXPECT_EQ (rig.engine.getCustomMapCopy()[1], 3);
    // Each semitone takes the nearest of 0, 4, 7 and 12, a tie going to the higher: 2 gives 4, 9
    // gives 7 and 10 gives 12.
    EXPECT_EQ (rig.engine.getKeyListCopy(), (std::array<int, 12> { 0, 0, 4, 4, 4, 4, 7, 7, 7, 7, 12, 12 }));
}
