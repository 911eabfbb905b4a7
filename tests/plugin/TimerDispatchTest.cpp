// The numbered timers of the processor, served on the message thread.
#include <gtest/gtest.h>

#include "support/ProcessorRig.h"

using namespace ovtest;
using P = OvkevaAudioProcessor;

namespace
{
    // The editor field is declared after p, so it opens on an already constructed processor. Each
    // test gets its own processor and its own recording editor.
    struct TimerDispatch : public ::testing::Test
    {
        TestProcessor p;
        RecordingEditor* editor = p.openEditor();
    };
}

TEST_F (TimerDispatch, ConstructionStartsTheStartupTimers)
{
    EXPECT_EQ (p.getTimerInterval (P::startupTimerId), 1000);
    EXPECT_EQ (p.getTimerInterval (P::startupIdleTimerId), 3000);
    EXPECT_TRUE (p.isTimerRunning (P::timerRequestPollId));

    for (int id : { 0, 2, 3, 4, 5, 6, 8, 12 })
        EXPECT_FALSE (p.isTimerRunning (id)) << id;

    // The toggle stays void until the startup timer first fires;
    // RepaintToggleFlipsOnLfoDisplayRefreshOnly sees it become "1" then.
    EXPECT_TRUE (p.repaintToggle.getValue().isVoid());
}

TEST_F (TimerDispatch, EachTimerDoesItsOneJobAndStopsItself)
{
    ASSERT_NE (editor, nullptr);

    // before sets up the state the job acts on, done checks the job's effect, and posted lists the
    // command ids the editor must receive, in order.
    struct Case
    {
        int id;
        std::function<void()> before;
        std::function<bool()> done;
        std::vector<int> posted;
    };

    const Case cases[] = {
        { P::startupTimerId, [] {},
          [&] { return p.repaintToggle.toString() == "1" && p.getTimerInterval (P::repaintTimerId) == 100; }, {} },
        { P::noteCaptureTimerId, [&] { p.getEuclidData().capturedNotesFlag = false; },
          [&] { return (bool) p.getEuclidData().capturedNotesFlag; }, {} },
        { P::presetChangedTimerId, [&] { p.getPresetName() = "X"; },
          [&] { return p.getPresetName().toString() == "X*"; }, {} },
        { P::midiLearnTimerId, [&] { p.startMidiLearn ("swing"); },
          [&] { return ! p.midiLearnArmed; }, {} },
        { P::selectTrackTimerId, [] {}, [] { return true; }, { 1000 } },
        { P::startupIdleTimerId, [] {}, [] { return true; }, {} },
        { P::presetLoadedTimerId, [] {}, [] { return true; }, { 6000 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        c.before();
        // The long interval keeps the timer from firing on its own. The callback is then called
        // directly, so a timer still running afterwards did not stop itself.
        p.startTimer (c.id, 100000);
        // Cleared here so that only commands posted by this one callback are compared.
        editor->commands.clear();

        p.timerCallback (c.id);
        // Commands reach the editor asynchronously. waitFor returns at once when nothing is
        // expected, and the short loop after it lets stray commands arrive, so the exact
        // comparison catches extras too.
        waitFor ([&] { return editor->commands.size() >= c.posted.size(); });
        runMessageLoop (10);

        EXPECT_TRUE (c.done());
        EXPECT_FALSE (p.isTimerRunning (c.id));
        EXPECT_EQ (editor->commands, c.posted);
    }
}

TEST_F (TimerDispatch, RepaintToggleFlipsOnLfoDisplayRefreshOnly)
{
    p.timerCallback (P::startupTimerId);
    ASSERT_EQ (p.repaintToggle.toString(), "1");

    // Without dispRefresh the repaint timer leaves the toggle as it is.
    p.timerCallback (P::repaintTimerId);
    EXPECT_EQ (p.repaintToggle.toString(), "1");

    p.getLfoData().dispRefresh = true;
    p.timerCallback (P::repaintTimerId);
    EXPECT_EQ (p.repaintToggle.toString(), "0");
    EXPECT_FALSE (p.getLfoData().dispRefresh);
    EXPECT_TRUE (p.isTimerRunning (P::repaintTimerId));   // periodic
}

TEST_F (TimerDispatch, IdsWithoutAJobDoNothing)
{
    p.getPresetName() = "Y";

    for (int id : { 7, 9, 10, 14, 99 })
    {
        // Unlike the timers in the test above, these timers are left running by their callback.
        // Each is stopped afterwards so that none carries over to the next id.
        p.startTimer (id, 100000);
        p.timerCallback (id);
        EXPECT_TRUE (p.isTimerRunning (id)) << id;
        p.stopTimer (id);
    }

    runMessageLoop (10);
    EXPECT_TRUE (editor->commands.empty());
    EXPECT_EQ (p.getPresetName().toString(), "Y");
}

TEST_F (TimerDispatch, CommandsWithoutAnEditorAreDropped)
{
    p.closeEditor();
    p.postCommandToEditor (P::cmdSelectTrack);
    p.timerCallback (P::presetLoadedTimerId);
    runMessageLoop (10);   // nothing to reach, nothing to crash

    // A command posted while no editor was open is not held for the next one.
    editor = p.openEditor();
    runMessageLoop (10);
    EXPECT_TRUE (editor->commands.empty());
}

TEST_F (TimerDispatch, AudioThreadRequestsStartTimersFromThePoll)
{
    // A learned controller in a block: the drain runs on the message thread
    // shortly after, without the block starting any timer itself.
    p.startMidiLearn ("humanize");
    sendController (p, 5, 0);
    // The block only hands a request to the poll; the controller queue timer is started on the
    // message thread.
    EXPECT_FALSE (p.isTimerRunning (P::controllerQueueTimerId));
    p.timerCallback (P::timerRequestPollId);

    sendController (p, 5, 127);
    EXPECT_FALSE (p.isTimerRunning (P::controllerQueueTimerId));
    // The poll timer keeps running on its own. Within the bound it starts the drain, and
    // controller value 127 shows up as humanize's plain value 1.0.
    ASSERT_TRUE (waitFor ([&] { return plainValue (p, "humanize") == 1.0f; }, 3000));
}
