// A chainer unit inside the chainer panel on a real processor: its layout,
// the knob texts, the direction and snapshot selectors, randomise/initialise
// and the reloads, with what reaches the parameters, the tree and the model.
#include "support/ChainerRig.h"

#include <gtest/gtest.h>

using namespace ovtest;
using Kind = OvChainTree::Kind;

namespace
{
    // Fixture over ChainerRig; param reads a parameter's plain value from the rig's processor.
    struct ChainerUnit : public ::testing::Test, public ChainerRig
    {
        float param (const juce::String& id) { return plainValue (processor(), id); }
    };
}

TEST_F (ChainerUnit, LaysOutTheScrollingChainOverTheControlStrip)
{
    // One expected layout per unit size: the viewport, its scroll bar thickness, the grid
    // content's size and the five controls of the strip below the viewport.
    struct Case
    {
        juce::Rectangle<int> unit, viewport;
        int scrollBar;
        juce::Rectangle<int> content, rnd, dir, spd, size, snap;
    };

    // The 400 x 200 unit gets a 169-high viewport inset by 1 with a 6-pixel bar, which puts the
    // strip at y 175..198; the smaller default-editor unit shrinks every element, the bar to 5 and
    // the dice button from 21 to 17 square.
    const Case cases[] = {
        { { 0, 0, 400, 200 }, { 1, 1, 398, 169 }, 6, { 0, 0, 1552, 162 },
          { 376, 176, 21, 21 }, { 2, 175, 143, 23 }, { 147, 176, 49, 21 }, { 202, 176, 49, 21 }, { 255, 175, 117, 23 } },
        // As in the default editor.
        { { 2, 21, 380, 171 }, { 1, 1, 378, 144 }, 5, { 0, 0, 1474, 138 },
          { 360, 151, 17, 17 }, { 2, 150, 136, 19 }, { 140, 151, 47, 17 }, { 193, 151, 47, 17 }, { 244, 150, 112, 19 } },
    };

    // Only unit 0 is resized, and its bounds are overwritten for each case.
    auto& u = unit (0);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.unit.toString());
        u.setBounds (c.unit);
        EXPECT_EQ (u.viewport.getBounds(), c.viewport);
        EXPECT_EQ (u.viewport.getScrollBarThickness(), c.scrollBar);
        // The content is compared at position 0,0 because the viewport moves it while scrolling;
        // only its size is fixed, 1552 x 162 in the first case.
        EXPECT_EQ (u.gridPanel->getBounds().withPosition (0, 0), c.content);
        EXPECT_EQ (u.rndRstButton.getBounds(), c.rnd);
        EXPECT_EQ (u.dirButton.getBounds(), c.dir);
        EXPECT_EQ (u.spdKnob.getBounds(), c.spd);
        EXPECT_EQ (u.stepSizeKnob.getBounds(), c.size);
        EXPECT_EQ (u.snapButton.getBounds(), c.snap);
    }

    // The chain scrolls sideways only, with its scroll bar always there.
    EXPECT_TRUE (u.viewport.isHorizontalScrollBarShown());
    EXPECT_FALSE (u.viewport.isVerticalScrollBarShown());
    EXPECT_FALSE (u.viewport.getHorizontalScrollBar().autoHides());
}

TEST_F (ChainerUnit, KnobsShowSpeedAndLengthAndTheLengthLimitsTheChain)
{
    auto& u = unit (0);

    struct SpeedCase { float value; const char* text; };
    // Speed values 0, 2 and 4 read "/4", "x1" and "x4", so value 2 is normal speed.
    for (const auto& c : { SpeedCase { 0, "Spd /4" }, SpeedCase { 2, "Spd x1" }, SpeedCase { 4, "Spd x4" } })
    {
        setFromHost (processor(), "chner1_spd", c.value);
        EXPECT_EQ (u.spdKnob.getTextFromValue (u.spdKnob.getValue()), c.text);
    }

    struct SizeCase { float value; const char* text; int shown; };
    // A size value v reads "Size v+2", and the grid's step size is v+2 as well: 0 gives 2, 14
    // gives 16, 126 gives 128.
    for (const auto& c : { SizeCase { 0, "Size 2", 2 }, SizeCase { 14, "Size 16", 16 }, SizeCase { 126, "Size 128", 128 } })
    {
        SCOPED_TRACE (c.text);
        setFromHost (processor(), "chner1_size", c.value);
        EXPECT_EQ (u.stepSizeKnob.getTextFromValue (u.stepSizeKnob.getValue()), c.text);
        EXPECT_EQ (u.gridPanel->getGrid().getStepSize(), c.shown);

        // Exactly as many of the 128 snapshot-choice buttons are visible as the step size; at 128
        // none is hidden.
        int visible = 0;
        for (int i = 0; i < 128; ++i)
            visible += u.gridPanel->getSnapButton (i).isVisible() ? 1 : 0;
        EXPECT_EQ (visible, c.shown);
        // The last shown button must also be enabled, not only visible.
        EXPECT_TRUE (u.gridPanel->getSnapButton (c.shown - 1).isEnabled());
    }

    // The call-out reads typed values in the displayed range; the controls
    // learn their own parameters.
    EXPECT_DOUBLE_EQ ((double) u.stepSizeKnob.getProperties()["displow"], 2.0);
    EXPECT_DOUBLE_EQ ((double) u.stepSizeKnob.getProperties()["disphigh"], 128.0);
    EXPECT_DOUBLE_EQ ((double) u.spdKnob.getProperties()["disphigh"], 4.0);
    // Parameter IDs are numbered from 1 per chainer: unit index 2 uses "chner3_spd" and
    // "chner3_rnd", unit 1's direction buttons "chner2_dir", and unit 1's component ID is
    // "chainer2".
    EXPECT_EQ (u.stepSizeKnob.paramID, "chner1_size");
    EXPECT_EQ (unit (2).spdKnob.paramID, "chner3_spd");
    EXPECT_EQ (unit (2).rndRstButton.paramID, "chner3_rnd");
    EXPECT_EQ (unit (1).dirButton.buttons[4].paramID, "chner2_dir");
    EXPECT_EQ (unit (1).getComponentID(), "chainer2");
}

TEST_F (ChainerUnit, DirectionClicksWriteOnceAndHostChangesRelightWithoutWritingBack)
{
    auto& dir = unit (1).dirButton;
    // Unit 1 must be the shown unit before the clicks; getShownUnit reports the panel's choice.
    panel->setFocusedTrkIndex (1);
    ASSERT_TRUE (waitFor ([&] { return panel->getShownUnit() == 1; }));
    WriteCounter writes (processor().getParamState(), "chner2_dir");

    // Button 3 is labelled "><2"; the assertion stops the test if the labels move.
    ASSERT_EQ (dir.buttons[3].getButtonText(), "><2");
    leftClick (dir.buttons[3]);
    // The second click on the lit button writes nothing: one write, value 3, and the model's
    // chainer 2 snapshot 0 direction becomes 3 too.
    leftClick (dir.buttons[3]);
    EXPECT_EQ (writes.count, 1);
    EXPECT_EQ (param ("chner2_dir"), 3.0f);
    EXPECT_EQ (processor().getChainerData().chner[1].snap[0].dir, 3);

    // Counts writes to chainer 1's direction, which the host then sets to 4; a count of 1 after
    // 150 of message loop shows the relit button sends nothing back.
    WriteCounter hostWrites (processor().getParamState(), "chner1_dir");
    setFromHost (processor(), "chner1_dir", 4.0f);
    ASSERT_TRUE (waitFor ([&] { return litButton (unit (0).dirButton) == 4; }));
    // Button 4 is labelled "?".
    EXPECT_EQ (unit (0).dirButton.buttons[4].getButtonText(), "?");
    runMessageLoop (150);
    EXPECT_EQ (hostWrites.count, 1);    // the host's own
}

TEST_F (ChainerUnit, SwitchingTheSnapshotLoadsItsChainAndRestoresItsSettings)
{
    auto& chainers = processor().getChainerData();
    auto& u = unit (0);

    // What snapshots C and D hold, as a state would bring them.
    struct Stored { int snapshot, dir, spd, size, firstRow, firstChoice; };
    // Each entry fills one of chainer 1's snapshots in the model (dir, spd, size) and in its tree
    // node (first block row and snapshot choice); C is index 2 and D is index 3.
    for (const auto& s : { Stored { 2, 1, 0, 6, 5, 2 }, Stored { 3, 2, 4, 10, 7, 4 } })
    {
        chainers.chner[0].snap[s.snapshot].dir = s.dir;
        chainers.chner[0].snap[s.snapshot].spd = s.spd;
        chainers.chner[0].snap[s.snapshot].size = s.size;
        chainNode (0, s.snapshot).setProperty (OvChainTree::key (Kind::blockRow, 0, 0), s.firstRow, nullptr);
        chainNode (0, s.snapshot).setProperty (OvChainTree::key (Kind::snapChoice, 0, 0), s.firstChoice, nullptr);
    }

    auto shows = [&] (const Stored& s)
    {
        // A snapshot counts as shown only when the index, first cell, first choice, all three
        // parameters and the grid's step size (size + 2) match what was stored.
        return u.curSnapIndex == s.snapshot && u.gridPanel->getGrid().getBlockRow (0) == s.firstRow
            && u.gridPanel->getSnapChoice (0) == s.firstChoice && param ("chner1_dir") == (float) s.dir
            && param ("chner1_spd") == (float) s.spd && param ("chner1_size") == (float) s.size
            && u.gridPanel->getGrid().getStepSize() == s.size + 2;
    };

    // A click on "D"...
    leftClick (u.snapButton.buttons[3]);
    // The click writes chner1_snap at once and arms the group's resyncTimer at 80; loading the
    // chain and restoring dir, spd and size come later, hence waitFor.
    EXPECT_EQ (param ("chner1_snap"), 3.0f);
    EXPECT_EQ (u.snapButton.getTimerInterval (OvRadioButtonGroupBase::resyncTimer), 80);
    ASSERT_TRUE (waitFor ([&] { return shows ({ 3, 2, 4, 10, 7, 4 }); }));
    // D's stored direction 2 also lights direction button 2.
    EXPECT_EQ (litButton (u.dirButton), 2);

    // ...and the host choosing "C".
    setFromHost (processor(), "chner1_snap", 2.0f);
    // A host write of C also relights snapshot button 2.
    ASSERT_TRUE (waitFor ([&] { return shows ({ 2, 1, 0, 6, 5, 2 }) && litButton (u.snapButton) == 2; }));
}

TEST_F (ChainerUnit, TheDiceRandomisesItsMenuInitialisesAndAReloadFollowsTheModel)
{
    auto& u = unit (0);
    auto& grid = u.gridPanel->getGrid();
    // Size value 2 gives four chain steps (2 + 2).
    setFromHost (processor(), "chner1_size", 2.0f);   // four steps

    // Every step of snapshot 0 gets row 8 ("X", no block), and handleCommandMessage reloads
    // synchronously, so the grid shows them before the dice is used.
    for (int step = 0; step < 128; ++step)
        chainNode (0, 0).setProperty (OvChainTree::key (Kind::blockRow, 0, step), 8, nullptr);
    u.handleCommandMessage (OvKEVA_GridMode_ChainerUnit::reloadCommand);
    ASSERT_EQ (grid.getBlockRow (0), 8);

    // A left press on "R" posts 0 to the unit: the first four steps get blocks.
    leftClick (u.rndRstButton);
    // Randomising runs asynchronously; step 0 leaving row 8 shows it has run.
    ASSERT_TRUE (waitFor ([&] { return grid.getBlockRow (0) < 8; }));

    // All four steps within the size get a block, while step 4, past the size, keeps "8" in the
    // tree.
    for (int step = 0; step < 4; ++step)
        EXPECT_LT (grid.getBlockRow (step), 8) << step;
    EXPECT_EQ (stored (0, 0, Kind::blockRow, 4), "8");

    // "Initialize" in its menu posts 1: all 128 steps.
    MenuCatcher menus;
    rightClick (u.rndRstButton, rightButtonState);
    ASSERT_TRUE (menus.last.has_value());
    // Picks the Initialize entry from the menu the right-click opened.
    menus.choose (5);
    // Initialising rewrites steps past the size too: step 127 becomes "3" and step 4 "0".
    ASSERT_TRUE (waitFor ([&] { return stored (0, 0, Kind::blockRow, 127) == "3"; }));
    EXPECT_EQ (stored (0, 0, Kind::blockRow, 4), "0");

    // 2000: the unit reloads from the model's current snapshot (the
    // processor randomised it, or a preset came in).
    processor().getChainerData().chner[0].curSnap = 5;
    chainNode (0, 5).setProperty (OvChainTree::key (Kind::blockRow, 0, 0), 6, nullptr);
    // postCommandMessage, unlike handleCommandMessage above, is delivered through the message
    // loop, hence waitFor; the unit switches to curSnap 5 and reads its first block row 6.
    u.postCommandMessage (OvKEVA_GridMode_ChainerUnit::reloadCommand);
    ASSERT_TRUE (waitFor ([&] { return u.curSnapIndex == 5; }));
    EXPECT_EQ (grid.getBlockRow (0), 6);
}

TEST_F (ChainerUnit, EachUnitWearsItsChainersColours)
{
    const juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

    for (int c = 0; c < 3; ++c)
    {
        SCOPED_TRACE (c);
        auto& u = unit (c);
        // Chainer c's accent is the theme's trkColor[c]; every coloured element checked below
        // derives from it or from trkBoxColor.
        const auto accent = theme->trkColor[c];

        EXPECT_EQ (u.chainerIndex, c);
        EXPECT_EQ (u.gridPanel->getGrid().getChainerIndex(), c);
        EXPECT_EQ (u.gridPanel->getGrid().getAccentColour(), accent);
        EXPECT_EQ (u.gridPanel->getLedRow().getColourIndex(), c);
        EXPECT_EQ (u.gridPanel->getSnapButton (9).findColour (juce::TextButton::buttonOnColourId), accent);
        EXPECT_EQ (u.dirButton.buttons[0].findColour (juce::TextButton::buttonOnColourId), accent.darker (0.1f));
        EXPECT_EQ (u.dirButton.buttons[0].findColour (juce::TextButton::buttonColourId), theme->trkBoxColor);
        // Alpha variants are checked exactly: 0.1 for the snapshot slot's off colour and 0.8 for
        // the scroll thumb below.
        EXPECT_EQ (u.snapButton.buttons[7].findColour (juce::TextButton::buttonColourId), accent.withAlpha (0.1f));
        EXPECT_EQ (u.rndRstButton.findColour (juce::TextButton::textColourOffId), accent);
        EXPECT_EQ (u.viewport.getHorizontalScrollBar().findColour (juce::ScrollBar::thumbColourId), accent.withAlpha (0.8f));
        EXPECT_EQ (u.spdKnob.findColour (juce::Slider::textBoxTextColourId), accent);

        // Its slots copy within its own chainer's snapshots.
        EXPECT_FALSE (u.snapButton.buttons[2].gridFlag);
        // A cleared gridFlag together with trkIndex c marks these slots as chainer c's, writing
        // the 1-based "chnerN_snap" parameter.
        EXPECT_EQ (u.snapButton.buttons[2].trkIndex, c);
        EXPECT_EQ (u.snapButton.buttons[2].paramID, "chner" + juce::String (c + 1) + "_snap");
    }
}
