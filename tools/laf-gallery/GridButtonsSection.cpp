// Gallery: the grid-mode editor's button looks.

#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Keva.h"

namespace
{
using namespace gallery;

// A row with one cell per state for each of the texts, labelled "<text> <state>".
void addTextStates (Row& row, juce::LookAndFeel& look, const juce::StringArray& texts, const std::vector<State>& states,
                    int w, int h)
{
    // Cells run text first, then state. For example, {"R", "C"} with four states gives R normal, R
    // hover, R down, R disabled, then the same four for C. Each cell is labelled with the quoted
    // text and the state's label.
    for (auto& text : texts)
        for (auto& state : states)
            row.cells.push_back (buttonCell (look, state, w, h, withText (text), "\"" + text + "\" " + state.label));
}

int paintGridButtons (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Grid buttons", y);

    // Each SharedResourcePointer keeps one instance of its look alive while the section paints,
    // shared with any other holder of the same type.
    juce::SharedResourcePointer<OvCLAF_RcButton> rc;
    juce::SharedResourcePointer<OvCLAF_ArrowButton> arrow;
    juce::SharedResourcePointer<OvCLAF_UpDownArrowButton> upDown;
    juce::SharedResourcePointer<OvCLAF_StepCtrlButton> stepCtrl;
    juce::SharedResourcePointer<OvCLAF_StepSnapButton> stepSnap;
    juce::SharedResourcePointer<OvCLAF_TrkSelButton> trkSel;
    juce::SharedResourcePointer<OvCLAF_UpperTrkSelButton> upperTrkSel;
    juce::SharedResourcePointer<OvCLAF_BlkPageButton> blkPage;
    juce::SharedResourcePointer<OvCLAF_GridButton> grid;

    std::vector<Row> rows;

    {
        Row row ("RcButton (randomise \"R\" / clear)");
        addTextStates (row, *rc, { "R", "C" }, { normal, hover, down, disabled }, 20, 20);
        // The setup lambda sets the text and a "reducefactor" entry in the button's properties.
        // The cell is labelled with that value, next to the plain R cells above.
        row.cells.push_back (buttonCell (*rc, normal, 20, 20, [] (juce::TextButton& b)
                                         {
                                             b.setButtonText ("R");
                                             b.getProperties().set ("reducefactor", 0.12);
                                         }, "reducefactor 0.12"));
        rows.push_back (row);
    }

    {
        Row row ("ArrowButton, UpDownArrowButton");
        addTextStates (row, *arrow, { "<", ">" }, { normal, hover, down, disabled }, 14, 20);
        // The up/down buttons get three states, with no down state, in an 18 by 12 size.
        addTextStates (row, *upDown, { "up", "down" }, { normal, hover, disabled }, 18, 12);
        rows.push_back (row);
    }

    {
        Row row ("StepCtrlButton (step tools)");

        for (auto text : { "left", "right", "up", "down", "dice" })
            row.cells.push_back (buttonCell (*stepCtrl, normal, 24, 20, withText (text), text));

        // After the five texts in normal state, the "dice" button is repeated in each of
        // allButtonStates.
        for (auto& state : allButtonStates)
            row.cells.push_back (buttonCell (*stepCtrl, state, 24, 20, withText ("dice"), juce::String ("dice ") + state.label));

        rows.push_back (row);
    }

    {
        Row row ("StepSnapButton (\"ssp\" 0..8)");

        // ssp runs 0 to 8 inclusive, giving nine normal cells. The loop below then adds ssp 3 in
        // hover and in down.
        for (int ssp = 0; ssp <= 8; ++ssp)
            row.cells.push_back (buttonCell (*stepSnap, normal, 18, 18, [ssp] (juce::TextButton& b)
                                             {
                                                 b.getProperties().set ("ssp", ssp);
                                             }, "ssp " + juce::String (ssp)));

        for (auto& state : { hover, down })
            row.cells.push_back (buttonCell (*stepSnap, state, 18, 18, [] (juce::TextButton& b)
                                             {
                                                 b.getProperties().set ("ssp", 3);
                                             }, juce::String ("ssp 3 ") + state.label));
        rows.push_back (row);
    }

    {
        Row row ("TrkSelButton (track tabs)");
        // Assigning buttonCells replaces the row's cells, so it must come before the extra
        // push_back, or those extra cells would be lost.
        row.cells = buttonCells (*trkSel, allButtonStates, 60, 20, withText ("Track 1"));
        row.cells.push_back (buttonCell (*trkSel, toggledDisabled, 60, 20, withText ("Track 1")));
        rows.push_back (row);
    }

    {
        Row row ("UpperTrkSelButton");
        row.cells = buttonCells (*upperTrkSel, allButtonStates, 40, 22, withText ("T1"));
        rows.push_back (row);
    }

    {
        Row row ("BlkPageButton (page dots)");
        row.cells = buttonCells (*blkPage, allButtonStates, 10, 30, withText ({}));
        row.cells.push_back (buttonCell (*blkPage, toggledDisabled, 10, 30, withText ({})));
        row.cells.push_back (buttonCell (*blkPage, normal, 30, 10, withText ({}), "wide"));
        rows.push_back (row);
    }

    {
        Row row ("GridButton (step cells)");
        row.cells = buttonCells (*grid, allButtonStates, 16, 16, withText ({}));
        row.cells.push_back (buttonCell (*grid, toggledDisabled, 16, 16, withText ({})));
        // A State is built inline from a label and four flags for the toggled-and-hovered cell.
        row.cells.push_back (buttonCell (*grid, { "toggled, hover", true, true, true, false }, 16, 16, withText ({})));
        rows.push_back (row);
    }

    // paintRows draws every row and returns the y below them, which is this section's result.
    return paintRows (g, y, rows);
}

// A namespace-scope object, constructed at start-up, that pairs this painter with the number 20.
const GallerySection section (20, paintGridButtons);
} // namespace
