/*
 * Tests OvKEVA_MidiRecEngine directly on a MidiRecData, and through EngineRig the recorders the
 * main engine owns. The direct tests arm a recorder, prepare it at 1000 Hz and 120 bpm where
 * needed, and reset it so it takes in the arm and the length. They then feed blocks through
 * processBlock and read the recording. The engine tests check that a restart raises the shared
 * recording flags and recChanged, that a stop clears them, and that an armed recorder hands over a
 * one-bar take with every note closed.
 */
#include <gtest/gtest.h>

#include "support/EngineRig.h"

// The MIDI recorders: take limits, channel filter, hand-over, and what a
// transport restart and stop do to the recording flags.
namespace
{
using namespace ovkeva::test;

struct RecorderTest : public ::testing::Test
{
    // Shared by the direct tests; a recorder's index picks its entries in recArmed and takeReady.
    MidiRecData data;
};

TEST_F (RecorderTest, TakeLimitsFollowTheLengthInBars)
{
    struct Case { int bars; double noteLimit; double endLimit; };

    // A bar is 3840 ticks, so four bars are 15360 and both limits sit just short of that; zero and
    // negative lengths both give the limits of a 128-bar take.
    for (const auto& c : { Case { 4, 15338.88, 15358.848 }, Case { 0, 3840 * 127.9945, 3840 * 127.9999 },
                           Case { -2, 3840 * 127.9945, 3840 * 127.9999 } })
    {
        SCOPED_TRACE (c.bars);
        OvKEVA_MidiRecEngine recorder (data, 0);
        data.recLeng = c.bars;
        data.recArmed[0] = true;
        // reset() comes after the length and arm are set, so it reads both.
        recorder.reset();

        EXPECT_NEAR (recorder.getNoteLimit(), c.noteLimit, 1.0e-6);
        EXPECT_NEAR (recorder.getEndLimit(), c.endLimit, 1.0e-6);
        EXPECT_TRUE (recorder.isArmedInEngine());
        EXPECT_FALSE (data.takeReady[0]);
    }
}

TEST_F (RecorderTest, RecorderOfATrackRecordsOnlyItsChannel)
{
    OvKEVA_MidiRecEngine all (data, 0), third (data, 3);
    data.recArmed[0] = data.recArmed[3] = true;

    for (auto* r : { &all, &third })
    {
        // At 1000 Hz and 120 bpm a beat is 500 samples and 960 ticks, so sample 10 maps to 19.2
        // ticks.
        r->prepare ({ 1000.0, 512, 2 });
        r->setBpm (120.0);
        r->reset();
    }

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (3, 60, (juce::uint8) 100), 10);
    midi.addEvent (juce::MidiMessage::noteOn (4, 62, (juce::uint8) 100), 20);
    all.processBlock (midi, 0, false, -1, 0, 0.0, 64);
    third.processBlock (midi, 0, false, -1, 0, 0.0, 64);

    EXPECT_EQ (all.getRecording().getNumEvents(), 3);    // the tempo event and both notes
    // The third recorder holds the tempo event and the channel-3 note only.
    ASSERT_EQ (third.getRecording().getNumEvents(), 2);
    EXPECT_EQ (third.getRecording().getEventPointer (1)->message.getChannel(), 3);
    EXPECT_NEAR (third.getRecording().getEventPointer (1)->message.getTimeStamp(), 10 * 960.0 / 500.0, 1.0e-9);
}

TEST_F (RecorderTest, ClosingATakeClosesEveryHangingNote)
{
    // Two notes hang, and a later note ended before the take closes.
    OvKEVA_MidiRecEngine recorder (data, 0);
    data.recLeng = 1;
    data.recArmed[0] = true;
    recorder.prepare ({ 1000.0, 512, 2 });
    recorder.setBpm (120.0);
    recorder.reset();

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 10);
    midi.addEvent (juce::MidiMessage::noteOn (2, 64, (juce::uint8) 100), 15);
    midi.addEvent (juce::MidiMessage::noteOn (1, 62, (juce::uint8) 100), 20);
    midi.addEvent (juce::MidiMessage::noteOff (1, 62), 30);
    recorder.processBlock (midi, 0, false, -1, 0, 0.0, 64);

    // A bar is 2000 samples: an event past it closes the take.
    juce::MidiBuffer late;
    late.addEvent (juce::MidiMessage::noteOn (1, 67, (juce::uint8) 100), 100);
    recorder.processBlock (late, 0, false, -1, 1936, 3.9, 200);

    auto take = recorder.getRecording();
    // Pairing links each note-on to its note-off, so getIndexOfMatchingKeyUp returns a negative
    // index only for a note that was never closed.
    take.updateMatchedPairs();
    int ons = 0;

    for (int i = 0; i < take.getNumEvents(); ++i)
    {
        if (take.getEventPointer (i)->message.isNoteOn())
        {
            ++ons;
            EXPECT_GE (take.getIndexOfMatchingKeyUp (i), 0) << take.getEventPointer (i)->message.getDescription();
        }
    }

    // Notes 60 and 64 hung and were closed by the take, and 62 had already ended; the late note 67
    // is not in the take.
    EXPECT_EQ (ons, 3);
}

TEST_F (RecorderTest, HandOverWithoutEventsGivesNoTakeAndDisarms)
{
    OvKEVA_MidiRecEngine recorder (data, 2);
    data.recArmed[2] = true;
    recorder.reset();
    // Handing over an empty recording sets no take and clears the arm in both the data and the
    // engine.
    recorder.setRecArmOffIfNecessary();

    EXPECT_FALSE (data.takeReady[2]);
    EXPECT_FALSE (data.recArmed[2]);
    EXPECT_FALSE (recorder.isArmedInEngine());
}

TEST (Recorders, RestartRaisesTheRecordingFlagsAndStopClearsThem)
{
    EngineRig rig;
    rig.stopFor (64, 64);
    rig.play (64, 64);

    // Every one of the nine recording flags is raised by the restart.
    for (int k = 0; k < 9; ++k)
        EXPECT_TRUE (rig.recData.recording[k]) << k;

    EXPECT_TRUE (rig.recData.recChanged);
    EXPECT_FALSE (rig.engine.getRecorder (0).isArmedInEngine()) << "nothing armed, nothing recorded";

    // Cleared so the check below shows that the stop sets it again.
    rig.recData.recChanged = false;
    rig.stopFor (64, 64);

    for (int k = 0; k < 9; ++k)
        EXPECT_FALSE (rig.recData.recording[k]) << k;

    EXPECT_TRUE (rig.recData.recChanged);
}

TEST (Recorders, ArmedRecorderTakesOneBarAndClosesHangingNotes)
{
    // 1000 Hz, 120 bpm: one bar is 2000 samples. Gate 100 keeps every note
    // sounding into the next, so the last note hangs at the end of the take.
    EngineRig rig;
    rig.global.trkNote[0].value = 60.0f;

    for (int b = 0; b < 4; ++b)
    {
        rig.setSteps (0, b, { 0, 1, 2, 3 });

        for (auto& g : rig.block (0, b).gate)
            g = 100.0f;
    }

    rig.recData.recLeng = 1;
    // Recorders 0 and 1 are both armed; track 0 plays on channel 1, which both of them take.
    rig.recData.recArmed[0] = rig.recData.recArmed[1] = true;
    rig.stopFor (64, 64);
    // 2500 samples run past the 2000-sample bar, so the take closes within this play.
    rig.play (2500, 64);

    EXPECT_TRUE (rig.recData.takeReady[0]);
    EXPECT_TRUE (rig.recData.takeReady[1]);
    EXPECT_FALSE (rig.recData.recArmed[0]);
    EXPECT_FALSE (rig.recData.recording[0]);

    auto take = rig.engine.getRecorder (0).getTake();
    take.updateMatchedPairs();
    int noteOns = 0;

    for (int i = 0; i < take.getNumEvents(); ++i)
    {
        const auto& m = take.getEventPointer (i)->message;

        if (m.isNoteOn())
        {
            ++noteOns;
            // At 960 ticks a beat, 3840 is the bar, and every note-on must fall before 0.9945 of
            // it.
            EXPECT_LT (m.getTimeStamp(), 3840.0 * 0.9945);
            EXPECT_GE (take.getIndexOfMatchingKeyUp (i), 0) << "every note is closed";
        }
    }

    // A bar holds four blocks of four steps, so there are 16 note-ons.
    EXPECT_EQ (noteOns, 16);
    // The take begins with the recorder's tempo meta event.
    EXPECT_TRUE (take.getEventPointer (0)->message.isTempoMetaEvent());
}
}
