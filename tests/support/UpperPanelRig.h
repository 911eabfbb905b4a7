#pragma once

// The upper panel of the grid-mode page on a real processor, inside a
// stand-in editor, bound to the processor's parameter state and main tree as
// the page binds it; helpers to read and write step values in the tree.

#include "gui/gridmode/OvKEVA_GridMode_UpperPanel.h"
#include "support/WidgetRig.h"

#include <memory>

namespace ovtest
{
    struct UpperPanelRig
    {
        /** The panel's place in the default editor. */
        static inline const juce::Rectangle<int> panelBounds { 2, 36, 1256, 239 };

        /** Step-value kinds in the order of the pages. */
        static inline const char* kindCodes[] = { "v", "g", "pc", "p", "st", "r" };

        UpperPanelRig() { build(); }

        void build()
        {
            panel.reset();
            panel = std::make_unique<OvKEVA_GridMode_UpperPanel> (processor().getGridData(), processor().getChainerData());
            editor.place (*panel, panelBounds);
            panel->setAttachment (processor().getParamState(), processor().getMainTree());
        }

        OvkevaAudioProcessor& processor()                                   { return editor.processor; }
        OvKEVA_GridMode_Upper_StepSliderPanel& sliders (int track)          { return panel->stepSliderPanels[(size_t) track]; }
        OvKEVA_GridMode_Upper_StepSliderUnit& unit (int track, int block)   { return sliders (track).units[(size_t) block]; }
        Mslider& row (int track, int block, int page)                       { return unit (track, block).stepSliders[(size_t) page]; }
        setallBox& setAllBox (int page)                                     { return panel->setAllBoxes[(size_t) page]; }

        /** Step value of page `page`, step `step` of a block of a track, in
            snapshot `snapshot` (all 0-based), as the tree holds it. */
        juce::var stored (int track, int block, int page, int step, int snapshot = 0)
        {
            return gridNode (processor(), track + 1, snapshot + 1)[key (track, block, page, step)];
        }

        void store (int track, int block, int page, int step, double value, int snapshot = 0)
        {
            gridNode (processor(), track + 1, snapshot + 1).setProperty (key (track, block, page, step), value, nullptr);
        }

        static juce::Identifier key (int track, int block, int page, int step)
        {
            return "tk" + juce::String (track + 1) + "_bk" + juce::String (block + 1) + "_"
                   + kindCodes[page] + juce::String (step + 1);
        }

        /** Every step of page `page` of every block of the track, as the tree holds them. */
        std::vector<double> storedPage (int track, int page, int snapshot = 0)
        {
            std::vector<double> values;

            for (int b = 0; b < 8; ++b)
                for (int s = 0; s < 8; ++s)
                    values.push_back ((double) stored (track, b, page, s, snapshot));

            return values;
        }

        /** The root property of the main tree. */
        juce::var root (const char* key)        { return processor().getMainTree()[key]; }

        /** Waits until the rows' 30 ms whole-row writes have run. */
        static void waitForRowWrites()          { runMessageLoop (120); }

        FakeEditor editor;
        ScopedRightButton rightButtonState;
        std::unique_ptr<OvKEVA_GridMode_UpperPanel> panel;
    };
}
