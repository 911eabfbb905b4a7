// MIDI learn: arming, capture on the audio side, timeout, unlearning and the
// active table.
#include <gtest/gtest.h>

#include "support/ProcessorRig.h"

using namespace ovtest;

namespace
{
    // Each test gets a fresh processor; poll and drive call the timer callbacks directly, so no
    // test waits for a real timer.
    struct MidiLearn : public ::testing::Test
    {
        TestProcessor p;

        // What the audio thread has handed over reaches the stored tables.
        void poll() { p.timerCallback (OvkevaAudioProcessor::timerRequestPollId); }

        // Sends the controller through the audio side, then runs the controller-queue callback
        // once so any queued value is applied.
        void drive (int controller, int value)
        {
            sendController (p, controller, value);
            p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
        }
    };
}

TEST_F (MidiLearn, ArmCaptureAndDrive)
{
    p.startMidiLearn ("swing");
    EXPECT_TRUE (p.midiLearnArmed);
    // Arming starts the learn timer at 10000 ms, which is the timeout.
    EXPECT_EQ (p.getTimerInterval (OvkevaAudioProcessor::midiLearnTimerId), 10000);

    drive (74, 127);

    // Captured on the audio side: active at once, stored on the message thread.
    EXPECT_FALSE (p.midiLearnArmed);
    EXPECT_EQ (p.getActiveControllerBinding (74), "swing");
    EXPECT_FLOAT_EQ (plainValue (p, "swing"), 0.0f);   // the captured message is not applied
    poll();
    EXPECT_EQ (p.midiMapGrid[74], "swing");
    EXPECT_EQ (p.midiMapEuclid[74], "");
    // Once the tables are stored, the learn timer runs again at 50 ms.
    EXPECT_EQ (p.getTimerInterval (OvkevaAudioProcessor::midiLearnTimerId), 50);
    EXPECT_EQ (p.midiLearnParamId, "swing");             // kept until the next arming

    drive (74, 127);
    // Swing spans −1 to 1: 127 drives it to 1 and 0 drives it to −1.
    EXPECT_FLOAT_EQ (plainValue (p, "swing"), 1.0f);
    drive (74, 0);
    EXPECT_FLOAT_EQ (plainValue (p, "swing"), -1.0f);
}

TEST_F (MidiLearn, FirstControllerIsLearnedAndASecondInTheBlockApplied)
{
    p.startMidiLearn ("trk1_note");
    drive (11, 0);
    poll();
    ASSERT_EQ (p.midiMapGrid[11], "trk1_note");
    // The captured value 0 is not applied, so trk1_note keeps 36.
    EXPECT_FLOAT_EQ (plainValue (p, "trk1_note"), 36.0f);

    p.startMidiLearn ("humanize");
    // While armed for humanize, controller 10 is captured and not applied. Controller 11 in the
    // same block drives its existing binding to the top of trk1_note's range, 127.
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 10, 64), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 11, 127), 1);
    processBlock (p, midi, 64);
    p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);

    EXPECT_EQ (p.getActiveControllerBinding (10), "humanize");
    EXPECT_FLOAT_EQ (plainValue (p, "humanize"), 0.0f);
    EXPECT_FLOAT_EQ (plainValue (p, "trk1_note"), 127.0f);
}

TEST_F (MidiLearn, ArmedWithoutATargetNeitherLearnsNorApplies)
{
    // With an empty or unknown ID, learning stays armed, and the existing binding on controller 3
    // is neither applied nor replaced.
    for (auto id : { "", "no_such_parameter" })
    {
        SCOPED_TRACE (id);
        p.midiMapGrid.set (3, "humanize");
        p.parameterChanged ("mainmode", 0.0f);   // makes the stored table active
        ASSERT_EQ (p.getActiveControllerBinding (3), "humanize");

        p.startMidiLearn (id);
        drive (3, 127);
        poll();

        EXPECT_TRUE (p.midiLearnArmed);
        EXPECT_FLOAT_EQ (plainValue (p, "humanize"), 0.0f);
        EXPECT_EQ (p.midiMapGrid[3], "humanize");

        p.timerCallback (OvkevaAudioProcessor::midiLearnTimerId);   // the timeout
        // Only the timeout disarms learning, and it also stops the learn timer.
        EXPECT_FALSE (p.midiLearnArmed);
        EXPECT_FALSE (p.isTimerRunning (OvkevaAudioProcessor::midiLearnTimerId));
    }
}

TEST_F (MidiLearn, TimesOutAfterTenSeconds)
{
    p.startMidiLearn ("swing");
    ASSERT_TRUE (p.isTimerRunning (OvkevaAudioProcessor::midiLearnTimerId));
    EXPECT_EQ (p.getTimerInterval (OvkevaAudioProcessor::midiLearnTimerId), 10000);

    // Arming again replaces the ID and restarts the timeout.
    p.startMidiLearn ("humanize");
    EXPECT_EQ (p.midiLearnParamId, "humanize");

    // Calling the callback stands in for the timeout: learning is disarmed with nothing stored and
    // no active binding on any of the 128 controllers.
    p.timerCallback (OvkevaAudioProcessor::midiLearnTimerId);
    EXPECT_FALSE (p.midiLearnArmed);
    EXPECT_TRUE (p.midiMapGrid.joinIntoString ("").isEmpty());

    for (int cc = 0; cc < 128; ++cc)
        EXPECT_EQ (p.getActiveControllerBinding (cc), "");
}

TEST_F (MidiLearn, UnlearnClearsTheLowestBindingOnly)
{
    // Swing is learned first on 75, then on 74; unlearning then clears 74 and keeps 75.
    for (int controller : { 75, 74 })
    {
        p.startMidiLearn ("swing");
        drive (controller, 0);
        poll();
    }

    p.midiUnLearn ("swing");
    EXPECT_EQ (p.midiMapGrid[74], "");
    EXPECT_EQ (p.getActiveControllerBinding (74), "");
    EXPECT_EQ (p.midiMapGrid[75], "swing");

    drive (75, 127);
    EXPECT_FLOAT_EQ (plainValue (p, "swing"), 1.0f);

    // Nothing holds it any more at 74, and an unknown ID changes nothing.
    const auto before = p.midiMapGrid;
    p.midiUnLearn ("humanize");
    p.midiUnLearn ("");
    EXPECT_EQ (p.midiMapGrid, before);
    EXPECT_EQ (p.getActiveControllerBinding (75), "swing");
}

TEST_F (MidiLearn, LearningAnotherIdOnAControllerReplacesItsBinding)
{
    // Learning a second ID on the same controller replaces the first, and swing leaves the table
    // entirely.
    p.startMidiLearn ("swing");
    drive (74, 0);
    p.startMidiLearn ("humanize");
    drive (74, 0);
    poll();

    EXPECT_EQ (p.midiMapGrid[74], "humanize");
    EXPECT_EQ (p.midiMapGrid.indexOf ("swing"), -1);
    drive (74, 127);
    EXPECT_FLOAT_EQ (plainValue (p, "humanize"), 1.0f);
    EXPECT_FLOAT_EQ (plainValue (p, "swing"), 0.0f);
}

TEST_F (MidiLearn, EuclidModeLearnsIntoItsOwnTableAndTheModeSwitchesTheActiveOne)
{
    // With the global mode set to 1, learning writes into midiMapEuclid, and the binding is active
    // at once.
    p.getGlobalData().mainMode = 1;
    p.startMidiLearn ("humanize");
    drive (30, 0);
    poll();
    EXPECT_EQ (p.midiMapEuclid[30], "humanize");
    EXPECT_EQ (p.midiMapGrid[30], "");
    EXPECT_EQ (p.getActiveControllerBinding (30), "humanize");

    p.getGlobalData().mainMode = 0;
    p.midiMapGrid.set (31, "swing");

    // The mainmode change picks the active table: 0 activates the grid table, 1 the euclid table.
    p.parameterChanged ("mainmode", 0.0f);
    EXPECT_EQ (p.getActiveControllerBinding (30), "");
    EXPECT_EQ (p.getActiveControllerBinding (31), "swing");

    p.parameterChanged ("mainmode", 1.0f);
    EXPECT_EQ (p.getActiveControllerBinding (30), "humanize");
    EXPECT_EQ (p.getActiveControllerBinding (31), "");
}

TEST_F (MidiLearn, RandomiseTriggersActOnlyAtTheTopValue)
{
    // The test editor records the command numbers posted to it.
    auto* editor = p.openEditor();
    ASSERT_NE (editor, nullptr);

    struct Case { const char* trigger; int value; std::vector<int> posted; };
    // Only value 127 posts a command: 126 and 0 post nothing, and euclid_rnd1 posts nothing even
    // at 127.
    const Case cases[] = {
        { "grid_rnd2", 127, { 9 } },
        { "grid_rnd2", 126, {} },
        { "g_t3_b5_rnd", 127, { 10 } },
        { "chner2_rnd", 127, { 17 } },
        { "stepsliderrnd", 127, { 24 } },
        { "stepsliderrnd", 0, {} },
        { "euclid_rnd1", 127, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.trigger) + " " + juce::String (c.value));
        p.startMidiLearn (c.trigger);
        drive (40, 0);
        poll();
        ASSERT_EQ (p.midiMapGrid[40], c.trigger);

        editor->commands.clear();
        drive (40, c.value);
        // Waits for the expected count, then runs the loop a little longer so a late extra command
        // would still show.
        waitFor ([&] { return editor->commands.size() >= c.posted.size(); });
        runMessageLoop (10);
        EXPECT_EQ (editor->commands, c.posted);
    }
}

TEST_F (MidiLearn, RandomisingATrackWritesItsCurrentSnapshot)
{
    p.startMidiLearn ("grid_rnd2");
    drive (40, 0);
    poll();

    // Block 1 of track 2 uses its first four steps: some step of them ends up on
    // within a few tries.
    auto snapshot = p.getMainTree().getChildWithName ("tk2te").getChildWithName ("sp1te");
    bool anyOn = false;

    // Up to 20 tries, since one random result can leave all four steps off.
    for (int attempt = 0; attempt < 20 && ! anyOn; ++attempt)
    {
        drive (40, 127);

        for (int k = 1; k <= 4; ++k)
            anyOn = anyOn || (int) snapshot.getProperty ("tk2_bk1_oo" + juce::String (k)) != 0;
    }

    EXPECT_TRUE (anyOn);
}

TEST_F (MidiLearn, ARangeParameterSpansItsWholeRange)
{
    p.startMidiLearn ("trk1_ch");   // 0..15
    drive (12, 0);
    poll();

    drive (12, 0);
    EXPECT_FLOAT_EQ (plainValue (p, "trk1_ch"), 0.0f);
    drive (12, 127);
    EXPECT_FLOAT_EQ (plainValue (p, "trk1_ch"), 15.0f);
    // The stored track channel is one higher than the parameter, so 15 becomes 16.
    EXPECT_EQ (p.getGlobalData().trkCh[0], 16);
}
