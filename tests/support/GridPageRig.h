#pragma once

// The grid-mode page on a real processor, inside a stand-in editor, laid out
// at the size the editor gives it (1258 x 435), for headless tests of the
// track rows and the hub.

#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "support/WidgetRig.h"

#include <memory>

namespace ovtest
{
    class GridPageRig
    {
    public:
        GridPageRig()
        {
            auto& p = editor.processor;
            page = std::make_unique<OvKEVA_GridMode_MainPanel> (p.getParamState(), p.getUndoManager(), p.getMainTree(),
                                                                 p.getGlobalData(), p.getGridData(), p.getChainerData());
            editor.place (*page, { 1, 34, 1258, 435 });
        }

        ~GridPageRig()  { page.reset(); }

        /** Runs the message loop until the page has focused its first track
            and the rows have applied their page and power states. */
        void settle()
        {
            waitFor ([this] { return page->getFocusedTrack() >= 0; });
            runMessageLoop (2 * TrkSelPanel::powerDelayMs);
        }

        OvkevaAudioProcessor& processor()                         { return editor.processor; }
        OvKEVA_GridMode_TrackPanel& track (int t)                 { return page->getTrackPanel (t); }
        OvKEVA_GridMode_BlockPanel& block (int t, int b)          { return track (t).gridSection.blockPanels[(size_t) b]; }
        OvKEVA_GridMode_Block_GridPanel& grid (int t, int b)      { return block (t, b).stepGrid; }

        /** The stored on/off value of step j of block b of track t in snapshot s
            (all 0-based), or -1 when the key is missing. */
        int stepValue (int t, int s, int b, int j)
        {
            return (int) gridNode (processor(), t + 1, s + 1).getProperty ("tk" + juce::String (t + 1) + "_bk" + juce::String (b + 1)
                                                          + "_oo" + juce::String (j + 1), -1);
        }

        float param (const juce::String& id)                      { return plainValue (processor(), id); }
        void setParam (const juce::String& id, float plain)       { setPlainValue (processor(), id, plain); }

        FakeEditor editor;
        std::unique_ptr<OvKEVA_GridMode_MainPanel> page;
    };

    /** A left click on a step cell, pressed and released at its centre on
        the grid, which takes the mouse for its cells. */
    inline void clickCell (OvKEVA_GridMode_Block_GridPanel& grid, int cell)
    {
        const auto centre = grid.getCell (cell).getBounds().getCentre().toFloat();
        grid.mouseDown (mouseEvent (grid, centre, leftButton));
        grid.mouseUp (mouseEvent (grid, centre, leftButton));
    }
}
