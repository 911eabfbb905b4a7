// The repeating arrows of the track rows held down with the mouse, as the
// window system delivers it to an editor window on an X display (run under
// Xvfb by gui.xvfb.TrackRows; skipped elsewhere). A loaded machine makes the
// repeats later, so only lower bounds of the delays are checked, with room for
// the timers' own coarseness.
#include "gui/gridmode/OvKEVA_GridMode_BlockPanel.h"
#include "gui/gridmode/TrkSettingPanel.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    struct ClickTimes : public juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { times.add (juce::Time::getMillisecondCounterHiRes()); }
        juce::Array<double> times;
    };

    struct TrackRowsOnDisplay : public DisplayTest
    {
        void SetUp() override
        {
            DisplayTest::SetUp();

            if (IsSkipped())
                return;

            editor = std::make_unique<FakeEditor>();
            editor->setSize (400, 200);
            auto& p = editor->processor;

            settings = std::make_unique<TrkSettingPanel>();
            settings->setTrackIndex (0);
            settings->setAttachment (p.getParamState(), p.getMainTree());
            editor->place (*settings, { 0, 0, 200, 60 });

            block = std::make_unique<OvKEVA_GridMode_BlockPanel> (p.getUndoManager());
            block->stepGrid.trkIndex = 0;
            block->stepGrid.blkIndex = 0;
            block->ctrlStrip.setTrackBlockIndex (0, 0);
            block->setAttachment (p.getParamState(), p.getMainTree(), 0);
            editor->place (*block, { 0, 80, 197, 56 });

            showOnDesktop (*editor);
        }

        void TearDown() override
        {
            block.reset();
            settings.reset();
            editor.reset();
            runMessageLoop (20);
        }

        // Holds the left button on the button for `holdMs`, then lets go;
        // answers the times of its clicks after the press, in milliseconds.
        juce::Array<double> hold (juce::Button& button, int holdMs)
        {
            ClickTimes clicks;
            button.addListener (&clicks);

            auto mouse = [&] (juce::ModifierKeys mods)
            {
                const auto position = editor->getLocalPoint (&button, button.getLocalBounds().getCentre()).toFloat();
                editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, mods,
                                                     juce::MouseInputSource::defaultPressure,
                                                     juce::MouseInputSource::defaultOrientation,
                                                     juce::Time::currentTimeMillis());
            };

            // The pointer itself too: the framework checks its live position,
            // and sends a move of its own when that differs from the last one.
            const auto centre = button.localPointToGlobal (button.getLocalBounds().getCentre());
            juce::Desktop::setMousePosition (centre);
            waitFor ([centre] { return juce::Desktop::getMousePosition() == centre; });
            mouse ({});
            runMessageLoop (250);

            // While the button is held, the window system reports it held.
            const auto pressed = juce::Time::getMillisecondCounterHiRes();
            juce::ModifierKeys::currentModifiers = leftButton;
            mouse (leftButton);
            runMessageLoop (holdMs);
            juce::ModifierKeys::currentModifiers = {};
            mouse ({});
            runMessageLoop (20);
            button.removeListener (&clicks);

            juce::Array<double> after;

            for (auto t : clicks.times)
                after.add (t - pressed);

            return after;
        }

        std::unique_ptr<FakeEditor> editor;
        std::unique_ptr<TrkSettingPanel> settings;
        std::unique_ptr<OvKEVA_GridMode_BlockPanel> block;
    };
}

TEST_F (TrackRowsOnDisplay, HeldNoteArrowRepeatsAfter350msThenEvery180msWithinTheNotes)
{
    auto& p = editor->processor;
    setPlainValue (p, "trk1_note", 100.0f);

    const auto clicks = hold (settings->noteShiftArrow.upButton, 1300);

    // Repeats while held, the first 350 ms after the press, the next 180 ms
    // after each other (JUCE halves a repeat only to catch up after a late
    // one); one more click on the release.
    ASSERT_GE (clicks.size(), 3) << "held for 1.3 s";
    EXPECT_LE (clicks.size(), 9) << "about 1 + (1300 - 350) / 180 repeats, and the release";
    EXPECT_GE (clicks[0], 320.0);

    for (int i = 1; i < clicks.size() - 1; ++i)
        EXPECT_GE (clicks[i] - clicks[i - 1], 80.0);

    ASSERT_TRUE (waitFor ([&] { return (int) plainValue (p, "trk1_note") == 100 + clicks.size(); }));

    // Held at the top, the note stays at 127.
    setPlainValue (p, "trk1_note", 126.0f);
    hold (settings->noteShiftArrow.upButton, 800);
    runMessageLoop (50);
    EXPECT_EQ (plainValue (p, "trk1_note"), 127.0f);

    setPlainValue (p, "trk1_note", 1.0f);
    hold (settings->noteShiftArrow.downButton, 800);
    runMessageLoop (50);
    EXPECT_EQ (plainValue (p, "trk1_note"), 0.0f);
}

TEST_F (TrackRowsOnDisplay, HeldShiftArrowKeepsRotatingTheBlock)
{
    auto& grid = block->stepGrid;
    gridNode (editor->processor, 1, 1).setProperty ("tk1_bk1_oo1", 1, nullptr);
    ASSERT_TRUE (grid.getCell (0).getToggleState());

    const auto clicks = hold (block->ctrlStrip.shiftArrows.arrows[0], 1300);
    ASSERT_GE (clicks.size(), 2);
    EXPECT_GE (clicks[0], 320.0);

    // Four steps rotated left once per click: the lit step walks back.
    const int lit = (4 - clicks.size() % 4) % 4;

    for (int j = 0; j < 4; ++j)
        EXPECT_EQ (grid.getCell (j).getToggleState(), j == lit) << clicks.size() << " clicks";
}
