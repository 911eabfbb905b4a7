// The upper panel of the grid-mode page on the processor's main tree: layout,
// the set-all and random-range boxes and what they write, "R", the set-all
// box shown, reloading the boxes after a state load, writing nothing that did
// not change, and indices out of range.
#include "support/StateChecks.h"
#include "support/UpperPanelRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    struct UpperPanel : public ::testing::Test, public UpperPanelRig
    {
        enum Page { velo, gate, pitch, prob, shift, roll };

        /** The values a page of every block of a track shows. */
        std::vector<double> shownPage (int track, int page)
        {
            std::vector<double> values;

            for (int b = 0; b < 8; ++b)
                for (int s = 0; s < 8; ++s)
                    values.push_back (row (track, b, page).getStepSlider (s).getValue());

            return values;
        }

        bool allEqual (const std::vector<double>& values, double v)
        {
            return std::all_of (values.begin(), values.end(), [v] (double x) { return x == v; });
        }
    };
}

TEST_F (UpperPanel, LaysOutTheChainerEditorTheTopRowAndTheStepEditors)
{
    panel->setBounds (0, 0, 700, 270);
    EXPECT_EQ (panel->chainerPanel.getBounds(), juce::Rectangle<int> (486, 2, 212, 266));
    EXPECT_EQ (panel->trkSelButton.getBounds(), juce::Rectangle<int> (31, 2, 259, 26));

    for (auto& p : panel->stepSliderPanels)
        EXPECT_EQ (p.getBounds(), juce::Rectangle<int> (2, 30, 480, 238));

    // The default editor's panel, 1256 x 239.
    panel->setBounds (panelBounds);
    EXPECT_EQ (panel->chainerPanel.getBounds(), juce::Rectangle<int> (870, 2, 384, 235));
    EXPECT_EQ (panel->trkSelButton.getBounds(), juce::Rectangle<int> (54, 2, 466, 23));
    EXPECT_EQ (panel->setAllLabel.getBounds(), juce::Rectangle<int> (555, 2, 64, 23));
    EXPECT_EQ (setAllBox (velo).getBounds(), juce::Rectangle<int> (620, 3, 54, 21));
    EXPECT_EQ (setAllBox (roll).getBounds(), juce::Rectangle<int> (620, 3, 54, 21));
    EXPECT_EQ (panel->rndRangeLabel.getBounds(), juce::Rectangle<int> (691, 2, 64, 23));
    EXPECT_EQ (panel->rndRangeBox.getBounds(), juce::Rectangle<int> (756, 3, 54, 21));
    EXPECT_EQ (panel->rndRstButton.getBounds(), juce::Rectangle<int> (840, 6, 15, 15));
    EXPECT_TRUE (panel->eraseButton.getBounds().isEmpty());

    // The track buttons take the first three of eight slots.
    EXPECT_EQ (panel->trkSelButton.buttons[2].getButtonText(), "Track3");
    EXPECT_EQ (panel->trkSelButton.buttons[2].getBounds(), juce::Rectangle<int> (117, 1, 58, 20));
    EXPECT_EQ (panel->getComponentID(), "gridupper");
    EXPECT_EQ (sliders (1).getComponentID(), "gridssunit2");
    EXPECT_EQ (setAllBox (roll).getComponentID(), "stal6");
}

TEST_F (UpperPanel, SetAllSetsAPageOfTheFocusedTrackAndStoresTheBox)
{
    panel->focusedTrkIndex = 1;
    const auto trackOneGates = storedPage (0, gate);

    setAllBox (gate).setValue (80.0, juce::sendNotificationSync);
    EXPECT_TRUE (allEqual (shownPage (1, gate), 80.0));
    EXPECT_EQ (root ("stal2"), juce::var (80.0));
    waitForRowWrites();
    EXPECT_TRUE (allEqual (storedPage (1, gate), 80.0));
    EXPECT_EQ (storedPage (0, gate), trackOneGates);
    EXPECT_TRUE (allEqual (shownPage (2, gate), 50.0));

    // Values as the rows get them, the box's text and what is stored.
    struct Case { int page; double box; double rows; const char* text; };
    const Case cases[] = {
        { velo, 99.7, 99.0, "99" },
        { pitch, 5.2, 5.0, "+5" },
        { pitch, -3.0, -3.0, "-3" },
        { pitch, -3.5, -3.0, "-3" },    // shows what the rows get, not the number below
        { shift, -40.6, -40.0, "-40" },
        { shift, 0.4, 0.0, "0" },
        { shift, 0.0, 0.0, "0" },
        { roll, 0.0, 1.0, "-" },        // no roll
        { roll, 3.0, 4.0, "4" },        // the box counts from "-", so 3 shows and sets 4
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.page) + " " + juce::String (c.box));
        setAllBox (c.page).setValue (c.box, juce::sendNotificationSync);
        EXPECT_TRUE (allEqual (shownPage (1, c.page), c.rows));
        EXPECT_EQ (setAllBox (c.page).getTextFromValue (c.box), c.text);
        EXPECT_EQ ((double) root (("stal" + juce::String (c.page + 1)).toRawUTF8()), c.box);
    }

    EXPECT_EQ (panel->rndRangeBox.getTextFromValue (0.5), "50%");
    EXPECT_EQ (panel->rndRangeBox.getTextFromValue (1.0), "100%");

    // A double click returns a box to its value of the table.
    EXPECT_EQ (setAllBox (velo).getDoubleClickReturnValue(), 100.0);
    EXPECT_EQ (setAllBox (gate).getDoubleClickReturnValue(), 50.0);
    EXPECT_EQ (setAllBox (roll).getMaximum(), 7.0);
}

TEST_F (UpperPanel, RandomiseAndInitialiseActOnTheShownPageOfAllEightBlocks)
{
    setFromHost (processor(), "trk1_stepparam", pitch);
    setAllBox (pitch).setValue (-7.9, juce::dontSendNotification);

    // A left press on "R" posts the randomise to the panel: hidden blocks
    // 5 to 8 change too.
    panel->rndRstButton.mouseDown (mouseEvent (panel->rndRstButton, { 5.0f, 5.0f }, leftButton));
    ASSERT_TRUE (waitFor ([&] { return ! allEqual (shownPage (0, pitch), 0.0); }));

    for (int b = 0; b < 8; ++b)
    {
        std::vector<double> used;

        for (int s = 0; s < 4; ++s)
            used.push_back (row (0, b, pitch).getStepSlider (s).getValue());

        EXPECT_FALSE (allEqual (used, 0.0)) << "block " << b + 1;
        EXPECT_EQ (row (0, b, velo).getStepSlider (0).getValue(), 100.0);
    }

    EXPECT_TRUE (allEqual (shownPage (1, pitch), 0.0));

    // "Initialize" sets every step to the truncated set-all value.
    panel->handleCommandMessage (OvKEVA_GridMode_UpperPanel::initialiseCommand);
    EXPECT_TRUE (allEqual (shownPage (0, pitch), -7.0));
    EXPECT_TRUE (allEqual (storedPage (0, pitch), -7.0));

    // With the range at 0 a randomise leaves whole numbers as they are.
    panel->rndRangeBox.setValue (0.0, juce::sendNotificationSync);
    EXPECT_EQ (root ("ssrndrng"), juce::var (0.0));
    panel->handleCommandMessage (OvKEVA_GridMode_UpperPanel::randomiseCommand);
    EXPECT_TRUE (allEqual (shownPage (0, pitch), -7.0));
}

TEST_F (UpperPanel, TheSetAllBoxShownFollowsThePageAppliedLast)
{
    EXPECT_EQ (panel->getShownSetAllBox(), (int) velo);
    EXPECT_FALSE (setAllBox (gate).isEnabled());

    // Track 3's page changed by the host while track 1 is focused.
    setFromHost (processor(), "trk3_stepparam", pitch);
    EXPECT_EQ (panel->getShownSetAllBox(), (int) pitch);

    // The next focus action shows track 1's page again.
    panel->trkSelButtonClicked (0);
    EXPECT_EQ (panel->getShownSetAllBox(), (int) velo);
    EXPECT_TRUE (setAllBox (velo).isEnabled());
}

TEST_F (UpperPanel, BoxesReloadAfterAStateLoadSoRandomiseUsesTheLoadedDepth)
{
    // A state saved with other set-all values and a random range of 0.
    processor().getMainTree().setProperty ("stal2", 33.0, nullptr);
    processor().getMainTree().setProperty ("ssrndrng", 0.0, nullptr);
    const auto saved = stateOf (processor());
    processor().getMainTree().setProperty ("stal2", 50.0, nullptr);
    processor().getMainTree().setProperty ("ssrndrng", 1.0, nullptr);
    build();
    ASSERT_EQ (panel->getRandomRange(), 1.0);

    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    panel->presetChanged();
    EXPECT_EQ (setAllBox (gate).getValue(), 33.0);
    EXPECT_EQ (panel->getRandomRange(), 0.0);

    // The editor's randomise keeps whole numbers as they are, as the learned
    // randomise of the processor does with the same depth.
    const auto before = shownPage (0, velo);
    panel->handleCommandMessage (OvKEVA_GridMode_UpperPanel::randomiseCommand);
    EXPECT_EQ (shownPage (0, velo), before);

    // Initialising all values reloads them too.
    processor().getMainTree().setProperty ("ssrndrng", 0.25, nullptr);
    panel->initAllTriggered();
    EXPECT_EQ (panel->getRandomRange(), 0.25);
}

TEST_F (UpperPanel, OpeningAndClosingWritesNothingThatDidNotChange)
{
    // A fresh instance stores rolls as 0, which the rows show as 1.
    ASSERT_EQ (stored (0, 0, roll, 0), juce::var (0.0));
    {
        TreeChangeCounter changes (processor().getMainTree());
        build();
        runMessageLoop (300);
        panel.reset();
        EXPECT_EQ (changes.count, 0) << changes.last;
        EXPECT_EQ (stored (0, 0, roll, 0), juce::var (0.0));
    }

    // A state as the host restores it: its numbers come back as text.
    const auto saved = stateOf (processor());
    processor().setStateInformation (saved.getData(), (int) saved.getSize());
    ASSERT_TRUE (root ("ssrndrng").isString());
    runMessageLoop (OvkevaAudioProcessor::presetChangedDelayMs * 2);
    {
        TreeChangeCounter changes (processor().getMainTree());
        build();
        runMessageLoop (300);
        panel.reset();
        EXPECT_EQ (changes.count, 0) << changes.last;
    }

    runMessageLoop (OvkevaAudioProcessor::presetChangedDelayMs * 2);
    EXPECT_FALSE (processor().getPresetName().toString().containsChar ('*'));

    // An edit that never reached the tree is written when the panel goes.
    build();
    row (0, 0, velo).getStepSlider (2).setValue (12.0, juce::dontSendNotification);
    panel.reset();
    EXPECT_EQ ((double) stored (0, 0, velo, 2), 12.0);
    EXPECT_EQ ((double) stored (0, 0, velo, 3), 100.0);
}

TEST_F (UpperPanel, IndicesOutOfRangeNeverReachAnotherTracksData)
{
    for (int t = 0; t < 3; ++t)
        for (int b = 0; b < 8; ++b)
            row (t, b, velo).setStepSize (4);

    panel->stepSizeChanged (5, 0, 8);
    panel->stepSizeChanged (2, 9, 8);
    panel->stepSizeChanged (-1, 0, 8);
    panel->trkPageButtonClicked (3, 1);
    panel->gridShiftArrowClicked (7, 0, 1);
    panel->gridShiftArrowClicked (0, 8, 1);

    for (int t = 0; t < 3; ++t)
        for (int b = 0; b < 8; ++b)
        {
            EXPECT_EQ (row (t, b, velo).getStepSize(), 4);
            EXPECT_EQ (unit (t, b).isVisible(), true);
        }

    // A focused track or chainer out of range is held in range.
    panel->focusedTrkIndex = 9;
    setAllBox (gate).setValue (70.0, juce::sendNotificationSync);
    EXPECT_TRUE (allEqual (shownPage (2, gate), 70.0));
    panel->focusedTrkIndex = -4;
    panel->handleCommandMessage (OvKEVA_GridMode_UpperPanel::initialiseCommand);
    EXPECT_TRUE (allEqual (shownPage (0, velo), 100.0));
    panel->chnerSnapshotChanged (12);
    panel->trkSelButtonClicked (-3);
    panel->showFocusedTrack (7, 40);
    EXPECT_TRUE (sliders (2).isVisible());
    EXPECT_FALSE (sliders (0).isVisible());

    // In range, they act.
    panel->stepSizeChanged (1, 3, 8);
    EXPECT_EQ (row (1, 3, roll).getStepSize(), 8);
    EXPECT_EQ (unit (1, 3).valDisplays[2].getStepSize(), 8);
}
