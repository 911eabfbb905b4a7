// The chainer editor end to end with the real processor: a chain drawn in the
// editor is what the engines play, note by note at its sample position; the
// lit chain-step LED follows playback from the processor's published play
// positions; and only what changes repaints.
#include "model/OvKeva_TreeKeys.h"
#include "support/ChainerRig.h"
#include "support/EngineRig.h"
#include "support/RepaintRecorder.h"
#include "support/ScriptedPlayHead.h"

#include <gtest/gtest.h>

using namespace ovtest;
using ovkeva::test::Score;
namespace tk = ovkeva::treekeys;

namespace
{
    // 1000 samples a second at 120 bpm: a beat is 500 samples. At the
    // default speed a chain step lasts a beat and takes effect 5 samples
    // into it (the engines' report delay); each of track 1's blocks plays
    // its first step then, pitched up by the block's number, so a note
    // names the block that played it.
    struct ChainerPlayback : public ::testing::Test, public ChainerRig
    {
        static constexpr double sampleRate = 1000.0;
        static constexpr int blockSize = 50;
        static constexpr int beat = 500;

        ChainerPlayback()
        {
            auto track1 = gridNode (processor(), 1, 1);

            for (int b = 1; b <= 8; ++b)
            {
                track1.setProperty (tk::stepKey (1, b, "oo", 1), 1, nullptr);
                track1.setProperty (tk::stepKey (1, b, "pc", 1), (double) b, nullptr);
            }

            processor().setPlayHead (&playHead);
            processor().prepareToPlay (sampleRate, blockSize);

            // Let the panel settle on the unit of chainer 1.
            runMessageLoop (400);
        }

        ~ChainerPlayback() override { processor().setPlayHead (nullptr); }

        // Presses the cell of the block row (0..7, 8 = "X") in chain step `step`.
        void drawChainStep (int step, int row)
        {
            auto& g = grid (0);
            g.mouseDown (mouseEvent (g, g.getCells().getRectangle (step * 9 + row).getCentre(), leftButton));
        }

        // Host blocks for `numSamples` samples, the message loop running
        // between them as in a host; note-ons at absolute sample positions.
        Score run (int numSamples, bool playing, const std::function<void()>& afterBlock = {})
        {
            Score score;

            for (int n = 0; n < numSamples; n += blockSize)
            {
                if (playing)
                    playHead.play ((double) now / (double) beat, 120.0);
                else
                    playHead.stop();

                auto midi = roomyMidiBuffer();
                processBlock (processor(), midi, blockSize);

                for (const auto m : midi)
                    if (m.getMessage().isNoteOn())
                        score.push_back ({ now + m.samplePosition, true, m.getMessage().getChannel(),
                                           m.getMessage().getNoteNumber(), (int) m.getMessage().getVelocity() });

                now += blockSize;

                if (afterBlock)
                    afterBlock();
            }

            return score;
        }

        OvKEVA_GridMode_ChainerStepLed& leds() { return gridPanel (0).getLedRow(); }

        // The chain step of chainer 1 that the engines reported last.
        int publishedChainStep() { return processor().getMainEngine().getPlayState().getPlayingChainStep (0); }

        ovkeva::test::ScriptedPlayHead playHead;
        juce::int64 now = 0;
    };
}

TEST_F (ChainerPlayback, TheEnginesPlayTheChainDrawnInTheEditor)
{
    // Blocks 3, 1, none ("X"), 8.
    drawChainStep (0, 2);
    drawChainStep (1, 0);
    drawChainStep (2, 8);
    drawChainStep (3, 7);

    const auto score = run (4 * beat, true);
    EXPECT_EQ (ovkeva::test::lines (score),
               (std::vector<juce::String> { "5: on 1 39 100", "505: on 1 37 100", "1505: on 1 44 100" }));

    // Redrawn while playing: the next cycle plays the new chain.
    drawChainStep (0, 4);
    drawChainStep (2, 1);
    EXPECT_EQ (ovkeva::test::lines (run (4 * beat, true)),
               (std::vector<juce::String> { "2005: on 1 41 100", "2505: on 1 37 100", "3005: on 1 38 100", "3505: on 1 44 100" }));
}

TEST_F (ChainerPlayback, TheLitLedFollowsTheChainStepThatPlays)
{
    setFromHost (processor(), "chner1_size", 6.0f);   // eight steps

    for (int step = 0; step < 8; ++step)
    {
        SCOPED_TRACE (step);
        run (beat, true);
        ASSERT_TRUE (waitFor ([&] { return leds().getLitStep() == step; }));
        EXPECT_EQ (leds().getLed (step).findColour (juce::Label::backgroundColourId), grid (0).getAccentColour());
    }

    run (beat, true);
    ASSERT_TRUE (waitFor ([&] { return leds().getLitStep() == 0; }));
    EXPECT_EQ (leds().getLed (7).findColour (juce::Label::backgroundColourId), juce::Colour (0xff181818));
}

TEST_F (ChainerPlayback, RepaintsNothingWhileStoppedAndOnlyTheChangingLedsWhilePlaying)
{
    RepaintRecorder repaints (editor);
    auto pumpMessages = [] { runMessageLoop (5); };

    // Stopped: the host keeps calling, the processor keeps publishing.
    run (20 * blockSize, false, pumpMessages);
    runMessageLoop (100);
    EXPECT_TRUE (repaints.areas.empty()) << repaints.areas.size() << " repaints, first " << repaints.areas.front().toString();

    // Playing through the four-step chain twice: only LEDs repaint, each
    // repaint inside one LED.
    std::vector<juce::Rectangle<int>> ledAreas;
    for (int step = 0; step < 4; ++step)
        ledAreas.push_back (editor.getLocalArea (&leds().getLed (step), leds().getLed (step).getLocalBounds()));

    run (8 * beat, true, pumpMessages);
    ASSERT_TRUE (waitFor ([&] { return leds().getLitStep() == publishedChainStep(); }));
    EXPECT_FALSE (repaints.areas.empty());
    EXPECT_TRUE (repaints.allWithin (ledAreas));

    // Each chain step repaints the LED it leaves and the one it lights: two
    // per step at most (the first lights one).
    EXPECT_LE (repaints.areas.size(), 2u * 8u);

    // Stopped again: the last LED stays lit and nothing repaints.
    repaints.clear();
    run (20 * blockSize, false, pumpMessages);
    runMessageLoop (100);
    EXPECT_TRUE (repaints.areas.empty());
    EXPECT_EQ (leds().getLitStep(), publishedChainStep());
}
