#include <gtest/gtest.h>

#include "model/OvParamBase.h"
#include "support/AllocationCounter.h"
#include "support/EngineRig.h"

// In Euclid mode the audio thread must not allocate either: patterns rebuilt
// at every step, chords, relative pitch, note names, track 1's played notes,
// the published patterns, the random-without-repetition order, modulation by
// LFO, sample-and-hold and macro sources, swing and humanize all work in
// storage made by prepare.
namespace
{
    using ovkeva::test::EngineRig;

    void setUpEuclidMode (EngineRig& rig)
    {
        rig.global.createParamMap();
        rig.euclid.createParamMap();
        rig.lfo.createParamMap();
        rig.macro.createParamMap();
        rig.scale.createParamMap();

        auto set = [&] (const juce::String& id, float value)
        {
            if (rig.global.indexOfParamId (id) >= 0)      rig.global.setParamVal (id, value);
            else if (rig.euclid.indexOfParamId (id) >= 0) rig.euclid.setParamVal (id, value);
            else if (rig.lfo.indexOfParamId (id) >= 0)    rig.lfo.setParamVal (id, value);
            else if (rig.macro.indexOfParamId (id) >= 0)  rig.macro.setParamVal (id, value);
            else                                          rig.scale.setParamVal (id, value);
        };

        set ("mainmode", 1.0f);
        set ("euclid_clock", 8.0f);
        set ("euclid_goct", 4.0f);
        set ("swing", 0.3f);
        set ("humanize", 0.5f);
        set ("lfo1_rate", 1.0f);
        set ("lfo2_mode", 1.0f);
        set ("lfo2_sahmode", 1.0f);
        set ("lfo2_rate", 0.9f);
        set ("lfo2_jitter", 0.5f);
        set ("macro_knob1", 0.8f);
        set ("scale_onoff", 1.0f);

        for (int t = 1; t <= 8; ++t)
        {
            const auto trk = "euclid_trk" + juce::String (t) + "_";
            set (trk + "onoff", 1.0f);
            set (trk + "steps", 11.0f);
            set (trk + "pulse", 4.0f);
            set (trk + "velo", 0.7f);
            set (trk + "gate", 0.8f);
            set (trk + "prob", 0.9f);
            set (trk + "ptch", (float) (20 + t));
            set (trk + "dir", (float) (t % 4));
            set (trk + "rot", (float) t);
            set ("trk" + juce::String (t) + "_humonoff", 1.0f);
            set ("trk" + juce::String (t) + "_ch", (float) t);

            // Steps and pulses follow the LFO and the sample-and-hold source:
            // the pattern is rebuilt at every step.
            set (trk + "pulse_modsrc1", 1.0f);
            set (trk + "pulse_moddep1", 0.7f);
            set (trk + "steps_modsrc1", 2.0f);
            set (trk + "steps_moddep1", 0.5f);
            set (trk + "spd_modsrc1", t % 2 == 0 ? 5.0f : 0.0f);
            set (trk + "spd_moddep1", 0.3f);
        }

        set ("euclid_trk2_chordmode", 1.0f);
        set ("euclid_trk2_chordnote1", 1.0f);
        set ("euclid_trk2_chordnote2", 5.0f);
        set ("euclid_trk2_chordnote3", 8.0f);
        set ("euclid_trk3_prelmode", 1.0f);
        set ("euclid_trk4_syncspdonoff", 1.0f);
        set ("euclid_trk5_stepmode1", 1.0f);
        set ("euclid_trk1_chordmode", 1.0f);
        set ("euclid_trk1_chordnote1", 12.0f);
        set ("euclid_trk1_chordnote2", 16.0f);

        rig.engine.setStepModeTree (OvParamBase::createDefaultMainTree().getChildWithName ("smt"));
    }
}

TEST (EuclidRealtime, PlayingInEuclidModeDoesNotAllocate)
{
    constexpr int blockSize = 256;
    EngineRig rig (48000.0, blockSize);
    setUpEuclidMode (rig);

    juce::MidiBuffer input, output;
    input.ensureSize (4096);
    output.ensureSize (16384);
    int notes = 0;
    juce::int64 now = 0;

    auto runBlocks = [&] (int numBlocks, bool playing)
    {
        for (int b = 0; b < numBlocks; ++b, now += blockSize)
        {
            if (playing)
                rig.playHead.play ((double) now * rig.bpm / (60.0 * 48000.0), rig.bpm);
            else
                rig.playHead.stop();

            output.clear();
            rig.reports.clear();
            rig.engine.processBlock (input, output, rig.reports, blockSize);

            for (const auto metadata : output)
                notes += metadata.getMessage().isNoteOn() ? 1 : 0;
        }
    };

    runBlocks (200, true);   // the first blocks may still grow what only grows once
    notes = 0;

    ovtest::ScopedAllocationCount count;
    runBlocks (1500, true);  // eight seconds, transport stops and restarts, a tempo change
    runBlocks (20, false);
    rig.bpm = 97.0;
    runBlocks (500, true);
    const auto allocations = count.get();

    EXPECT_EQ (allocations, 0);
    EXPECT_GT (notes, 200);
    EXPECT_FALSE (rig.engine.getEuclidEngine().isPatternPublicationPending());
}
