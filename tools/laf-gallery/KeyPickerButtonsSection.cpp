// Gallery: the key-picker windows' button looks.

#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Keva.h"

namespace
{
using namespace gallery;

int paintKeyPickerButtons (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Key-picker buttons", y);

    juce::SharedResourcePointer<OvCLAF_CloseButton> close;
    juce::SharedResourcePointer<OvCLAF_PowerButton> power;
    juce::SharedResourcePointer<OvCLAF_ScaleKeyButton> key;

    std::vector<Row> rows;

    {
        Row row ("CloseButton (icon buttons)");

        // Five texts in normal state, each labelled with its own text.
        for (auto text : { "Close", "Sort", "Eraser", "Key", "other" })
            row.cells.push_back (buttonCell (*close, normal, 22, 22, withText (text), text));

        // The "Close" button is then shown in hover, down and disabled states.
        for (auto& state : { hover, down, disabled })
            row.cells.push_back (buttonCell (*close, state, 22, 22, withText ("Close"), juce::String ("Close ") + state.label));

        // The setup lambda makes a click-toggling "Key" button, which is shown in hover and
        // toggled states.
        auto toggling = [] (juce::TextButton& b)
        {
            b.setButtonText ("Key");
            b.setClickingTogglesState (true);
        };

        for (auto& state : { hover, toggled })
            row.cells.push_back (buttonCell (*close, state, 22, 22, toggling, juce::String ("Key, toggling, ") + state.label));

        rows.push_back (row);
    }

    {
        Row row ("PowerButton");
        row.cells = buttonCells (*power, { normal, hover, toggled }, 20, 20, withText ({}));
        rows.push_back (row);
    }

    {
        Row row ("ScaleKeyButton (\"dispnote\")");
        // note returns a setup lambda that captures the name by value. An empty name leaves
        // "dispnote" unset, which gives the "no dispnote" cell.
        auto note = [] (const juce::String& name)
        {
            return [name] (juce::TextButton& b)
            {
                if (name.isNotEmpty())
                    b.getProperties().set ("dispnote", name);
            };
        };

        // The cells are assigned before the two push_backs, so those push_backs append to them
        // rather than being overwritten.
        row.cells = buttonCells (*key, allButtonStates, 16, 48, note ("C#"));
        row.cells.push_back (buttonCell (*key, normal, 16, 48, note ({}), "no dispnote"));
        row.cells.push_back (buttonCell (*key, toggled, 16, 48, note ("D"), "D toggled"));
        rows.push_back (row);
    }

    return paintRows (g, y, rows);
}

const GallerySection section (30, paintKeyPickerButtons);
} // namespace
