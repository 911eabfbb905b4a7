// Loaded states with missing keys and values outside their ranges, loaded
// into the open editor over a song it already shows: what the page shows
// (a step's bar or cell, a chain step's block) is what the engine plays. The
// notes rendered from the loaded state equal those of the same song holding
// the shown value itself, and the page shows the value the model reads.
#include "support/EditorRig.h"
#include "support/HostTransport.h"
#include "support/StateChecks.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    constexpr const char* stepNode = "maintree/tk1te/sp1te";
    constexpr const char* chainNode = "maintree/cte/tk1te/sp1te";

    // What the page shows of a key of track 1 (block 1) or chainer 1.
    enum class Shown { stepBar, stepCell, chainBlock };

    struct Case
    {
        const char* what;
        const char* path;
        const char* key;
        std::optional<juce::String> loaded;   // none: the key is missing
        Shown shown;
        int page;                             // the bar row (velocity 0 .. roll 5), a step or a chain step
        int step;
        double expected;                      // what the page shows
    };

    // Steps 1 and 2 of block 1 and step 1 of block 2 of track 1 are on.
    juce::String song()
    {
        OvkevaAudioProcessor source;
        auto node = gridNode (source, 1, 1);

        for (auto* key : { "tk1_bk1_oo1", "tk1_bk1_oo2", "tk1_bk2_oo1" })
            node.setProperty (key, 1, nullptr);

        return stateText (source);
    }

    double shownValue (EditorRig& rig, const Case& c)
    {
        auto& page = rig.mainPanel().getGridModePanel();

        switch (c.shown)
        {
            case Shown::stepBar:
                return page.getUpperPanel().stepSliderPanels[0].units[0].stepSliders[(size_t) c.page].getStepSlider (c.step).getValue();

            case Shown::stepCell:
                return page.getTrackPanel (0).gridSection.blockPanels[0].stepGrid.getCell (c.step).getToggleState() ? 1.0 : 0.0;

            case Shown::chainBlock:
                break;
        }

        return page.getUpperPanel().chainerPanel.units[0].gridPanel->getGrid().getBlockRow (c.step);
    }
}

TEST (PageShowsWhatPlays, LoadedStatesWithMissingKeysAndValuesOutOfRange)
{
    const Case cases[] = {
        { "a chain step missing",     chainNode, "c1_sbk2",     {},      Shown::chainBlock, 0, 1, 1 },
        { "a chain step beyond 8",    chainNode, "c1_sbk2",     "12",    Shown::chainBlock, 0, 1, 8 },
        { "a chain step below 0",     chainNode, "c1_sbk1",     "-1",    Shown::chainBlock, 0, 0, 8 },
        { "a step's on/off missing",  stepNode,  "tk1_bk1_oo2", {},      Shown::stepCell,   0, 1, 0 },
        { "a step's on/off as text",  stepNode,  "tk1_bk1_oo1", "-2147483649", Shown::stepCell, 0, 0, 0 },
        { "velocity above 127",       stepNode,  "tk1_bk1_v1",  "200",   Shown::stepBar,    0, 0, 127 },
        { "velocity missing",         stepNode,  "tk1_bk1_v1",  {},      Shown::stepBar,    0, 0, 100 },
        { "velocity not a number",    stepNode,  "tk1_bk1_v1",  "nan",   Shown::stepBar,    0, 0, 100 },
        { "velocity as a decimal",    stepNode,  "tk1_bk1_v1",  "90.6",  Shown::stepBar,    0, 0, 90 },
        { "gate above 100",           stepNode,  "tk1_bk1_g1",  "300",   Shown::stepBar,    1, 0, 100 },
        { "pitch above 24",           stepNode,  "tk1_bk1_pc1", "30",    Shown::stepBar,    2, 0, 24 },
        { "pitch below -24",          stepNode,  "tk1_bk1_pc1", "-30",   Shown::stepBar,    2, 0, -24 },
        { "pitch between semitones",  stepNode,  "tk1_bk1_pc1", "-3.5",  Shown::stepBar,    2, 0, -3 },
        { "probability below 0",      stepNode,  "tk1_bk1_p1",  "-5",    Shown::stepBar,    3, 0, 0 },
        { "shift below -100",         stepNode,  "tk1_bk1_st2", "-500",  Shown::stepBar,    4, 1, -100 },
        { "roll above 8",             stepNode,  "tk1_bk1_r1",  "12",    Shown::stepBar,    5, 0, 8 },
        { "roll as a decimal",        stepNode,  "tk1_bk1_r1",  "2.7",   Shown::stepBar,    5, 0, 2 },
    };

    const auto base = song();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);

        // The page shows the song, then the state is loaded into it.
        EditorRig rig;
        setState (rig.processor, stateWith (base, {}, "trksel", "0"));
        rig.openEditor();
        runMessageLoopGuarded (200, "opening the editor");
        setState (rig.processor, stateWith (base, c.path, c.key, c.loaded));
        runMessageLoopGuarded (300, "loading " + juce::String (c.what));

        const auto shown = shownValue (rig, c);
        EXPECT_DOUBLE_EQ (shown, c.expected);

        // The same song holding the shown value plays the same notes.
        OvkevaAudioProcessor showing;
        setState (showing, stateWith (base, c.path, c.key, juce::String (shown)));
        const auto played = playBars (rig.processor, 2);
        EXPECT_EQ (played, playBars (showing, 2)) << played.joinIntoString ("\n");
        EXPECT_FALSE (played.isEmpty());
    }
}
