// The step-value editor of a block and of a track, on the processor's main
// tree inside the upper panel: layouts, the numbers under the bars, typed
// values, set-all, the tool bar, reload commands and the page shown.
#include "support/UpperPanelRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // Fixture that joins a gtest case with the upper-panel rig, whose unit, sliders, stored, store
    // and click helpers the tests use. The four helpers below read or set whole rows of bars and
    // check which page a track shows.
    struct StepSliders : public ::testing::Test, public UpperPanelRig
    {
        // Page numbers 0 to 5, used as the row index into stepSliders and valDisplays, as the tab
        // index and as the value written to a track's stepparam parameter.
        enum Page { velo, gate, pitch, prob, shift, roll };

        // Reads the first eight bars of a row in step order, so every comparison below is against
        // an eight-value vector.
        std::vector<double> bars (Mslider& r)
        {
            std::vector<double> v;

            for (int s = 0; s < 8; ++s)
                v.push_back (r.getStepSlider (s).getValue());

            return v;
        }

        // Writes bars without notifying listeners, so later checks see what the action under test
        // does with these values, not what this write did.
        void setBars (Mslider& r, std::vector<double> values)
        {
            for (int s = 0; s < (int) values.size(); ++s)
                r.getStepSlider (s).setValue (values[(size_t) s], juce::dontSendNotification);
        }

        // True when every unit of the track shows the page; a track with no units also gives true.
        bool pageEverywhere (int track, int page)
        {
            for (auto& u : sliders (track).units)
                if (u.getShownPage() != page)
                    return false;

            return true;
        }

        // Checks the panel's own page selector and then each unit's, by the button that is lit, so
        // with eight units it covers nine selectors.
        bool selectorsShow (int track, int page)
        {
            if (litButton (sliders (track).stepParamButton) != page)
                return false;

            for (auto& u : sliders (track).units)
                if (litButton (u.stepParamButton) != page)
                    return false;

            return true;
        }
    };
}

TEST_F (StepSliders, UnitDisplayAndPanelLayouts)
{
    // The default editor's unit, 196 x 206: bars, page row, six rows of
    // numbers, tool bar.
    auto& u = unit (0, 0);
    // Unit 196 wide: the bars take 192 after a 2-pixel margin, and the number rows and tool bar
    // take 194 after a 1-pixel margin.
    ASSERT_EQ (u.getBounds(), juce::Rectangle<int> (47, 2, 196, 206));
    EXPECT_EQ (u.paramTabs.getBounds(), juce::Rectangle<int> (2, 2, 192, 85));
    EXPECT_EQ (u.stepSliders[0].getBounds(), juce::Rectangle<int> (0, 0, 192, 85));
    EXPECT_EQ (u.stepParamButton.getBounds(), juce::Rectangle<int> (2, 91, 192, 13));

    // Six rows 13 tall from y 110, so row 5 ends at 188, just above the tool bar at 190 that ends
    // at 205 inside the 206 height.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (u.valDisplays[(size_t) k].getBounds(), juce::Rectangle<int> (1, 110 + 13 * k, 194, 13)) << k;

    EXPECT_EQ (u.stepCtrlButton.getBounds(), juce::Rectangle<int> (1, 190, 194, 15));
    // The first of the eight areas frames the bars and tabs, and the last frames the final row of
    // numbers.
    ASSERT_EQ (u.areaList.getNumRectangles(), 8);
    EXPECT_EQ (u.areaList.getRectangle (0), juce::Rectangle<int> (1, 1, 194, 87));
    EXPECT_EQ (u.areaList.getRectangle (7), juce::Rectangle<int> (1, 188, 194, 13));
    // Tool-bar buttons are 38 wide from x 2 (2 + 4 * 38 = 154) and carry one-based IDs.
    EXPECT_EQ (u.stepCtrlButton.buttons[4].getBounds(), juce::Rectangle<int> (154, 1, 38, 12));
    EXPECT_EQ (u.stepCtrlButton.buttons[4].getComponentID(), "5");

    // A row of numbers shows the first stepSize labels, sharing the width.
    auto& d = u.valDisplays[0];
    // Labels share 192 pixels: with 2 steps each pitch is 96 and each label is 94; with 8 steps
    // the pitch is 24, so label 7 sits at 2 + 7 * 24 = 170 and is 22 wide.
    d.setStepSize (2);
    EXPECT_TRUE (d.getLabel (1).isVisible());
    EXPECT_FALSE (d.getLabel (2).isVisible());
    EXPECT_EQ (d.getLabel (0).getBounds(), juce::Rectangle<int> (2, 2, 94, 9));
    EXPECT_EQ (d.getLabel (1).getBounds(), juce::Rectangle<int> (98, 2, 94, 9));
    d.setStepSize (8);
    EXPECT_TRUE (d.getLabel (7).isVisible());
    EXPECT_EQ (d.getLabel (7).getBounds(), juce::Rectangle<int> (170, 2, 22, 9));

    // The default editor's panel, 864 x 210: the page selector is level with
    // the first row of numbers and as tall as the bars less five pixels.
    auto& p = sliders (0);
    ASSERT_EQ (p.getBounds(), juce::Rectangle<int> (2, 27, 864, 210));
    EXPECT_EQ (p.stepParamButton.getBounds(), juce::Rectangle<int> (2, 112, 41, 82));
    EXPECT_EQ (p.stepParamButton.buttons[5].getBounds(), juce::Rectangle<int> (1, 67, 39, 13));

    for (int b = 0; b < 4; ++b)
    {
        // Units step by 204, their 196 width plus an 8-pixel gap. Units 4 to 7 take the same
        // places as 0 to 3, because a block page shows only one group.
        EXPECT_EQ (p.units[(size_t) b].getX(), 47 + 204 * b);
        EXPECT_EQ (p.units[(size_t) b + 4].getBounds(), p.units[(size_t) b].getBounds());
    }

    // A panel 400 x 150: units 89 x 146 at x = 23, 117, 211, 305.
    p.setBounds (0, 0, 400, 150);

    for (int b = 0; b < 4; ++b)
        EXPECT_EQ (p.units[(size_t) b].getBounds(), juce::Rectangle<int> (23 + 94 * b, 2, 89, 146)) << b;
}

TEST_F (StepSliders, NumbersFollowTheBarsAndATypedValueLandsInTheShownSnapshot)
{
    // Block 5 of track 2 showing snapshot C.
    auto& u = unit (1, 4);
    // The snapshot index alone does not reload the bars; each row must also be told that the
    // snapshot changed.
    u.snapIndex = 2;

    for (auto& r : u.stepSliders)
        r.snapShotChanged (2);

    auto& pitchLabel = u.valDisplays[pitch].getLabel (2);
    EXPECT_EQ (pitchLabel.getName(), "ptch");
    EXPECT_EQ (pitchLabel.paramKind, "pc");
    EXPECT_EQ (pitchLabel.minVal, -24.0f);
    EXPECT_EQ (u.valDisplays[roll].getLabel (0).maxVal, 8.0f);

    // A typed value goes to one step of the shown snapshot. Step 0 stays empty or 0, which shows
    // that no other step was written.
    pitchLabel.setResultOfTextEditor (5.0f);
    EXPECT_EQ (stored (1, 4, pitch, 2, 2), juce::var (5.0));
    EXPECT_TRUE (stored (1, 4, pitch, 2, 0).isVoid() || (double) stored (1, 4, pitch, 2, 0) == 0.0);

    // The label shows its bar's value, and the bar follows the label.
    EXPECT_DOUBLE_EQ (u.stepSliders[pitch].getStepSlider (2).getValue(), 5.0);
    // Each direction is checked on its own: a velocity bar change reaching its label, and a gate
    // label's notified text reaching its bar.
    u.stepSliders[velo].getStepSlider (1).setValue (64.0);
    EXPECT_EQ (u.valDisplays[velo].getLabel (1).getText().getDoubleValue(), 64.0);
    u.valDisplays[gate].getLabel (3).setText ("33", juce::sendNotification);
    EXPECT_DOUBLE_EQ (u.stepSliders[gate].getStepSlider (3).getValue(), 33.0);

    // Any other display name gives an empty title and the range 0 to 0.
    u.valDisplays[gate].setParamName ("other");
    EXPECT_TRUE (u.valDisplays[gate].getLabel (4).paramName.isEmpty());
    EXPECT_EQ (u.valDisplays[gate].getLabel (4).maxVal, 0.0f);
}

TEST_F (StepSliders, SetAllIsHeldInTheRowsRangeAndWrittenLater)
{
    auto& u = unit (0, 2);
    // 200 is clamped to the velocity maximum of 127, and 0 is raised to the roll row's lowest
    // value of 1.
    u.setAllVal (200.0, velo);
    u.setAllVal (0.0, roll);

    EXPECT_EQ (bars (u.stepSliders[velo]), std::vector<double> (8, 127.0));
    EXPECT_EQ (bars (u.stepSliders[roll]), std::vector<double> (8, 1.0));
    // Right after set-all the bars have changed, but the stored step still holds its earlier 100;
    // the row write only appears after waitForRowWrites.
    EXPECT_EQ ((double) stored (0, 2, velo, 7), 100.0);

    waitForRowWrites();
    EXPECT_EQ ((double) stored (0, 2, velo, 7), 127.0);
    EXPECT_EQ ((double) stored (0, 2, roll, 0), 1.0);
}

TEST_F (StepSliders, TheDiceClearsToWhatTheSetAllBoxGivesAndRandomisesWithinTheRange)
{
    auto& u = unit (0, 1);
    auto& dice = u.stepCtrlButton.buttons[StepCtrlButton::dice];

    struct Case { int page; double box; double cleared; };
    const Case cases[] = {
        { gate, 75.6, 75.0 },
        { pitch, -3.5, -3.0 },
        { roll, 2.0, 3.0 },     // the box shows "3": the rows get 3
        { roll, 0.4, 1.0 },     // the box shows "-": no roll
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.page);
        // The shown tab chooses which row the dice acts on.
        u.paramTabs.setCurrentTabIndex (c.page);
        setAllBox (c.page).setValue (c.box, juce::dontSendNotification);
        setBars (u.stepSliders[(size_t) c.page], { 1, 2, 3, 4, 5, 6, 7, 8 });

        // A right click clears the shown row to the set-all box's value, cut toward zero: 75.6
        // gives 75 and -3.5 gives -3. The stored step 6 is written at once, with no wait.
        rightClick (dice, rightButtonState);
        EXPECT_EQ (bars (u.stepSliders[(size_t) c.page]), std::vector<double> (8, c.cleared));
        EXPECT_EQ ((double) stored (0, 1, c.page, 6), c.cleared);
    }

    // A left click randomises the used steps: not at all with the range at
    // 0, over the whole range at 1.
    u.paramTabs.setCurrentTabIndex (velo);
    setBars (u.stepSliders[velo], { 10, 20, 30, 40, 50, 60, 70, 80 });
    // A random range of 0 leaves every bar as it was.
    panel->rndRangeBox.setValue (0.0, juce::dontSendNotification);
    leftClick (dice);
    EXPECT_EQ (bars (u.stepSliders[velo]), (std::vector<double> { 10, 20, 30, 40, 50, 60, 70, 80 }));

    panel->rndRangeBox.setValue (1.0, juce::dontSendNotification);
    std::set<double> seen;

    // At range 1, 30 clicks give 120 values for the first four steps. More than 40 distinct
    // values, all within 0 to 127, shows they spread across the whole velocity range.
    for (int i = 0; i < 30; ++i)
    {
        leftClick (dice);
        const auto v = bars (u.stepSliders[velo]);
        seen.insert (v.begin(), v.begin() + 4);
        EXPECT_EQ (v[4], 50.0);     // unused steps stay
    }

    EXPECT_GT (seen.size(), 40u);
    EXPECT_GE (*seen.begin(), 0.0);
    EXPECT_LE (*seen.rbegin(), 127.0);

    // Outside an upper panel a clear goes to 0 (held in the row's range).
    OvKEVA_GridMode_Upper_StepSliderUnit alone;
    alone.paramTabs.setCurrentTabIndex (gate);
    setBars (alone.stepSliders[gate], { 9, 9, 9, 9, 9, 9, 9, 9 });
    // The kind code gives this loose unit the gate row's range, and with no panel to supply a box
    // value, trigRndRst clears the row to 0.
    alone.stepSliders[gate].setKind ("g");
    alone.trigRndRst (1);
    EXPECT_EQ (bars (alone.stepSliders[gate]), std::vector<double> (8, 0.0));
}

TEST_F (StepSliders, ShiftsMoveEveryRowWhileStepsMoveOnlyTheShownOne)
{
    auto& u = unit (0, 0);
    // The host parameter alone sets the shown page; the wait-free assertion shows that this
    // happens at once.
    setFromHost (processor(), "trk1_stepparam", gate);
    ASSERT_EQ (u.getShownPage(), gate);

    for (auto& r : u.stepSliders)
        setBars (r, { 1, 2, 3, 4, 5, 6, 7, 8 });

    // Shift right rotates only the first four steps (1,2,3,4 becomes 4,1,2,3) and acts on all six
    // rows, and each row's stored step 0 follows.
    leftClick (u.stepCtrlButton.buttons[StepCtrlButton::shiftRight]);

    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ (bars (u.stepSliders[(size_t) k]), (std::vector<double> { 4, 1, 2, 3, 5, 6, 7, 8 })) << k;
        EXPECT_EQ ((double) stored (0, 0, k, 0), 4.0) << k;
    }

    // Increment adds 1 to the four used steps of the shown gate row only; velocity keeps its
    // shifted values.
    leftClick (u.stepCtrlButton.buttons[StepCtrlButton::increment]);
    EXPECT_EQ (bars (u.stepSliders[gate]), (std::vector<double> { 5, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ (bars (u.stepSliders[velo]), (std::vector<double> { 4, 1, 2, 3, 5, 6, 7, 8 }));

    leftClick (u.stepCtrlButton.buttons[StepCtrlButton::decrement]);
    // Decrement and shift left undo the last two clicks, which puts every row back to 1 to 8.
    leftClick (u.stepCtrlButton.buttons[StepCtrlButton::shiftLeft]);
    EXPECT_EQ (bars (u.stepSliders[gate]), (std::vector<double> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    EXPECT_EQ (bars (u.stepSliders[roll]), (std::vector<double> { 1, 2, 3, 4, 5, 6, 7, 8 }));
}

TEST_F (StepSliders, ReloadCommandsReadTheShownRowOrAllRows)
{
    setFromHost (processor(), "trk1_stepparam", prob);

    for (int k = 0; k < 6; ++k)
        store (0, 3, k, 0, k == roll ? 5.0 : 7.0);

    auto& u = unit (0, 3);
    // With the prob page shown, this command reloads only the prob row, and velocity keeps its
    // bar.
    u.handleCommandMessage (OvKEVA_GridMode_Upper_StepSliderUnit::reloadShownRowCommand);
    EXPECT_EQ (u.stepSliders[prob].getStepSlider (0).getValue(), 7.0);
    EXPECT_NE (u.stepSliders[velo].getStepSlider (0).getValue(), 7.0);

    u.handleCommandMessage (OvKEVA_GridMode_Upper_StepSliderUnit::reloadAllRowsCommand);
    EXPECT_EQ (u.stepSliders[velo].getStepSlider (0).getValue(), 7.0);
    EXPECT_EQ (u.stepSliders[roll].getStepSlider (0).getValue(), 5.0);

    // The panel passes a command on to all eight units, hidden ones too.
    sliders (0).trkPageButtonClicked (0);
    store (0, 6, prob, 0, 9.0);
    store (0, 6, velo, 0, 9.0);
    sliders (0).handleCommandMessage (0);
    ASSERT_TRUE (waitFor ([&] { return row (0, 6, prob).getStepSlider (0).getValue() == 9.0; }));
    EXPECT_NE (row (0, 6, velo).getStepSlider (0).getValue(), 9.0);
}

TEST_F (StepSliders, ThePageParameterSwitchesEveryUnitOfItsTrackAtOnce)
{
    // Only track 2's units follow its page parameter, while track 1 stays on velocity. The set-all
    // box changes at once, but the selectors' lit buttons follow later.
    setFromHost (processor(), "trk2_stepparam", shift);
    EXPECT_TRUE (pageEverywhere (1, shift));
    EXPECT_TRUE (pageEverywhere (0, velo));
    EXPECT_EQ (panel->getShownSetAllBox(), (int) shift);
    ASSERT_TRUE (waitFor ([&] { return selectorsShow (1, shift); }, 1000));

    // A page button inside a unit writes the parameter once; all nine
    // selectors of the track follow.
    WriteCounter writes (processor().getParamState(), "trk2_stepparam");
    leftClick (unit (1, 6).stepParamButton.buttons[roll]);
    EXPECT_EQ (writes.count, 1);
    EXPECT_TRUE (pageEverywhere (1, roll));
    ASSERT_TRUE (waitFor ([&] { return selectorsShow (1, roll); }, 1000));
}

TEST_F (StepSliders, BlockPagesShowFourUnitsInTheSamePlaces)
{
    auto& p = sliders (2);
    // Block page 1 shows and enables units 4 to 7 only, and keeps 0 to 3 hidden and disabled.
    p.trkPageButtonClicked (1);

    for (int b = 0; b < 8; ++b)
    {
        EXPECT_EQ (p.units[(size_t) b].isVisible(), b >= 4) << b;
        EXPECT_EQ (p.units[(size_t) b].isEnabled(), b >= 4) << b;
    }

    // Pages 1 and 2 both show unit 5 and hide unit 1; page 0 shows the reverse.
    p.trkPageButtonClicked (2);
    EXPECT_TRUE (p.units[5].isVisible());
    EXPECT_FALSE (p.units[1].isVisible());

    p.trkPageButtonClicked (0);
    EXPECT_TRUE (p.units[1].isVisible());
    EXPECT_FALSE (p.units[5].isVisible());
}
