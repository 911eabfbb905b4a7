// The track rows on the real grid-mode page and processor: block controls,
// the track strip (page, power, mute, solo, focus), the control column
// (snapshots, link, master chainer, "R") and the track settings.
#include "gui/widgets/OvMidiLearnMenu.h"
#include "gui/windows/OvCopyConfirmWndw.h"
#include "support/GridPageRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    int shownSteps (OvKEVA_GridMode_Block_GridPanel& grid)
    {
        return grid.getCellRectsF().getNumRectangles();
    }

    juce::String storedRow (GridPageRig& rig, int t, int s, int b)
    {
        juce::String out;

        for (int j = 0; j < 8; ++j)
            out << rig.stepValue (t, s, b, j);

        return out;
    }

    /** Moves the focus to another track than `track` and waits for nothing. */
    void focusElsewhere (GridPageRig& rig, int track)
    {
        rig.page->trkSelButtonClicked ((track + 1) % 3);
    }
}

//==============================================================================
TEST (BlockControls, SizeBoxShowsAndAnnouncesTheSteps)
{
    GridPageRig rig;
    rig.settle();

    struct Case { int track, block; float value; const char* text; int steps; };
    const Case cases[] { { 0, 0, 0.0f, "Size 1", 1 }, { 0, 0, 3.0f, "Size 4", 4 }, { 1, 4, 7.0f, "Size 8", 8 } };

    for (const auto& c : cases)
    {
        const auto id = "trk" + juce::String (c.track + 1) + "_size" + juce::String (c.block + 1);
        auto& strip = rig.block (c.track, c.block).ctrlStrip;
        rig.setParam (id, c.value);

        EXPECT_EQ (strip.clockSlider.getTextFromValue (c.value), c.text);
        EXPECT_TRUE (waitFor ([&] { return shownSteps (rig.grid (c.track, c.block)) == c.steps; })) << id;
    }

    // A direction button writes its block's parameter and focuses the track.
    auto& strip = rig.block (1, 4).ctrlStrip;
    focusElsewhere (rig, 1);
    leftClick (strip.dirButton.buttons[3]);
    EXPECT_EQ (rig.param ("trk2_dir5"), 3.0f);
    EXPECT_EQ (rig.processor().getGridData().trk[1].snap[0].blk[4].dir, 3);
    EXPECT_EQ (rig.page->getFocusedTrack(), 1);

    // What each control learns to.
    EXPECT_EQ (strip.rndRstButton.paramID, "g_t2_b5_rnd");
    EXPECT_EQ (strip.clockSlider.paramID, "trk2_size5");
    EXPECT_EQ (strip.dirButton.buttons[2].paramID, "trk2_dir5");
}

TEST (BlockControls, ASnapshotLoadShowsItsDirectionAndSizeClamped)
{
    GridPageRig rig;
    rig.settle();
    auto& grid = rig.processor().getGridData();

    // Snapshot C of track 1, block 2: "?" and six steps. Snapshot D: a
    // direction and a size from outside the lists, as a damaged state has them.
    grid.trk[0].snap[2].blk[1].dir = 2;
    grid.trk[0].snap[2].blk[1].size = 5;
    grid.trk[0].snap[3].blk[1].dir = 9;
    grid.trk[0].snap[3].blk[1].size = -4;

    rig.page->trkSelButtonClicked (2);
    rig.setParam ("trk1_snap", 2.0f);
    ASSERT_TRUE (waitFor ([&] { return rig.param ("trk1_size2") == 5.0f && shownSteps (rig.grid (0, 1)) == 6; }));
    EXPECT_TRUE (rig.block (0, 1).ctrlStrip.dirButton.buttons[2].getToggleState());
    EXPECT_EQ (rig.param ("trk1_dir2"), 2.0f);
    EXPECT_EQ (rig.page->getFocusedTrack(), 0) << "a direction that changed focuses the track";

    rig.setParam ("trk1_snap", 3.0f);
    ASSERT_TRUE (waitFor ([&] { return rig.param ("trk1_size2") == 0.0f && shownSteps (rig.grid (0, 1)) == 1; }));
    EXPECT_TRUE (rig.block (0, 1).ctrlStrip.dirButton.buttons[3].getToggleState());
    EXPECT_EQ (rig.param ("trk1_dir2"), 3.0f);

    // Snapshot E holds what the controls show already: nothing moves the focus.
    grid.trk[0].snap[4] = grid.trk[0].snap[3];
    rig.page->trkSelButtonClicked (1);
    rig.setParam ("trk1_snap", 4.0f);
    ASSERT_TRUE (waitFor ([&] { return rig.grid (0, 1).getSnapIndex() == 4; }));
    runMessageLoop (150);
    EXPECT_EQ (rig.page->getFocusedTrack(), 1);
}

TEST (BlockControls, RandomiseInitializeAndShiftArrows)
{
    GridPageRig rig;
    rig.settle();
    ScopedRightButton rightButton;
    MenuCatcher menus;

    auto& block = rig.block (0, 2);
    block.stepGrid.randomDraw = [] { return 0.9f; };
    focusElsewhere (rig, 0);
    const int focused = rig.page->getFocusedTrack();

    leftClick (block.ctrlStrip.rndRstButton);
    ASSERT_TRUE (waitFor ([&] { return storedRow (rig, 0, 0, 2) == "11110000"; }));
    EXPECT_EQ (rig.page->getFocusedTrack(), focused);

    rightClick (block.ctrlStrip.rndRstButton, rightButton);
    ASSERT_TRUE (menus.last.has_value());
    menus.choose (OvMidiLearnMenu::initialiseItemId);
    ASSERT_TRUE (waitFor ([&] { return storedRow (rig, 0, 0, 2) == "00000000"; }));

    // "<" rotates the used steps left and focuses the track.
    gridNode (rig.processor(), 1, 1).setProperty ("tk1_bk3_oo1", 1, nullptr);
    leftClick (block.ctrlStrip.shiftArrows.arrows[0]);
    EXPECT_EQ (storedRow (rig, 0, 0, 2), "00010000");
    EXPECT_EQ (rig.page->getFocusedTrack(), 0);
    leftClick (block.ctrlStrip.shiftArrows.arrows[1]);
    EXPECT_EQ (storedRow (rig, 0, 0, 2), "10000000");
}

//==============================================================================
TEST (TrackStrip, PageShowsBlocksFiveToEightAndNeverWakesAPoweredOffTrack)
{
    GridPageRig rig;
    rig.settle();
    auto& section = rig.track (0).gridSection;

    // Which page is shown, and which of all eight blocks are enabled.
    auto shown = [&section]
    {
        juce::String s;

        for (auto& block : section.blockPanels)
            s << (block.isVisible() ? "v" : "-");

        return s;
    };

    auto enabled = [&section]
    {
        juce::String s;

        for (auto& block : section.blockPanels)
            s << (block.isEnabled() ? "e" : "-");

        return s;
    };

    ASSERT_EQ (shown(), "vvvv----");
    ASSERT_TRUE (enabled().startsWith ("eeee"));

    // From the host: blocks 5-8 and the focus.
    focusElsewhere (rig, 0);
    rig.setParam ("trk1_page", 1.0f);
    EXPECT_EQ (shown(), "----vvvv");
    EXPECT_EQ (enabled(), "----eeee");
    EXPECT_EQ (rig.page->getFocusedTrack(), 0);

    // Powered off, a page change from the host shows the other page but
    // enables none of its blocks.
    rig.setParam ("trkonoff1", 0.0f);
    EXPECT_EQ (enabled(), "--------");
    rig.setParam ("trk1_page", 0.0f);
    EXPECT_EQ (shown(), "vvvv----");
    EXPECT_EQ (enabled(), "--------");

    // Powered on again, all eight blocks are enabled, the hidden page's too.
    rig.setParam ("trkonoff1", 1.0f);
    EXPECT_EQ (enabled(), "eeeeeeee");
}

TEST (TrackStrip, PowerSoloAndSelectButton)
{
    GridPageRig rig;
    rig.settle();
    auto& strip = rig.track (1).gridSection.trkSelPanel;

    // Power off: the whole row but the power switch goes dark.
    leftClick (strip.powerButton);
    EXPECT_EQ (rig.param ("trkonoff2"), 0.0f);

    for (auto* c : std::initializer_list<juce::Component*> { &strip.muteButton, &strip.soloButton, &strip.selButton,
                                                             &rig.track (1).gridSection.pageButton, &rig.block (1, 0),
                                                             &rig.track (1).ctrlPanel })
        EXPECT_FALSE (c->isEnabled());

    EXPECT_TRUE (strip.powerButton.isEnabled());
    leftClick (strip.powerButton);
    EXPECT_TRUE (strip.soloButton.isEnabled() && rig.track (1).ctrlPanel.isEnabled());

    // Solo is exclusive: track 2's solo switches track 1's off and focuses track 2.
    rig.setParam ("trk1_solo", 1.0f);
    focusElsewhere (rig, 1);
    leftClick (strip.soloButton);
    EXPECT_EQ (rig.param ("trk2_solo"), 1.0f);
    EXPECT_EQ (rig.param ("trk1_solo"), 0.0f);
    EXPECT_EQ (rig.page->getFocusedTrack(), 1);

    rig.page->trkSelButtonClicked (2);
    leftClick (strip.soloButton);
    EXPECT_EQ (rig.param ("trk2_solo"), 0.0f);
    EXPECT_EQ (rig.page->getFocusedTrack(), 2) << "switching solo off does nothing more";

    // The number: another track's focuses it and lights only its own; the
    // focused track's only goes dark.
    leftClick (strip.selButton);
    EXPECT_EQ (rig.page->getFocusedTrack(), 1);

    for (int t = 0; t < 3; ++t)
        EXPECT_EQ (rig.track (t).gridSection.trkSelPanel.selButton.getToggleState(), t == 1);

    leftClick (strip.selButton);
    EXPECT_EQ (rig.page->getFocusedTrack(), 1);
    EXPECT_FALSE (strip.selButton.getToggleState());
}

TEST (TrackStrip, ReloadCommandShowsTheCurrentSnapshotAndAnnouncesEverySize)
{
    GridPageRig rig;
    rig.settle();
    auto& p = rig.processor();
    auto& section = rig.track (2).gridSection;

    // A learned controller randomised the track: the tree and the model
    // changed behind the row's back.
    p.getGridData().trk[2].snap[0].blk[6].size = 1;
    gridNode (p, 3, 1).setProperty ("tk3_bk7_oo2", 1, nullptr);

    section.postCommandMessage (OvKEVA_GridMode_Track_GridSection::reloadCommand);
    ASSERT_TRUE (waitFor ([&] { return shownSteps (rig.grid (2, 6)) == 2; }));
    EXPECT_TRUE (rig.grid (2, 6).getCell (1).getToggleState());
    EXPECT_EQ (rig.param ("trk3_size7"), 1.0f);

    // A block outside the track only lays the strip out again.
    section.stepSizeChanged (9, 3);
    EXPECT_EQ (shownSteps (rig.grid (2, 6)), 2);
}

//==============================================================================
TEST (ControlColumn, HostSnapshotChangeReloadsThenLightsTheSlot)
{
    GridPageRig rig;
    rig.settle();
    auto& p = rig.processor();
    auto& column = rig.track (1).ctrlPanel;
    gridNode (p, 2, 4).setProperty ("tk2_bk1_oo3", 1, nullptr);
    rig.page->trkSelButtonClicked (0);

    rig.setParam ("trk2_snap", 3.0f);
    EXPECT_EQ (column.snapshotPanel.getTimerInterval (SnapshotPanel::reloadTimer), 50);
    EXPECT_EQ (column.snapshotPanel.snapButton.getTimerInterval (OvRadioButtonGroupBase::resyncTimer), 100);
    EXPECT_FALSE (rig.grid (1, 0).getCell (2).getToggleState());

    ASSERT_TRUE (waitFor ([&] { return column.snapshotPanel.snapButton.buttons[3].getToggleState(); }));
    EXPECT_TRUE (rig.grid (1, 0).getCell (2).getToggleState());
    EXPECT_EQ (rig.grid (1, 7).getSnapIndex(), 3);
    EXPECT_EQ (rig.page->getFocusedTrack(), 0) << "the same master chainer: the focus stays";

    // Snapshot F names another master chainer: it is lit and the track focused.
    p.getGridData().trk[1].snap[5].masterChainer = 2;
    rig.setParam ("trk2_snap", 5.0f);
    ASSERT_TRUE (waitFor ([&] { return rig.param ("trk2_masterchainer") == 2.0f; }));
    EXPECT_TRUE (column.chainerSrcButton.buttons[2].getToggleState());
    EXPECT_EQ (rig.page->getFocusedTrack(), 1);

    // A click on the slot already lit writes nothing and keeps the focus.
    rig.page->trkSelButtonClicked (0);
    ASSERT_TRUE (waitFor ([&] { return column.snapshotPanel.snapButton.selIndex == 5; }));
    leftClick (column.snapshotPanel.snapButton.buttons[5]);
    EXPECT_FALSE (column.snapshotPanel.isTimerRunning (SnapshotPanel::reloadTimer));
    EXPECT_EQ (rig.page->getFocusedTrack(), 0);
}

TEST (ControlColumn, AStateLoadWhoseValuesReachTheRowFirstMovesNoFocus)
{
    // A host restores a state on its own thread: the model already holds
    // track 3's new values, its controls still show the old ones. Each is a
    // reload that would otherwise focus the track.
    const struct { const char* what; std::function<void (KevaGridModeData::GridSnapData&)> change; } cases[] {
        { "master chainer", [] (auto& snap) { snap.masterChainer = 0; } },
        { "block direction", [] (auto& snap) { snap.blk[0].dir = 2; } },
        { "step count", [] (auto& snap) { snap.blk[0].size = 6; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        GridPageRig rig;
        rig.settle();

        struct Writes : public juce::AudioProcessorParameter::Listener
        {
            void parameterValueChanged (int, float value) override    { values.add (value); }
            void parameterGestureChanged (int, bool) override          {}
            juce::Array<float> values;
        } trackSelectorWrites;

        auto* trackSelector = rig.processor().getParamState().getParameter ("trksel");
        trackSelector->addListener (&trackSelectorWrites);
        c.change (rig.processor().getGridData().trk[2].snap[0]);
        rig.page->presetIsChanged();

        // The reload shows the model's values; the focus goes only to the
        // track the state selects, and the track selector is never written.
        ASSERT_TRUE (waitFor ([&] { return rig.page->getFocusedTrack() >= 0; }));
        runMessageLoop (200);
        trackSelector->removeListener (&trackSelectorWrites);
        EXPECT_EQ (rig.page->getFocusedTrack(), 0);
        EXPECT_TRUE (trackSelectorWrites.values.isEmpty()) << trackSelectorWrites.values.getFirst();
    }
}

TEST (ControlColumn, AnEditInTheReloadWindowLandsInTheShownSnapshot)
{
    GridPageRig rig;
    rig.settle();
    auto& p = rig.processor();
    auto& grid = rig.grid (0, 0);

    rig.setParam ("trk1_snap", 3.0f);
    ASSERT_EQ (grid.getSnapIndex(), 0) << "still showing A";
    grid.mouseDown (mouseEvent (grid, grid.getCell (1).getBounds().getCentre().toFloat(), leftButton));

    EXPECT_EQ (rig.stepValue (0, 0, 0, 1), 1);
    EXPECT_EQ (rig.stepValue (0, 3, 0, 1), 0);
    EXPECT_TRUE (p.getGridData().trk[0].snap[0].blk[0].stepOnOff[1]);
    EXPECT_FALSE (p.getGridData().trk[0].snap[3].blk[0].stepOnOff[1]);

    // What a host saves matches what the editor showed.
    juce::MemoryBlock state;
    p.getStateInformation (state);
    OvkevaAudioProcessor reloaded;
    reloaded.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_TRUE (reloaded.getGridData().trk[0].snap[0].blk[0].stepOnOff[1]);
    EXPECT_FALSE (reloaded.getGridData().trk[0].snap[3].blk[0].stepOnOff[1]);

    ASSERT_TRUE (waitFor ([&] { return grid.getSnapIndex() == 3; }));
    EXPECT_FALSE (grid.getCell (1).getToggleState());
}

TEST (ControlColumn, LinkToTrackOneFollowsItsSnapshots)
{
    GridPageRig rig;
    rig.settle();
    auto& p = rig.processor();

    EXPECT_FALSE (rig.track (0).ctrlPanel.snapshotPanel.linkButton.isVisible());
    EXPECT_TRUE (rig.track (0).ctrlPanel.snapshotPanel.snapButton.isVisible());

    rig.setParam ("trk1_snap", 2.0f);
    ASSERT_TRUE (waitFor ([&] { return rig.grid (0, 0).getSnapIndex() == 2; }));
    runMessageLoop (400);

    // Linking track 3 hides its selector and takes track 1's snapshot C.
    auto& panel3 = rig.track (2).ctrlPanel.snapshotPanel;
    EXPECT_EQ (panel3.linkButton.getButtonText(), "Link To Trk1");
    EXPECT_EQ (panel3.linkButton.paramID, "trk3_snaplink");
    leftClick (panel3.linkButton);
    EXPECT_EQ (rig.param ("trk3_snaplink"), 1.0f);
    EXPECT_FALSE (panel3.snapButton.isVisible());
    EXPECT_EQ (rig.param ("trk3_snap"), 2.0f);
    runMessageLoop (400);

    leftClick (panel3.linkButton);
    EXPECT_TRUE (panel3.snapButton.isVisible());
    ASSERT_TRUE (waitFor ([&] { return panel3.snapButton.buttons[2].getToggleState(); }));

    // With tracks 2 and 3 linked, snapshot E on track 1 reaches both, and
    // track 1 gets the focus back 300 ms after they followed.
    rig.setParam ("trk2_snaplink", 1.0f);
    rig.setParam ("trk3_snaplink", 1.0f);
    runMessageLoop (400);
    leftClick (rig.track (0).ctrlPanel.snapshotPanel.snapButton.buttons[4]);
    EXPECT_EQ (rig.param ("trk1_snap"), 4.0f);

    ASSERT_TRUE (waitFor ([&] { return rig.page->isTimerRunning (OvKEVA_GridMode_MainPanel::refocusTrackOneTimer); }));
    EXPECT_EQ (rig.param ("trk2_snap"), 4.0f);
    EXPECT_EQ (rig.param ("trk3_snap"), 4.0f);
    ASSERT_TRUE (waitFor ([&] { return rig.page->getFocusedTrack() == 0 && ! rig.page->isTimerRunning (0); }));

    // No track linked: no timer, the focus stays where the selector put it.
    rig.setParam ("trk2_snaplink", 0.0f);
    rig.setParam ("trk3_snaplink", 0.0f);
    runMessageLoop (200);
    rig.page->snapShotChanged (0, 1);
    EXPECT_FALSE (rig.page->isTimerRunning (OvKEVA_GridMode_MainPanel::refocusTrackOneTimer));

    // Tracks without a panel still bring the focus back.
    p.getGridData().trk[5].snapLink = true;
    rig.page->snapShotChanged (0, 1);
    EXPECT_TRUE (rig.page->isTimerRunning (OvKEVA_GridMode_MainPanel::refocusTrackOneTimer));
}

TEST (ControlColumn, MasterChainerAndTrackRandomiser)
{
    GridPageRig rig;
    rig.settle();
    ScopedRightButton rightButton;
    MenuCatcher menus;

    auto& selector = rig.track (0).ctrlPanel.chainerSrcButton;
    EXPECT_TRUE (selector.buttons[0].getToggleState());
    EXPECT_TRUE (rig.track (2).ctrlPanel.chainerSrcButton.buttons[2].getToggleState());

    for (int i = 3; i < 8; ++i)
    {
        EXPECT_TRUE (selector.buttons[(size_t) i].getButtonText().isEmpty());
        bool clicks = true, children = true;
        selector.buttons[(size_t) i].getInterceptsMouseClicks (clicks, children);
        EXPECT_FALSE (clicks || children);
    }

    leftClick (selector.buttons[2]);
    EXPECT_EQ (rig.param ("trk1_masterchainer"), 2.0f);
    EXPECT_EQ (rig.processor().getGridData().trk[0].snap[0].masterChainer, 2);
    EXPECT_EQ (rig.page->getFocusedTrack(), 0);

    // "R" of track 2 randomises the used steps of its eight blocks, and only its.
    for (int t = 0; t < 3; ++t)
        for (int b = 0; b < 8; ++b)
            rig.grid (t, b).randomDraw = [] { return 0.9f; };

    auto& column = rig.track (1).ctrlPanel;
    EXPECT_EQ (column.rndRstButton.paramID, "grid_rnd2");
    leftClick (column.rndRstButton);
    ASSERT_TRUE (waitFor ([&] { return storedRow (rig, 1, 0, 7) == "11110000"; }));

    for (int b = 0; b < 8; ++b)
    {
        EXPECT_EQ (storedRow (rig, 1, 0, b), "11110000") << "block " << b + 1;
        EXPECT_EQ (storedRow (rig, 0, 0, b), "00000000");
        EXPECT_EQ (storedRow (rig, 2, 0, b), "00000000");
    }

    rightClick (column.rndRstButton, rightButton);
    menus.choose (OvMidiLearnMenu::initialiseItemId);
    ASSERT_TRUE (waitFor ([&] { return storedRow (rig, 1, 0, 7) == "00000000"; }));
    EXPECT_EQ (storedRow (rig, 1, 0, 0), "00000000");
}

//==============================================================================
TEST (TrackSettings, NoteNamesFollowTheHostsOctaveNumbering)
{
    using Host = juce::PluginHostType;
    struct Case { Host::HostType host; int note; const char* name; };
    const Case cases[] {
        { Host::FruityLoops, 0, "C0" },   { Host::FruityLoops, 60, "C5" },  { Host::FruityLoops, 127, "G10" },
        { Host::Reaper, 0, "-C1" },       { Host::Reaper, 60, "C4" },       { Host::AvidProTools, 127, "G9" },
        { Host::BitwigStudio, 0, "-C2" }, { Host::BitwigStudio, 22, "-A#1" }, { Host::UnknownHost, 60, "C3" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (TrkSettingPanel::noteNames (c.host)[c.note], c.name) << c.note;

    // The panel asks the host once, when it is built.
    OvGuiSeams::setHostTypeProbe ([] { return Host::Reaper; });
    TrkSettingPanel reaper;
    OvGuiSeams::setHostTypeProbe ({});
    EXPECT_EQ (reaper.noteBox.getNumItems(), 128);
    EXPECT_EQ (reaper.noteBox.getItemText (60), "C4");
    EXPECT_EQ (reaper.noteBox.getItemId (60), 61);

    // The defaults under any other host.
    GridPageRig rig;
    EXPECT_EQ (rig.track (0).ctrlPanel.trkSettingPanel.noteBox.getText(), "C1");
    EXPECT_EQ (rig.track (2).ctrlPanel.trkSettingPanel.noteBox.getText(), "E1");
}

TEST (TrackSettings, ArrowsStepTheNoteWithinRange)
{
    GridPageRig rig;
    auto& settings = rig.track (0).ctrlPanel.trkSettingPanel;
    auto& arrows = settings.noteShiftArrow;

    rig.setParam ("trk1_note", 126.0f);
    leftClick (arrows.upButton);
    ASSERT_TRUE (waitFor ([&] { return rig.param ("trk1_note") == 127.0f; }));
    leftClick (arrows.upButton);
    runMessageLoop (20);
    EXPECT_EQ (rig.param ("trk1_note"), 127.0f);

    rig.setParam ("trk1_note", 0.0f);
    leftClick (arrows.downButton);
    runMessageLoop (20);
    EXPECT_EQ (settings.noteBox.getSelectedItemIndex(), 0);

    // With no note selected, "down" selects note 0.
    settings.noteBox.setSelectedId (0, juce::dontSendNotification);
    settings.noteShiftArrowClicked (false);
    runMessageLoop (20);
    EXPECT_EQ (settings.noteBox.getSelectedItemIndex(), 0);

    rig.setParam ("trk1_note", 64.0f);
    leftClick (arrows.upButton);
    ASSERT_TRUE (waitFor ([&] { return rig.param ("trk1_note") == 65.0f; }));

    // The channel box shows the parameter's first and last values.
    rig.setParam ("trk1_ch", 0.0f);
    EXPECT_EQ (settings.chBox.getText(), "1");
    rig.setParam ("trk1_ch", 15.0f);
    EXPECT_EQ (settings.chBox.getText(), "16");
}

TEST (TrackSettings, TheInstrumentNameIsStoredWithoutUndo)
{
    GridPageRig rig;
    auto& p = rig.processor();
    auto& label = rig.track (1).ctrlPanel.trkSettingPanel.instLabel;

    p.getUndoManager().clearUndoHistory();
    label.setText ("Bass", juce::sendNotificationSync);
    EXPECT_EQ (p.getMainTree().getChildWithName ("tk2te")["in"].toString(), "Bass");
    EXPECT_FALSE (p.getUndoManager().canUndo());

    // A loaded preset's name shows after the preset change.
    p.getMainTree().getChildWithName ("tk2te").setProperty ("in", "Keys", nullptr);
    rig.page->presetIsChanged();
    EXPECT_EQ (label.getText(), "Keys");
}

TEST (BlockControls, ABlockLabelDraggedOntoAnotherCopiesTheBlockAndTheRowShowsIt)
{
    GridPageRig rig;
    rig.settle();
    auto& p = rig.processor();

    // Block 2 of track 1: steps 1 and 3 on, "<", six steps.
    for (auto* key : { "tk1_bk2_oo1", "tk1_bk2_oo3" })
        gridNode (p, 1, 1).setProperty (key, 1, nullptr);

    rig.setParam ("trk1_dir2", 1.0f);
    rig.setParam ("trk1_size2", 5.0f);

    auto& source = rig.block (0, 1).ctrlStrip.blockLabel;
    auto& target = rig.block (2, 4).ctrlStrip.blockLabel;
    EXPECT_EQ (target.trkIndex, 2);
    EXPECT_EQ (target.blkIndex, 4);

    const auto now = juce::Time::getCurrentTime();
    source.mouseDrag (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 9.0f, 5.0f }, leftButton,
                                        juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &source, &source,
                                        now, { 2.0f, 5.0f }, now - juce::RelativeTime::milliseconds (300), 1, true));
    target.itemDropped (juce::DragAndDropTarget::SourceDetails ("blkcp", &source, { 5, 5 }));

    auto* box = findChild<juce::CallOutBox> (rig.editor);
    ASSERT_NE (box, nullptr);
    auto* window = findChild<OvCopyConfirmWndw> (*box);
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getMessage(), "Copy Block2 of Track1 to Block5 of Track3");
    window->getOkButton().triggerClick();

    // Track 3's row reloads: the cells, the direction and the size of block 5.
    ASSERT_TRUE (waitFor ([&] { return shownSteps (rig.grid (2, 4)) == 6; }));
    EXPECT_EQ (storedRow (rig, 2, 0, 4), "10100000");
    EXPECT_TRUE (rig.grid (2, 4).getCell (2).getToggleState());
    EXPECT_TRUE (rig.block (2, 4).ctrlStrip.dirButton.buttons[1].getToggleState());
    EXPECT_EQ (rig.param ("trk3_size5"), 5.0f);
    EXPECT_EQ (rig.param ("trk3_dir5"), 1.0f);
    closeModalComponents();
}
