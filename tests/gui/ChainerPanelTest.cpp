// The chainer panel on a real processor: which unit shows and when, the LEDs
// of each chainer, the swing and humanize rows, and closing the editor.
#include "support/ChainerRig.h"

#include <gtest/gtest.h>

using namespace ovtest;
using Kind = OvChainTree::Kind;

namespace
{
    // Fixture joining gtest with ChainerRig, whose processor(), panel and unit() accessors every
    // test below uses; gtest builds a fresh fixture for each test.
    struct ChainerPanel : public ::testing::Test, public ChainerRig
    {
        // Returns true only when unit `chainer` is both visible and enabled and the other two
        // units are neither, so a hidden but still enabled unit fails the check; with `chainer`
        // outside 0..2 it is true only when all three units are hidden and disabled.
        bool onlyShown (int chainer)
        {
            // Three units are checked, one per chainer, indexed from 0.
            for (int i = 0; i < 3; ++i)
                if (unit (i).isVisible() != (i == chainer) || unit (i).isEnabled() != (i == chainer))
                    return false;

            return true;
        }
    };
}

TEST_F (ChainerPanel, LaysOutSelectorUnitsAndTheSwingAndHumanizeRows)
{
    // Expected layout at 500 x 300: a 2-pixel margin leaves width 496; the selector row spans y
    // 2..25, the units start at 27 and are 216 high (ending at 243), swing starts at 245 and
    // humanize at 272, each 27 high, so the rows end at 299.
    panel->setBounds (0, 0, 500, 300);

    EXPECT_EQ (panel->chainerSelButton.getBounds(), juce::Rectangle<int> (2, 2, 496, 23));
    EXPECT_EQ (panel->swingPanel.getBounds(), juce::Rectangle<int> (2, 245, 496, 27));
    EXPECT_EQ (panel->humanizePanel.getBounds(), juce::Rectangle<int> (2, 272, 496, 27));

    // All three units share one rectangle, so only their visibility tells them apart.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (unit (i).getBounds(), juce::Rectangle<int> (2, 27, 496, 216));

    // The three chainer buttons take the first three of eight slots.
    EXPECT_EQ (panel->chainerSelButton.buttons[2].getBounds(), juce::Rectangle<int> (126, 1, 61, 20));
    // Button text is "Chainer" plus the 1-based chainer number, so index 2 reads "Chainer3".
    EXPECT_EQ (panel->chainerSelButton.buttons[2].getButtonText(), "Chainer3");
    EXPECT_EQ (panel->getComponentID(), "chainermain");

    // A swing row 400 x 40: caption, knob, switch caption, switches.
    auto& swing = panel->swingPanel;
    // The swing row is resized on its own here, so these child positions are relative to the 400 x
    // 40 row and not to the panel bounds set above.
    swing.setBounds (0, 0, 400, 40);
    // Each control sits at y 10 with height 28, below the 1-pixel separator at y 1.5 that spans
    // the row's inner width of 396.
    EXPECT_EQ (swing.caption.getBounds(), juce::Rectangle<int> (2, 10, 43, 28));
    EXPECT_EQ (swing.knob.getBounds(), juce::Rectangle<int> (47, 10, 73, 28));
    EXPECT_EQ (swing.switchCaption.getBounds(), juce::Rectangle<int> (142, 10, 115, 28));
    EXPECT_EQ (swing.switches.getBounds(), juce::Rectangle<int> (260, 10, 138, 28));
    EXPECT_EQ (swing.separator.getBounds(), juce::Rectangle<float> (2.0f, 1.5f, 396.0f, 1.0f));
}

TEST_F (ChainerPanel, ShowsChainerOneFirstThenTheChainerThatIsSelected)
{
    // The host selects chainer 3 (index 2) before the panel exists, so build() creates a panel
    // with that selection already stored.
    setFromHost (processor(), "chnersel", 2.0f);
    build();

    // Just after it is built, the panel still shows unit 0 while the selector already lights
    // button 2; the stored selection's unit appears later, and waitFor allows up to 3000 for that.
    EXPECT_TRUE (onlyShown (0));
    EXPECT_EQ (litButton (panel->chainerSelButton), 2);
    ASSERT_TRUE (waitFor ([&] { return onlyShown (2); }, 3000));
}

TEST_F (ChainerPanel, AClickOnAChainerShowsItsUnitShortlyAfter)
{
    // Waits until the panel has settled on unit 0 and timer 0 has stopped, so the click below
    // starts from a quiet panel.
    ASSERT_TRUE (waitFor ([&] { return onlyShown (0) && ! panel->isTimerRunning (0); }, 3000));
    // Only writes to "chnersel" made from this point on are counted.
    WriteCounter writes (processor().getParamState(), "chnersel");

    // The click writes 2 to the parameter exactly once and arms showUnitTimer at 30; the unit
    // itself switches only when that timer fires, hence the waitFor.
    leftClick (panel->chainerSelButton.buttons[2]);
    EXPECT_EQ (writes.count, 1);
    EXPECT_EQ (plainValue (processor(), "chnersel"), 2.0f);
    EXPECT_EQ (panel->getTimerInterval (OvKEVA_GridMode_ChainerPanel::showUnitTimer), 30);
    ASSERT_TRUE (waitFor ([&] { return onlyShown (2); }));

    // A second click on the button that is already lit writes nothing more (the count stays 1) and
    // leaves unit 2 shown.
    leftClick (panel->chainerSelButton.buttons[2]);
    EXPECT_EQ (writes.count, 1);
    EXPECT_TRUE (onlyShown (2));
}

TEST_F (ChainerPanel, AChainerSelectedElsewhereShowsItsUnitToo)
{
    // Once the panel has settled, the host (or a learned controller)...
    runMessageLoop (300);
    ASSERT_TRUE (onlyShown (0));
    // Value 1.0 is chainer 2; both the lit button and the shown unit must follow the host within
    // the 3000 limit.
    setFromHost (processor(), "chnersel", 1.0f);
    ASSERT_TRUE (waitFor ([&] { return litButton (panel->chainerSelButton) == 1 && onlyShown (1); }, 3000));

    // ...and the focused track's master chainer, clamped to the three shown.
    panel->setFocusedTrkIndex (5);
    // The parameter write and the relit button happen inside setFocusedTrkIndex itself and are
    // checked at once; only the unit switch needs waitFor.
    EXPECT_EQ (plainValue (processor(), "chnersel"), 2.0f);
    EXPECT_EQ (litButton (panel->chainerSelButton), 2);
    ASSERT_TRUE (waitFor ([&] { return onlyShown (2); }));

    // A loaded state's choice shows once the preset change is announced.
    setFromHost (processor(), "chnersel", 0.0f);
    panel->presetChanged();
    ASSERT_TRUE (waitFor ([&] { return onlyShown (0); }));
}

TEST_F (ChainerPanel, InitialisingReloadsEveryUnitFromTheModel)
{
    // The model and the chain tree are written directly, bypassing the panel, so only
    // initAllTriggered can bring the units up to date.
    auto& chainers = processor().getChainerData();
    chainers.chner[1].curSnap = 4;
    chainers.chner[2].curSnap = 6;
    // Stores block row 7 at step 9 in chainer 3's snapshot 6, the snapshot unit 2 is about to
    // load.
    chainNode (2, 6).setProperty (OvChainTree::key (Kind::blockRow, 2, 9), 7, nullptr);

    // Each unit takes curSnapIndex from its chainer's curSnap (0, 4, 6) and reloads its grid from
    // that snapshot's node; the checks follow with no message loop, so this runs synchronously.
    panel->initAllTriggered();
    EXPECT_EQ (unit (0).curSnapIndex, 0);
    EXPECT_EQ (unit (1).curSnapIndex, 4);
    EXPECT_EQ (unit (2).curSnapIndex, 6);
    EXPECT_EQ (unit (2).gridPanel->getGrid().getBlockRow (9), 7);

    // A copy onto chainer 2 reloads that unit only.
    chainers.chner[1].curSnap = 1;
    // Index 1 is the only one passed: unit 1 picks up curSnap 1 at once, while unit 2 keeps
    // snapshot 6.
    panel->snapShotChanged (1);
    EXPECT_EQ (unit (1).curSnapIndex, 1);
    EXPECT_EQ (unit (2).curSnapIndex, 6);
}

TEST_F (ChainerPanel, EachUnitsLedsFollowItsOwnChainerWhileShown)
{
    // playingChainStep is written straight into the model; the LED rows pick it up asynchronously,
    // hence waitFor on each check.
    auto& chainers = processor().getChainerData();
    auto& leds1 = unit (0).gridPanel->getLedRow();
    auto& leds2 = unit (1).gridPanel->getLedRow();

    // Both chainers are playing, but only unit 0 is shown at this point.
    chainers.chner[0].playingChainStep = 7;
    chainers.chner[1].playingChainStep = 3;
    ASSERT_TRUE (waitFor ([&] { return leds1.getLitStep() == 7; }));
    EXPECT_EQ (leds2.getLitStep(), -1);     // hidden: nothing lit

    // Focusing track 1 makes unit 1 the shown one.
    panel->setFocusedTrkIndex (1);
    ASSERT_TRUE (waitFor ([&] { return onlyShown (1); }));
    // Step 4 differs from the 3 set earlier, so a lit step 4 proves unit 1 now follows its own
    // chainer.
    chainers.chner[1].playingChainStep = 4;
    ASSERT_TRUE (waitFor ([&] { return leds2.getLitStep() == 4; }));

    // Chainer 1 moves to step 8 after unit 0 was hidden; its LEDs must clear to -1 instead of
    // lighting 8.
    chainers.chner[0].playingChainStep = 8;
    ASSERT_TRUE (waitFor ([&] { return leds1.getLitStep() == -1; }));
}

//==============================================================================
TEST_F (ChainerPanel, SwingAndHumanizeKnobsShowWholePercentages)
{
    // Each case sets a parameter from the host and reads the knob text; the cases pin the edges: a
    // tiny negative swing shows "-1 %" rather than "0 %", 0.999 shows 99 rather than 100, positive
    // swing carries a "+", and zero swing and humanize carry no sign.
    struct Case { const char* id; float value; const char* text; };
    const Case cases[] = {
        { "swing", 0.25f, "+25 %" },    { "swing", -0.5f, "-50 %" },  { "swing", 0.0f, "0 %" },
        { "swing", -0.004f, "-1 %" },   { "swing", 0.999f, "+99 %" }, { "swing", 0.29f, "+29 %" },
        { "humanize", 0.5f, "50 %" },   { "humanize", 1.0f, "100 %" }, { "humanize", 0.999f, "99 %" },
        { "humanize", 0.57f, "57 %" },
    };

    for (const auto& c : cases)
    {
        // Names the parameter and the value in any failure message from this case.
        SCOPED_TRACE (juce::String (c.id) + " " + juce::String (c.value));
        setFromHost (processor(), c.id, c.value);
        // Picks the knob of the row named in the case; both rows expose a member called knob.
        auto& knob = juce::String (c.id) == "swing" ? panel->swingPanel.knob : panel->humanizePanel.knob;
        EXPECT_EQ (knob.getTextFromValue (knob.getValue()), c.text);
    }

    EXPECT_EQ (panel->swingPanel.knob.paramID, "swing");
    // The "displow" properties differ: swing's displayed range starts at -100 and humanize's at 0,
    // matching the signed and unsigned texts above.
    EXPECT_DOUBLE_EQ ((double) panel->swingPanel.knob.getProperties()["displow"], -100.0);
    EXPECT_DOUBLE_EQ ((double) panel->humanizePanel.knob.getProperties()["displow"], 0.0);
    EXPECT_EQ (panel->humanizePanel.knob.getName(), "Humanize");
}

TEST_F (ChainerPanel, EachTrackSwitchWritesOnlyItsOwnParameter)
{
    auto& humanize = panel->humanizePanel.switches;
    auto& swing = panel->swingPanel.switches;
    // Humanize comes first in this list, so index 1 is "trk2_humonoff", the parameter behind
    // humanize button 1.
    const juce::StringArray ids { "trk1_humonoff", "trk2_humonoff", "trk3_humonoff", "trk1_swgonoff", "trk2_swgonoff", "trk3_swgonoff" };
    // Starting values are captured because the test does not fix the defaults; the toggle is then
    // checked relative to them.
    juce::Array<float> before;
    for (auto& id : ids)
        before.add (plainValue (processor(), id));

    // Clicking humanize button 1 flips only trk2_humonoff: the expected value is 1 - before at
    // index 1 and unchanged for the other five.
    leftClick (humanize.buttons[1]);

    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ (plainValue (processor(), ids[i]), i == 1 ? 1.0f - before[i] : before[i]) << ids[i];
    // The processor's global data follows the click: track 2's humanize flag is on exactly when it
    // was off before.
    EXPECT_EQ (processor().getGlobalData().trkHumOnOff[1], before[1] < 0.5f);

    // Host changes move the switches; each learns its own parameter.
    setFromHost (processor(), "trk3_swgonoff", 0.0f);
    // The host write is checked without running the message loop, so the switch follows it
    // synchronously.
    EXPECT_FALSE (swing.buttons[2].getToggleState());
    EXPECT_EQ (swing.buttons[2].paramID, "trk3_swgonoff");
    EXPECT_EQ (swing.buttons[2].getTooltip(), "Swing on/off for the track3");
    EXPECT_EQ (humanize.buttons[0].getTooltip(), "Humanize on/off for the track1");

    // MenuCatcher records the popup a right-click opens, so its lines can be read.
    MenuCatcher menus;
    // The right-click opens a menu whose first line is "Midi Learn" and leaves the switch off.
    rightClick (swing.buttons[2], rightButtonState);
    ASSERT_TRUE (menus.last.has_value());
    EXPECT_EQ (menuLines (menus.last->menu)[0], "1 Midi Learn");
    EXPECT_FALSE (swing.buttons[2].getToggleState());
}

//==============================================================================
TEST_F (ChainerPanel, ClosingAfterAStateLoadWritesNothingAndLeavesThePresetUnchanged)
{
    // A state as the host restores it: its numbers come back as text.
    juce::MemoryBlock state;
    // A round trip through getStateInformation and setStateInformation turns the stored numbers
    // into strings, as the assertion on block row 5 confirms.
    processor().getStateInformation (state);
    processor().setStateInformation (state.getData(), (int) state.getSize());
    ASSERT_TRUE (chainNode (0, 0).getProperty (OvChainTree::key (Kind::blockRow, 0, 5)).isString());

    // The panel is built on the restored, string-valued tree and given 400 to settle.
    build();
    runMessageLoop (400);

    {
        // Counts every change to the main tree while the panel is destroyed; closing must write
        // nothing, even with the tree holding strings.
        TreeChangeCounter changes (processor().getMainTree());
        panel.reset();
        EXPECT_EQ (changes.count, 0);
    }

    // Waits twice presetChangedDelayMs so any delayed preset-changed handling has run before the
    // name is read; the name must contain no '*'.
    runMessageLoop (OvkevaAudioProcessor::presetChangedDelayMs * 2);
    EXPECT_FALSE (processor().getPresetName().toString().containsChar ('*'));

    // An edit reaches the tree at once; closing adds nothing to it.
    build();
    auto& grid = unit (0).gridPanel->getGrid();
    TreeChangeCounter changes (processor().getMainTree());
    // Cells are indexed step * 9 + row, so 2 * 9 + 6 is step 2, block row 6.
    const auto cell = grid.getCells().getRectangle (2 * 9 + 6).getCentre();
    grid.mouseDown (mouseEvent (grid, cell, leftButton));
    // The press makes exactly one tree change, stored as the text "6".
    EXPECT_EQ (changes.count, 1);
    EXPECT_EQ (stored (0, 0, Kind::blockRow, 2), "6");
    // Destroying the panel after the edit adds no second change.
    panel.reset();
    EXPECT_EQ (changes.count, 1);
}
