// What the grid-mode page shows is what the engine plays: the open editor on
// a real processor under a scripted host transport, the page's cells and bars
// compared with the notes the processor sends, after the host, a learned
// controller or a loaded state moved what the page shows.
#include "support/EditorRig.h"
#include "support/GridPageRig.h"
#include "support/HostTransport.h"
#include "support/StateChecks.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // The editor open on its processor, and what its grid-mode page shows.
    struct OpenPage : public EditorRig
    {
        OvKEVA_GridMode_MainPanel& page()                        { return mainPanel().getGridModePanel(); }
        OvKEVA_GridMode_Block_GridPanel& grid (int t, int b)     { return page().getTrackPanel (t).gridSection.blockPanels[(size_t) b].stepGrid; }
        Mslider& velocities (int t, int b)                       { return page().getUpperPanel().stepSliderPanels[(size_t) t].units[(size_t) b].stepSliders[0]; }

        void open()
        {
            openEditor();
            ASSERT_TRUE (waitFor ([this] { return page().getFocusedTrack() >= 0; }));
            runMessageLoop (400);
        }

        /** Long enough for every reload, resynchronisation and refocus that
            a change starts to have run. */
        static void settle()    { runMessageLoop (700); }

        /** The lit cells of blocks 1 to 4 in a track's row, as "block b step s". */
        juce::String shownSteps (int t)
        {
            juce::StringArray steps;

            for (int b = 0; b < 4; ++b)
                for (int s = 0; s < 4; ++s)
                    if (grid (t, b).getCell (s).getToggleState())
                        steps.add ("block " + juce::String (b + 1) + " step " + juce::String (s + 1));

            return steps.joinIntoString (", ");
        }

        /** The note-ons of a note in bar `bar` (0-based), with their
            sixteenth in the bar. */
        static std::vector<std::pair<int, juce::String>> notesInBar (const juce::StringArray& events, const juce::String& note,
                                                                      juce::int64 bar)
        {
            std::vector<std::pair<int, juce::String>> notes;

            for (const auto& e : events)
            {
                const auto offset = e.upToFirstOccurrenceOf (":", false, false).getLargeIntValue() - bar * HostTransport::samplesPerBar;

                if (e.contains ("Note on " + note + " ") && juce::isPositiveAndBelow (offset, HostTransport::samplesPerBar))
                    notes.push_back ({ (int) (offset / 6000), e.fromFirstOccurrenceOf (note + " ", false, false) });
            }

            return notes;
        }

        /** The notes of a track in a bar as its lit cells: the default chain
            plays blocks 1 to 4 a beat each, a sixteenth per step. */
        static juce::String playedSteps (const juce::StringArray& events, const juce::String& note, juce::int64 bar)
        {
            juce::StringArray steps;

            for (const auto& [sixteenth, what] : notesInBar (events, note, bar))
                steps.add ("block " + juce::String (sixteenth / 4 + 1) + " step " + juce::String (sixteenth % 4 + 1));

            return steps.joinIntoString (", ");
        }

        // Track 2's snapshot A holds step 1 of block 1, its snapshot D step 3.
        static void writeTrackTwoPattern (OvkevaAudioProcessor& p)
        {
            gridNode (p, 2, 1).setProperty ("tk2_bk1_oo1", 1, nullptr);
            gridNode (p, 2, 4).setProperty ("tk2_bk1_oo3", 1, nullptr);
        }
    };
}

TEST (ShownIsPlayed, ALinkedTracksRowShowsAndEditsTheSnapshotThatPlays)
{
    // Track 2 is linked to track 1, which plays snapshot A; something moves
    // track 2's own snapshot to D.
    struct Case
    {
        const char* name;
        std::function<void (OpenPage&)> moveTrackTwo;
    };

    const Case cases[] = {
        { "the host", [] (OpenPage& t) { setFromHost (t.processor, "trk2_snap", 3.0f); } },

        { "a learned controller", [] (OpenPage& t)
          {
              t.processor.startMidiLearn ("trk2_snap");
              sendController (t.processor, 20, 0);
              runMessageLoop (100);
              sendController (t.processor, 20, 55);   // 55 / 127 of 0..7: 3
          } },

        { "a loaded state", [] (OpenPage& t)
          {
              OvkevaAudioProcessor source;
              OpenPage::writeTrackTwoPattern (source);
              setFromHost (source, "trk2_snaplink", 1.0f);
              setFromHost (source, "trk2_snap", 3.0f);
              setState (t.processor, stateOf (source));
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        OpenPage rig;
        OpenPage::writeTrackTwoPattern (rig.processor);
        setFromHost (rig.processor, "trk2_snaplink", 1.0f);
        rig.open();

        HostTransport host (rig.processor);
        WriteCounter writes (rig.processor.getParamState(), "trk2_snap");
        c.moveTrackTwo (rig);
        OpenPage::settle();
        ASSERT_GE (writes.count, 1) << "track 2's snapshot never moved";

        // The row shows snapshot A, which plays.
        EXPECT_EQ (rig.grid (1, 0).getSnapIndex(), 0);
        EXPECT_EQ (plainValue (rig.processor, "trk2_snap"), 0.0f);
        EXPECT_EQ (rig.shownSteps (1), "block 1 step 1");

        auto events = host.playUntil (HostTransport::samplesPerBar);
        EXPECT_EQ (OpenPage::playedSteps (events, "D1", 0), rig.shownSteps (1));

        // A cell clicked in the row is heard.
        clickCell (rig.grid (1, 1), 1);
        EXPECT_EQ (rig.shownSteps (1), "block 1 step 1, block 2 step 2");
        events.addArray (host.playUntil (2 * HostTransport::samplesPerBar));
        EXPECT_EQ (OpenPage::playedSteps (events, "D1", 1), rig.shownSteps (1));
    }
}

TEST (ShownIsPlayed, AfterALoadTheFocusIsTheLoadedTrackSelection)
{
    // States with track 3 selected and track 2 linked to track 1; the
    // controls the load moves on the way would each focus their track.
    struct Case
    {
        const char* name;
        std::function<void (OvkevaAudioProcessor&)> prepare;
    };

    const Case cases[] = {
        { "a linked track", [] (OvkevaAudioProcessor&) {} },
        { "a linked track on another snapshot", [] (OvkevaAudioProcessor& p) { setFromHost (p, "trk2_snap", 3.0f); } },
        { "a linked track and another block page", [] (OvkevaAudioProcessor& p) { setFromHost (p, "trk2_page", 1.0f); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        OvkevaAudioProcessor source;
        setFromHost (source, "trksel", 2.0f);
        setFromHost (source, "trk2_snaplink", 1.0f);
        c.prepare (source);
        const auto state = stateOf (source);

        OpenPage rig;
        rig.open();
        ASSERT_EQ (rig.page().getFocusedTrack(), 0);

        setState (rig.processor, state);
        WriteCounter writes (rig.processor.getParamState(), "trksel");
        OpenPage::settle();

        EXPECT_EQ (rig.page().getFocusedTrack(), 2);
        EXPECT_EQ (rig.page().getUpperPanel().getFocusedTrack(), 2);
        EXPECT_EQ (plainValue (rig.processor, "trksel"), 2.0f);
        EXPECT_EQ (writes.count, 0) << "the host saw \"trksel\" change after the load";
    }
}

TEST (ShownIsPlayed, ASweepOverTheBarsPlaysInTheSnapshotItWasDrawnOn)
{
    OpenPage rig;
    rig.open();

    for (int s = 0; s < 4; ++s)
        rig.page().gridStateChanged (true, s, 0, 0);

    // A fast sweep over the four velocity bars of block 1, each crossed at
    // another height, and the host switches to snapshot B before the pointer
    // has left the row.
    auto& row = rig.velocities (0, 0);
    const auto barAt = [&row] (int s, float heightFraction)
    {
        const auto bar = row.getStepSlider (s).getBounds().toFloat();
        return juce::Point<float> (bar.getCentreX(), bar.getBottom() - heightFraction * bar.getHeight());
    };

    const auto start = barAt (0, 0.2f);
    row.mouseDown (mouseEvent (row, start, leftButton));

    for (int s = 1; s < 4; ++s)
        row.mouseDrag (mouseEvent (row, barAt (s, 0.2f * (float) (s + 1)), leftButton, 1, true, start));

    juce::StringArray drawn;

    for (int s = 0; s < 4; ++s)
        drawn.add ("Velocity " + juce::String ((int) row.getStepSlider (s).getValue()));

    ASSERT_EQ (drawn.size(), 4);
    ASSERT_FALSE (drawn.contains ("Velocity 100"));

    setFromHost (rig.processor, "trk1_snap", 1.0f);
    ASSERT_TRUE (waitFor ([&] { return row.getSnapIndex() == 1; }));
    row.mouseUp (mouseEvent (row, barAt (3, 0.8f), leftButton, 1, true, start));
    OpenPage::settle();

    // Back on snapshot A, the bars show the sweep and the notes play it.
    setFromHost (rig.processor, "trk1_snap", 0.0f);
    ASSERT_TRUE (waitFor ([&] { return row.getSnapIndex() == 0; }));
    OpenPage::settle();

    // A step of velocity v sounds at MIDI velocity v.
    juce::StringArray shown;

    for (int s = 0; s < 4; ++s)
        shown.add ("Velocity " + juce::String ((int) row.getStepSlider (s).getValue()));

    HostTransport host (rig.processor);
    juce::StringArray heard;

    for (const auto& [sixteenth, what] : OpenPage::notesInBar (host.playUntil (HostTransport::samplesPerBar), "C1", 0))
        heard.add (what.upToFirstOccurrenceOf (" Channel", false, false));

    EXPECT_EQ (shown.joinIntoString (", "), drawn.joinIntoString (", "));
    EXPECT_EQ (heard.joinIntoString (", "), shown.joinIntoString (", "));
}

TEST (ShownIsPlayed, ASelectorTheHostMovedJustBeforeASnapshotChangeShowsTheNewSnapshotsValue)
{
    // The host moves a selector of the current snapshot, and at once the
    // track's or chainer's snapshot; the new snapshot holds the selector's
    // old value. The page's reload of the new snapshot comes before the
    // selector has relit from the host's move.
    struct Case
    {
        const char* selector;
        const char* snapshotId;
        std::function<const OvRadioButtonGroupBase& (OpenPage&)> group;
        std::function<int (OvkevaAudioProcessor&)> played;   // the value of the snapshot that plays
    };

    const Case cases[] = {
        { "trk1_dir1", "trk1_snap",
          [] (OpenPage& t) -> const OvRadioButtonGroupBase& { return t.page().getTrackPanel (0).gridSection.blockPanels[0].ctrlStrip.dirButton; },
          [] (OvkevaAudioProcessor& p) { const auto& trk = p.getGridData().trk[0]; return (int) trk.snap[trk.curSnap.get()].blk[0].dir; } },
        { "trk1_masterchainer", "trk1_snap",
          [] (OpenPage& t) -> const OvRadioButtonGroupBase& { return t.page().getTrackPanel (0).ctrlPanel.chainerSrcButton; },
          [] (OvkevaAudioProcessor& p) { const auto& trk = p.getGridData().trk[0]; return (int) trk.snap[trk.curSnap.get()].masterChainer; } },
        { "chner1_dir", "chner1_snap",
          [] (OpenPage& t) -> const OvRadioButtonGroupBase& { return t.page().getUpperPanel().chainerPanel.units[0].dirButton; },
          [] (OvkevaAudioProcessor& p) { const auto& c = p.getChainerData().chner[0]; return (int) c.snap[c.curSnap.get()].dir; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.selector);
        OpenPage rig;
        rig.open();

        setFromHost (rig.processor, c.selector, 2.0f);
        setFromHost (rig.processor, c.snapshotId, 1.0f);
        OpenPage::settle();

        const auto played = c.played (rig.processor);
        EXPECT_EQ (played, 0) << "snapshot B keeps its own value";
        EXPECT_EQ (litButton (c.group (rig)), played);
        EXPECT_EQ (plainValue (rig.processor, c.selector), (float) played);

        // The state saved next plays what the page shows.
        OvkevaAudioProcessor reloaded;
        setState (reloaded, stateOf (rig.processor));
        EXPECT_EQ (c.played (reloaded), played);
    }
}

TEST (ShownIsPlayed, TheLitSoloButtonsAreTheTracksThatSound)
{
    // Solo is exclusive: the last track soloed is the one that sounds. Track
    // 1 is soloed, then track 2, while the editor is closed.
    struct Case
    {
        const char* name;
        std::function<void (OvkevaAudioProcessor&)> soloBoth;
    };

    const Case cases[] = {
        { "by the host", [] (OvkevaAudioProcessor& p)
          {
              setFromHost (p, "trk1_solo", 1.0f);
              setFromHost (p, "trk2_solo", 1.0f);
          } },
        { "by the host's thread", [] (OvkevaAudioProcessor& p)
          {
              runOnHostThread ([&p] { setFromHost (p, "trk1_solo", 1.0f); setFromHost (p, "trk2_solo", 1.0f); });
          } },
        { "in a loaded state", [] (OvkevaAudioProcessor& p)
          {
              auto xml = juce::parseXML (stateText (p));
              xml->setAttribute ("trk1_solo", 1);
              xml->setAttribute ("trk2_solo", 1);
              setState (p, wrapAsHostState (xml->toString()));
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        OpenPage rig;

        for (int t = 1; t <= 3; ++t)
            gridNode (rig.processor, t, 1).setProperty ("tk" + juce::String (t) + "_bk1_oo1", 1, nullptr);

        c.soloBoth (rig.processor);
        rig.open();
        OpenPage::settle();

        HostTransport host (rig.processor);
        const auto events = host.playUntil (HostTransport::samplesPerBar);
        juce::StringArray sounding, lit;

        for (int t = 0; t < 3; ++t)
        {
            const auto name = juce::String ("track ") + juce::String (t + 1);

            if (! OpenPage::notesInBar (events, juce::StringArray { "C1", "D1", "E1" }[t], 0).empty())
                sounding.add (name);

            if (rig.page().getTrackPanel (t).gridSection.trkSelPanel.soloButton.getToggleState())
                lit.add (name);
        }

        EXPECT_EQ (sounding.joinIntoString (", "), "track 2");
        EXPECT_EQ (lit.joinIntoString (", "), sounding.joinIntoString (", "));
        EXPECT_EQ (plainValue (rig.processor, "trk1_solo"), 0.0f);
    }
}

TEST (ShownIsPlayed, TheHostsTrackSelectionIsTheTrackTheUpperPanelShowsAndEdits)
{
    OpenPage rig;
    rig.open();
    ASSERT_EQ (rig.page().getFocusedTrack(), 0);

    setFromHost (rig.processor, "trksel", 2.0f);
    OpenPage::settle();

    auto& upper = rig.page().getUpperPanel();
    EXPECT_EQ (litButton (upper.trkSelButton), 2);
    EXPECT_EQ (rig.page().getFocusedTrack(), 2);
    EXPECT_TRUE (upper.stepSliderPanels[2].isVisible());
    EXPECT_FALSE (upper.stepSliderPanels[0].isVisible());

    // The set-all box acts on the lit track.
    auto& velocities = upper.setAllBoxes[0];
    velocities.setValue (64.0, juce::sendNotificationSync);
    OpenPage::settle();

    const auto& grid = rig.processor.getGridData();
    EXPECT_FLOAT_EQ (grid.trk[2].snap[0].blk[0].velo[0], 64.0f);
    EXPECT_FLOAT_EQ (grid.trk[0].snap[0].blk[0].velo[0], 100.0f);
}
