// Gallery: the panels' button looks.

#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Keva.h"

namespace
{
using namespace gallery;

int paintPanelButtons (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Panel buttons", y);

    juce::SharedResourcePointer<OvCLAF_DirButton> dir;
    juce::SharedResourcePointer<OvCLAF_PresetButton> preset;
    juce::SharedResourcePointer<OvCLAF_MidiLearnButton> learn;
    juce::SharedResourcePointer<OvCLAF_MuteButton> mute;
    juce::SharedResourcePointer<OvCLAF_MainModeButton> mainMode;
    juce::SharedResourcePointer<OvCLAF_FlatButton> flat;

    // Same pattern as in the mode buttons: the callback copies the text and sets an "outlinecolor"
    // hex-string property along with it.
    auto outlined = [] (const juce::String& text)
    {
        return [text] (juce::TextButton& b)
        {
            b.setButtonText (text);
            b.getProperties().set ("outlinecolor", "ff707070");
        };
    };

    std::vector<Row> rows;

    {
        Row row ("DirButton (text)");
        // The state cells come first, and a toggled-and-disabled cell is appended after them.
        row.cells = buttonCells (*dir, allButtonStates, 44, 18, withText ("Fwd"));
        row.cells.push_back (buttonCell (*dir, toggledDisabled, 44, 18, withText ("Fwd")));
        rows.push_back (row);
    }

    {
        Row row ("DirButton (icons, connected row)");
        const char* texts[] = { "<", ">", "power" };

        // Sets the connected edges per position: i = 0 gives ConnectedOnRight only, i = 1 gives
        // both, and i = 2 gives ConnectedOnLeft only. The three buttons therefore read as one
        // joined strip, with the middle one toggled.
        for (int i = 0; i < 3; ++i)
        {
            int edges = (i > 0 ? juce::Button::ConnectedOnLeft : 0) | (i < 2 ? juce::Button::ConnectedOnRight : 0);
            // The text is copied into a juce::String so the capturing lambda owns it after the
            // loop moves on.
            juce::String text (texts[i]);
            row.cells.push_back (buttonCell (*dir, i == 1 ? toggled : normal, 24, 18,
                                             [text, edges] (juce::TextButton& b)
                                             {
                                                 b.setButtonText (text);
                                                 b.setConnectedEdges (edges);
                                             }, text + (i == 1 ? " toggled" : "")));
        }

        // These two cells set "svgflag" to 1 at width 24. The cell after the loop, labelled
        // "svgflag 0", sets no such property at all and is 44 wide.
        for (auto text : { "Menu", "Edit" })
            row.cells.push_back (buttonCell (*dir, normal, 24, 18,
                                             [text] (juce::TextButton& b)
                                             {
                                                 b.setButtonText (text);
                                                 b.getProperties().set ("svgflag", 1);
                                             }, juce::String (text) + " svgflag 1"));

        row.cells.push_back (buttonCell (*dir, normal, 44, 18, withText ("Menu"), "Menu svgflag 0"));
        row.cells.push_back (buttonCell (*dir, hover, 44, 18, outlined ("Out"), "outline, hover"));
        rows.push_back (row);
    }

    {
        Row row ("PresetButton (menu bar)");
        row.cells = buttonCells (*preset, allButtonStates, 60, 22, withText ("Save"));
        row.cells.push_back (buttonCell (*preset, toggledDisabled, 60, 22, withText ("Save")));

        // Six single-state cells at 28 wide follow the 60-wide state cells in the same row.
        for (auto text : { "<", ">", "Undo", "Redo", "Menu", "Bottom" })
            row.cells.push_back (buttonCell (*preset, normal, 28, 22, withText (text), text));

        row.cells.push_back (buttonCell (*preset, toggled, 28, 22, withText ("Undo"), "Undo toggled"));
        rows.push_back (row);
    }

    {
        Row row ("MidiLearnButton");
        // Unlike the other rows here, this one has no toggledDisabled cell, and its text carries
        // an outline property.
        row.cells = buttonCells (*learn, allButtonStates, 80, 22, outlined ("Learn"));
        rows.push_back (row);
    }

    {
        Row row ("MuteButton (by name)");

        // These setups set the component name, not the button text. After buttonCells returns,
        // each label gets the name as a prefix, e.g. "mute " followed by the state's label.
        for (auto name : { "mute", "thru" })
        {
            auto named = [name] (juce::TextButton& b) { b.setName (name); };

            for (auto& cell : buttonCells (*mute, { normal, hover, toggled }, 26, 26, named))
            {
                cell.label = juce::String (name) + " " + cell.label;
                row.cells.push_back (cell);
            }
        }

        // "solo" is a name outside the two above; it is shown in a normal state only.
        row.cells.push_back (buttonCell (*mute, normal, 26, 26, [] (juce::TextButton& b) { b.setName ("solo"); }, "other name"));
        rows.push_back (row);
    }

    {
        Row row ("MainModeButton (grid | Euclid)");
        // Empty text: whatever this cell shows comes from the look alone.
        row.cells = buttonCells (*mainMode, allButtonStates, 70, 24, withText ({}));
        row.cells.push_back (buttonCell (*mainMode, toggledDisabled, 70, 24, withText ({})));
        rows.push_back (row);
    }

    {
        Row row ("FlatButton (OK / Cancel)");
        row.cells = buttonCells (*flat, allButtonStates, 56, 22, withText ("OK"));
        rows.push_back (row);
    }

    return paintRows (g, y, rows);
}

// Registered during static initialisation with 10; the name "section" is local to this file's
// anonymous namespace.
const GallerySection section (10, paintPanelButtons);
} // namespace
