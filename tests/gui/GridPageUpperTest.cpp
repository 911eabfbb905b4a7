// The grid-mode page and its upper panel together: step cells shared with the
// step bars, the focus shown above the track rows, snapshots, shifts, step
// counts and block pages reaching the step-value editor, and the commands the
// editor routes to it.
#include "support/EditorRig.h"
#include "support/GridPageRig.h"
#include "support/StateChecks.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    enum Page { velo, gate, pitch, prob, shift, roll };

    struct GridPageUpper : public ::testing::Test, public GridPageRig
    {
        GridPageUpper() { settle(); }

        OvKEVA_GridMode_UpperPanel& upper()                                  { return page->getUpperPanel(); }
        OvKEVA_GridMode_Upper_StepSliderUnit& unit (int t, int b)            { return upper().stepSliderPanels[(size_t) t].units[(size_t) b]; }
        SliderForMslider& bar (int t, int b, int kind, int s)                { return unit (t, b).stepSliders[(size_t) kind].getStepSlider (s); }

        static int isActive (SliderForMslider& b)                            { return (int) b.getProperties()["isactive"]; }

        std::vector<double> bars (int t, int b, int kind)
        {
            std::vector<double> v;

            for (int s = 0; s < 4; ++s)
                v.push_back (bar (t, b, kind, s).getValue());

            return v;
        }

        std::vector<int> cells (int t, int b)
        {
            std::vector<int> v;

            for (int s = 0; s < 4; ++s)
                v.push_back (grid (t, b).getCell (s).getToggleState() ? 1 : 0);

            return v;
        }

        int shownStepEditor()
        {
            int shown = -1;

            for (int t = 0; t < 3; ++t)
                if (upper().stepSliderPanels[(size_t) t].isVisible() && upper().stepSliderPanels[(size_t) t].isEnabled())
                    shown = shown < 0 ? t : -2;

            return shown;
        }
    };
}

TEST_F (GridPageUpper, EveryStepCellSharesItsStateWithTheSixBarsOfItsStep)
{
    // 3 tracks x 8 blocks x 8 steps x 6 bars share their cell's value.
    int links = 0;

    for (int t = 0; t < 3; ++t)
        for (int b = 0; b < 8; ++b)
            for (int s = 0; s < 8; ++s)
                for (int k = 0; k < 6; ++k)
                    links += bar (t, b, k, s).stepOnValue.refersToSameSourceAs (grid (t, b).getCell (s).getToggleStateValue()) ? 1 : 0;

    EXPECT_EQ (links, 1152);

    // Switching a step of a track that is not focused greys or ungreys its
    // column of bars, without a call through the page.
    page->gridStateChanged (true, 2, 6, 2);
    ASSERT_TRUE (waitFor ([&] { return isActive (bar (2, 6, velo, 2)) == 1; }));

    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (isActive (bar (2, 6, k, 2)), 1) << k;

    EXPECT_EQ (isActive (bar (2, 6, velo, 3)), 0);
    EXPECT_EQ (isActive (bar (1, 6, velo, 2)), 0);

    grid (2, 6).getCell (2).setToggleState (false, juce::sendNotification);
    ASSERT_TRUE (waitFor ([&] { return isActive (bar (2, 6, roll, 2)) == 0; }));
}

TEST_F (GridPageUpper, TheFocusShowsTheTracksStepEditorInItsColourAndItsMasterChainer)
{
    const auto& theme = upper().getTheme();
    ASSERT_EQ (shownStepEditor(), 0);

    page->trkSelButtonClicked (2);
    EXPECT_EQ (shownStepEditor(), 2);
    EXPECT_EQ (upper().getFocusedTrack(), 2);
    EXPECT_EQ (litButton (upper().trkSelButton), 2);
    EXPECT_EQ (upper().setAllLabel.findColour (juce::Label::textColourId), theme.trkColor[2].darker (0.35f));
    EXPECT_EQ (upper().setAllBoxes[velo].findColour (juce::Slider::textBoxTextColourId), theme.trkColor[2]);
    EXPECT_EQ (upper().rndRstButton.findColour (juce::TextButton::textColourOffId), theme.trkColor[2].darker (0.2f));

    // Track 3's master chainer is chainer 3: its unit shows.
    ASSERT_TRUE (waitFor ([&] { return upper().chainerPanel.getShownUnit() == 2; }));
    EXPECT_EQ (param ("chnersel"), 2.0f);

    // A click on "Track2" above focuses track 2 through the page.
    leftClick (upper().trkSelButton.buttons[1]);
    EXPECT_EQ (page->getFocusedTrack(), 1);
    EXPECT_EQ (shownStepEditor(), 1);
    EXPECT_EQ (param ("trksel"), 1.0f);
    ASSERT_TRUE (waitFor ([&] { return upper().chainerPanel.getShownUnit() == 1; }));

    // Shown without the focus (after a state load): the set-all box acts on
    // the track it shows, not on the hidden one that had the focus.
    page->setGridTrkSelState (0);
    EXPECT_EQ (shownStepEditor(), 0);
    EXPECT_EQ (page->getFocusedTrack(), 1);
    EXPECT_EQ (upper().getFocusedTrack(), 0);

    upper().setAllBoxes[velo].setValue (77.0, juce::sendNotificationSync);
    EXPECT_EQ (bars (0, 2, velo), (std::vector<double> (4, 77.0)));
    EXPECT_EQ (bars (1, 2, velo), (std::vector<double> (4, 100.0)));
}

TEST_F (GridPageUpper, StepValuesFollowTheTracksSnapshotAndTrackOnesLinks)
{
    // Snapshot C of tracks 1 and 2 holds other values.
    for (int t = 0; t < 2; ++t)
        gridNode (processor(), t + 1, 3).setProperty ("tk" + juce::String (t + 1) + "_bk2_g1", 12.0 + t, nullptr);

    setParam ("trk2_snaplink", 1.0f);
    track (0).setSnapshotIndex (2);

    ASSERT_TRUE (waitFor ([&] { return bar (0, 1, gate, 0).getValue() == 12.0; }));
    EXPECT_EQ (unit (0, 1).snapIndex, 2);
    ASSERT_TRUE (waitFor ([&] { return bar (1, 1, gate, 0).getValue() == 13.0; }));
    EXPECT_EQ (unit (1, 7).snapIndex, 2);
    EXPECT_EQ (unit (2, 1).snapIndex, 0);

    // A typed value lands in the snapshot shown.
    unit (0, 1).valDisplays[gate].getLabel (3).setResultOfTextEditor (77.0f);
    EXPECT_EQ ((double) gridNode (processor(), 1, 3)["tk1_bk2_g4"], 77.0);
    EXPECT_EQ ((double) gridNode (processor(), 1, 1)["tk1_bk2_g4"], 50.0);
}

TEST_F (GridPageUpper, ShiftsOnEitherSideMoveTheCellsAndTheValuesTogether)
{
    page->gridStateChanged (true, 0, 0, 0);
    page->gridStateChanged (true, 2, 0, 0);

    for (int s = 0; s < 4; ++s)
        bar (0, 0, velo, s).setValue (10.0 * (s + 1), juce::dontSendNotification);

    // The tool bar of block 1's unit: one place right, cells too.
    leftClick (unit (0, 0).stepCtrlButton.buttons[StepCtrlButton::shiftRight]);
    EXPECT_EQ (bars (0, 0, velo), (std::vector<double> { 40, 10, 20, 30 }));
    EXPECT_EQ (cells (0, 0), (std::vector<int> { 0, 1, 0, 1 }));
    EXPECT_EQ (stepValue (0, 0, 0, 1), 1);

    // The block's own arrow, one place left: the values too.
    leftClick (block (0, 0).ctrlStrip.shiftArrows.arrows[0]);
    EXPECT_EQ (cells (0, 0), (std::vector<int> { 1, 0, 1, 0 }));
    EXPECT_EQ (bars (0, 0, velo), (std::vector<double> { 10, 20, 30, 40 }));

    // Increment changes the shown values only; the cells stay.
    leftClick (unit (0, 0).stepCtrlButton.buttons[StepCtrlButton::increment]);
    EXPECT_EQ (bars (0, 0, velo), (std::vector<double> { 11, 21, 31, 41 }));
    EXPECT_EQ (cells (0, 0), (std::vector<int> { 1, 0, 1, 0 }));
}

TEST_F (GridPageUpper, StepCountsAndBlockPagesReachTheStepEditor)
{
    // Block 3 of track 2 with eight steps: its rows and numbers show eight.
    setFromHost (processor(), "trk2_size3", 7.0f);
    ASSERT_TRUE (waitFor ([&] { return unit (1, 2).stepSliders[roll].getStepSize() == 8; }));
    EXPECT_EQ (unit (1, 2).valDisplays[velo].getStepSize(), 8);
    EXPECT_EQ (unit (1, 1).stepSliders[velo].getStepSize(), 4);

    // Track 2 shows blocks 5 to 8: so does its step editor.
    setFromHost (processor(), "trk2_page", 1.0f);
    ASSERT_TRUE (waitFor ([&] { return unit (1, 5).isVisible(); }));
    EXPECT_FALSE (unit (1, 1).isVisible());
    EXPECT_TRUE (unit (0, 1).isVisible());
}

TEST_F (GridPageUpper, InitialisingShowsSnapshotAOnEveryUnitAndFocusesTrackOne)
{
    track (1).setSnapshotIndex (4);
    ASSERT_TRUE (waitFor ([&] { return unit (1, 0).snapIndex == 4; }));
    page->trkSelButtonClicked (2);

    page->initAllTriggered();
    EXPECT_EQ (unit (1, 0).snapIndex, 0);
    EXPECT_EQ (unit (1, 0).stepSliders[velo].getSnapIndex(), 0);
    EXPECT_EQ (shownStepEditor(), 0);
}

//==============================================================================
namespace
{
    struct EditorUpper : public ::testing::Test, public EditorRig
    {
        OvKEVA_GridMode_UpperPanel& upper()     { return mainPanel().getGridModePanel().getUpperPanel(); }

        void settle()
        {
            waitFor ([this] { return mainPanel().getGridModePanel().getFocusedTrack() >= 0; });
            runMessageLoop (100);
        }
    };
}

TEST_F (EditorUpper, CommandsReachTheStepEditorThroughTheEditor)
{
    openEditor();
    settle();
    auto& panel = mainPanel();
    auto& unit = upper().stepSliderPanels[2].units[5];

    // 24: a learned randomise of the step values of the track the selector
    // shows; only the shown page of its units reloads.
    setFromHost (processor, "trksel", 2.0f);
    setFromHost (processor, "trk3_stepparam", (float) prob);
    gridNode (processor, 3, 1).setProperty ("tk3_bk6_p1", 9.0, nullptr);
    gridNode (processor, 3, 1).setProperty ("tk3_bk6_v1", 9.0, nullptr);
    panel.handleCommandMessage (24);
    ASSERT_TRUE (waitFor ([&] { return unit.stepSliders[prob].getStepSlider (0).getValue() == 9.0; }));
    EXPECT_EQ (unit.stepSliders[velo].getStepSlider (0).getValue(), 100.0);

    // 2000 reloads all six rows of a unit.
    unit.postCommandMessage (2000);
    ASSERT_TRUE (waitFor ([&] { return unit.stepSliders[velo].getStepSlider (0).getValue() == 9.0; }));

    // 0 and 1 from "R": the focused track's shown page.
    mainPanel().getGridModePanel().trkSelButtonClicked (2);
    upper().setAllBoxes[prob].setValue (40.0, juce::dontSendNotification);
    upper().postCommandMessage (1);
    ASSERT_TRUE (waitFor ([&] { return unit.stepSliders[prob].getStepSlider (7).getValue() == 40.0; }));
    EXPECT_EQ ((double) gridNode (processor, 3, 1)["tk3_bk6_p8"], 40.0);

    upper().rndRangeBox.setValue (1.0, juce::dontSendNotification);
    upper().rndRstButton.mouseDown (mouseEvent (upper().rndRstButton, { 4.0f, 4.0f }, leftButton));
    ASSERT_TRUE (waitFor ([&]
    {
        for (int s = 0; s < 4; ++s)
            if (unit.stepSliders[prob].getStepSlider (s).getValue() != 40.0)
                return true;

        return false;
    }));
}

TEST_F (EditorUpper, OpeningAndClosingTheEditorChangesNothing)
{
    // A fresh instance, and a state restored by a host (numbers as text).
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE (pass);

        if (pass == 1)
        {
            const auto saved = stateOf (processor);
            processor.setStateInformation (saved.getData(), (int) saved.getSize());
            runMessageLoop (OvkevaAudioProcessor::presetChangedDelayMs * 2);
        }

        const auto before = processor.getPresetName().toString();
        TreeChangeCounter changes (processor.getMainTree());
        openEditor();
        settle();
        closeEditor();
        EXPECT_EQ (changes.count, 0) << changes.last;

        runMessageLoop (OvkevaAudioProcessor::presetChangedDelayMs * 2);
        EXPECT_EQ (processor.getPresetName().toString(), before);
        EXPECT_FALSE (before.containsChar ('*'));
    }
}

TEST_F (EditorUpper, AStateLoadReloadsTheBoxesAndTheStepValues)
{
    processor.getMainTree().setProperty ("stal1", 64.0, nullptr);
    processor.getMainTree().setProperty ("ssrndrng", 0.5, nullptr);
    gridNode (processor, 1, 1).setProperty ("tk1_bk1_v2", 33.0, nullptr);
    const auto saved = stateOf (processor);
    processor.getMainTree().setProperty ("stal1", 100.0, nullptr);
    processor.getMainTree().setProperty ("ssrndrng", 1.0, nullptr);
    gridNode (processor, 1, 1).setProperty ("tk1_bk1_v2", 100.0, nullptr);

    openEditor();
    settle();
    ASSERT_EQ (upper().setAllBoxes[velo].getValue(), 100.0);

    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    ASSERT_TRUE (waitFor ([&] { return upper().setAllBoxes[velo].getValue() == 64.0; }));
    EXPECT_EQ (upper().getRandomRange(), 0.5);
    ASSERT_TRUE (waitFor ([&] { return upper().stepSliderPanels[0].units[0].stepSliders[velo].getStepSlider (1).getValue() == 33.0; }));
}
