// The whole editor on a playing processor: a step switched on in a track row
// and its velocity drawn in the step-value editor come out as that note at
// that velocity, the state a host saves shows the same steps in the editor of
// a fresh instance, and while the transport runs only the play LEDs repaint.
#include "support/EditorRig.h"
#include "support/RepaintRecorder.h"
#include "support/ScriptedPlayHead.h"
#include "support/StateChecks.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr juce::int64 samplesPerBar = 4 * 24000;   // 120 bpm

    struct EditorPlayback : public ::testing::Test, public EditorRig
    {
        EditorPlayback()
        {
            processor.setPlayHead (&head);
            processor.prepareToPlay (sampleRate, blockSize);
        }

        ~EditorPlayback() override
        {
            closeEditor();
            processor.setPlayHead (nullptr);
        }

        OvKEVA_GridMode_MainPanel& page()     { return mainPanel().getGridModePanel(); }

        void open()
        {
            openEditor();
            waitFor ([this] { return page().getFocusedTrack() >= 0; });
            runMessageLoop (150);
        }

        OvKEVA_GridMode_Block_GridPanel& grid (int t, int b)
        {
            return page().getTrackPanel (t).gridSection.blockPanels[(size_t) b].stepGrid;
        }

        Mslider& row (int t, int b, int kind)
        {
            return page().getUpperPanel().stepSliderPanels[(size_t) t].units[(size_t) b].stepSliders[(size_t) kind];
        }

        /** Plays (or, stopped, keeps calling) `length` samples from `from`,
            pumping messages between blocks as a host's GUI would run;
            renders the note-ons as "<sample>: <description>". */
        juce::StringArray run (juce::int64 from, juce::int64 length, bool playing = true)
        {
            juce::StringArray lines;

            for (auto start = from; start < from + length; start += blockSize)
            {
                if (playing)
                    head.play ((double) start / 24000.0, 120.0);
                else
                    head.stop();

                auto midi = roomyMidiBuffer();
                processBlock (processor, midi, blockSize);

                for (const auto event : midi)
                    if (event.getMessage().isNoteOn())
                        lines.add (juce::String (start + event.samplePosition) + ": " + event.getMessage().getDescription());

                runMessageLoop (1);
            }

            return lines;
        }

        ovkeva::test::ScriptedPlayHead head;
    };

    juce::String outside (const RepaintRecorder& r, const std::vector<juce::Rectangle<int>>& allowed)
    {
        juce::StringArray out;

        for (auto& a : r.areasOutside (allowed))
            out.add (a.toString());

        return out.joinIntoString (" | ");
    }
}

TEST_F (EditorPlayback, AStepAndItsVelocityDrawnInTheEditorPlayAsThatNote)
{
    open();

    // Step 3 of block 1 of track 2 clicked on in its row; its velocity drawn
    // to the top of its bar in the upper panel, where track 2 now has the focus.
    auto& cells = grid (1, 0);
    const auto cell = cells.getCell (2).getBounds().getCentre().toFloat();
    cells.mouseDown (mouseEvent (cells, cell, leftButton));
    cells.mouseUp (mouseEvent (cells, cell, leftButton));
    ASSERT_TRUE (waitFor ([&] { return page().getUpperPanel().stepSliderPanels[1].isVisible(); }));

    auto& velocities = row (1, 0, 0);
    const auto bar = velocities.getStepSlider (2).getBounds().toFloat();
    velocities.mouseDown (mouseEvent (velocities, { bar.getCentreX(), bar.getY() + 20.0f }, leftButton));
    velocities.mouseDrag (mouseEvent (velocities, { bar.getCentreX(), -30.0f }, leftButton, 1, true,
                                      { bar.getCentreX(), bar.getY() + 20.0f }));
    velocities.mouseUp (mouseEvent (velocities, { bar.getCentreX(), -30.0f }, leftButton));
    ASSERT_TRUE (waitFor ([&] { return (double) gridNode (processor, 2, 1)["tk2_bk1_v3"] == 127.0; }));

    // Two bars: one note each, track 2's D1 on channel 1 at velocity 127.
    const auto notes = run (0, 2 * samplesPerBar);
    ASSERT_EQ (notes.size(), 2) << notes.joinIntoString ("\n");

    for (const auto& n : notes)
        EXPECT_TRUE (n.endsWith ("Note on D1 Velocity 127 Channel 1")) << n;

    EXPECT_EQ (notes[1].getLargeIntValue() - notes[0].getLargeIntValue(), samplesPerBar);

    // The host saves the state; a fresh instance restores it and its editor
    // shows the same step, on, at the same velocity.
    const auto saved = stateOf (processor);
    closeEditor();

    EditorRig other;
    other.processor.setStateInformation (saved.getData(), (int) saved.getSize());
    other.openEditor();
    runMessageLoop (300);
    auto& page2 = other.mainPanel().getGridModePanel();
    EXPECT_TRUE (page2.getTrackPanel (1).gridSection.blockPanels[0].stepGrid.getCell (2).getToggleState());
    EXPECT_FALSE (page2.getTrackPanel (1).gridSection.blockPanels[0].stepGrid.getCell (1).getToggleState());
    auto& bar2 = page2.getUpperPanel().stepSliderPanels[1].units[0].stepSliders[0].getStepSlider (2);
    EXPECT_EQ (bar2.getValue(), 127.0);
    ASSERT_TRUE (waitFor ([&] { return (int) bar2.getProperties()["isactive"] == 1; }));
}

TEST_F (EditorPlayback, StoppedNothingRepaintsAndPlayingOnlyThePlayLeds)
{
    // A step on in every block of the three tracks shown.
    for (int t = 1; t <= 3; ++t)
        for (int b = 1; b <= 8; ++b)
            gridNode (processor, t, 1).setProperty ("tk" + juce::String (t) + "_bk" + juce::String (b) + "_oo1", 1, nullptr);

    open();
    runMessageLoop (2 * OvkevaAudioProcessor::presetChangedDelayMs);   // the preset name shows the edit
    auto& shown = *editor;
    RepaintRecorder repaints (shown);

    // Where the page may repaint while playing: the LED strips of the blocks
    // and the step LEDs of the chainer shown.
    std::vector<juce::Rectangle<int>> ledAreas;

    for (int t = 0; t < 3; ++t)
        for (auto& block : page().getTrackPanel (t).gridSection.blockPanels)
            ledAreas.push_back (shown.getLocalArea (&block.ledStrip, block.ledStrip.getLocalBounds()));

    auto& chainers = page().getUpperPanel().chainerPanel;
    auto& leds = chainers.units[(size_t) chainers.getShownUnit()].gridPanel->getLedRow();

    for (int i = 0; i < 128; ++i)
        ledAreas.push_back (shown.getLocalArea (&leds.getLed (i), leds.getLed (i).getLocalBounds()));

    // The host calls with the transport stopped: nothing repaints.
    run (0, samplesPerBar / 2, false);
    runMessageLoop (200);
    EXPECT_TRUE (repaints.areas.empty()) << repaints.areas.size() << " repaints, first " << repaints.areas.front().toString();

    // Playing two bars: the LEDs move, and nothing else repaints.
    run (0, 2 * samplesPerBar);
    runMessageLoop (100);
    EXPECT_FALSE (repaints.areas.empty());
    EXPECT_TRUE (repaints.allWithin (ledAreas)) << outside (repaints, ledAreas);

    // Stopped again: nothing more.
    repaints.clear();
    run (2 * samplesPerBar, samplesPerBar / 2, false);
    runMessageLoop (200);
    EXPECT_TRUE (repaints.areas.empty());
}
