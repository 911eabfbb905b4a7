// Gallery: the mode button looks (sequencer-mode icons, LFO options and
// waveforms, previous/next).

#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Keva.h"
#include "support/PointerOver.h"

namespace
{
using namespace gallery;

// Returns a setup callback that sets the button's text and stores one entry in its property set.
// The lambda copies text, key and value, so it stays valid after the caller's arguments are gone.
// For example, withProperty ({}, "svgname", "menu") gives a button with empty text and svgname set
// to "menu".
std::function<void (juce::TextButton&)> withProperty (const juce::String& text, const juce::Identifier& key,
                                                       const juce::var& value)
{
    return [=] (juce::TextButton& b)
    {
        b.setButtonText (text);
        b.getProperties().set (key, value);
    };
}

/** A hovered button whose look also asks the button itself whether the
    pointer is over it (the waveform and previous/next text). */
Cell pointerCell (juce::LookAndFeel& look, int w, int h, const juce::String& text, const juce::String& label)
{
    Cell cell;
    cell.label = label;
    cell.w = w;
    cell.h = h;
    // The look is captured by reference, so it must outlive the cell; the size and text are
    // copied. Each paint builds a fresh button, sizes it to w x h and styles it. While the
    // pointer-over scope lasts, it draws the background and the text with highlighted = true and
    // down = false.
    cell.paint = [&look, w, h, text] (juce::Graphics& g)
    {
        juce::TextButton b (text);
        b.setSize (w, h);
        styleButton (b);
        // The scope has to cover both draw calls, because the text drawing of these looks also
        // asks the button whether the pointer is over it.
        ovtest::ScopedPointerOver pointer (b);
        look.drawButtonBackground (g, b, b.findColour (juce::TextButton::buttonColourId), true, false);
        look.drawButtonText (g, b, true, false);
    };
    return cell;
}

// Builds one cell per entry of allButtonStates, then appends a toggledDisabled cell, all the same
// size and with the same setup. The default setup leaves the button text empty.
Row statesRow (const juce::String& name, juce::LookAndFeel& look, int w, int h,
               std::function<void (juce::TextButton&)> setup = withText ({}))
{
    Row row (name);
    row.cells = buttonCells (look, allButtonStates, w, h, setup);
    row.cells.push_back (buttonCell (look, toggledDisabled, w, h, setup));
    return row;
}

int paintModeButtons (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Mode buttons", y);

    // Each SharedResourcePointer keeps one shared instance of its look alive while any pointer to
    // it exists. These locals hold the looks until paintRows returns, which matters because
    // pointerCell captures the look by reference.
    juce::SharedResourcePointer<OvCLAF_TrkFocusButton> focus;
    juce::SharedResourcePointer<OvCLAF_EditModeButton> edit;
    juce::SharedResourcePointer<OvCLAF_ChordModeButton> chord;
    juce::SharedResourcePointer<OvCLAF_SyncSvgButton> sync;
    juce::SharedResourcePointer<OvCLAF_StepModeButton> stepMode;
    juce::SharedResourcePointer<OvCLAF_StepModeStepEditButton> stepEdit;
    juce::SharedResourcePointer<OvCLAF_SvgButton> svg;
    juce::SharedResourcePointer<OvCLAF_EuclidTrkOrderButton> order;
    juce::SharedResourcePointer<OvCLAF_LfoButton> lfo;
    juce::SharedResourcePointer<OvCLAF_WaveformButton> wave;
    juce::SharedResourcePointer<OvCLAF_ReButton> re;

    std::vector<Row> rows;

    rows.push_back (statesRow ("TrkFocusButton (eye)", *focus, 22, 18));
    rows.push_back (statesRow ("EditModeButton (down counts)", *edit, 22, 18));
    rows.push_back (statesRow ("ChordModeButton", *chord, 22, 18));
    rows.push_back (statesRow ("SyncSvgButton", *sync, 22, 18));
    rows.push_back (statesRow ("StepModeButton (\"S\")", *stepMode, 18, 18));
    // This is the only states row with text and a square 44 x 44 size; the others use an empty
    // text.
    rows.push_back (statesRow ("StepModeStepEditButton", *stepEdit, 44, 44, withText ("Edit")));

    {
        Row row ("EditModeButton by \"reducefactor\"");

        // Each factor is stored as a double "reducefactor" property and is also used as the label.
        // For example, 0.12 is labelled "0.12".
        for (auto factor : { 0.03, 0.12, 0.3 })
            row.cells.push_back (buttonCell (*edit, normal, 26, 22, withProperty ({}, "reducefactor", factor),
                                             juce::String (factor)));

        rows.push_back (row);
    }

    {
        Row row ("SvgButton (by \"svgname\")");
        const char* names[] = { "power", "minimize", "menu" };

        // Three names times two states give six cells, labelled like "power toggled".
        for (auto name : names)
            for (auto& state : { normal, toggled })
                row.cells.push_back (buttonCell (*svg, state, 22, 22, withProperty ({}, "svgname", name),
                                                 juce::String (name) + " " + state.label));

        row.cells.push_back (buttonCell (*svg, hover, 22, 22, withProperty ({}, "svgname", "menu"), "menu hover"));
        row.cells.push_back (buttonCell (*svg, disabled, 22, 22, withProperty ({}, "svgname", "power"), "power disabled"));
        // This setup sets the properties "svgname" and "scale" but no text, so it shows the scale
        // property on its own.
        row.cells.push_back (buttonCell (*svg, normal, 22, 22,
                                         [] (juce::TextButton& b)
                                         {
                                             b.getProperties().set ("svgname", "power");
                                             b.getProperties().set ("scale", 0.6);
                                         }, "scale 0.6"));
        // This button has no "svgname" property at all, so the cell shows what the look draws
        // without a name.
        row.cells.push_back (buttonCell (*svg, hover, 22, 22, withText ({}), "no name, hover"));
        rows.push_back (row);
    }

    rows.push_back (statesRow ("EuclidTrkOrderButton", *order, 44, 20));

    {
        Row row ("LfoButton (by text)");
        // Factory for setup callbacks: each sets the text and an "outlinecolor" property given as
        // an ARGB hex string.
        auto outlined = [] (const juce::String& text)
        {
            return [text] (juce::TextButton& b)
            {
                b.setButtonText (text);
                b.getProperties().set ("outlinecolor", "ff707070");
            };
        };

        // Six texts times normal and toggled give twelve cells before the single-state cells
        // below.
        for (auto text : { "Bi", "Sync", "Phi", "Exp", "Sat", "SC" })
            for (auto& state : { normal, toggled })
                row.cells.push_back (buttonCell (*lfo, state, 26, 18, outlined (text), juce::String (text) + " " + state.label));

        row.cells.push_back (buttonCell (*lfo, hover, 26, 18, outlined ("Sync"), "hover"));
        row.cells.push_back (buttonCell (*lfo, hover, 26, 18, outlined ("----"), "\"----\" hover"));
        row.cells.push_back (buttonCell (*lfo, disabled, 26, 18, outlined ("Sync"), "disabled"));
        row.cells.push_back (buttonCell (*lfo, toggledDisabled, 26, 18, outlined ("Sync"), "toggled, disabled"));
        rows.push_back (row);
    }

    {
        Row row ("WaveformButton (by text)");

        // One normal cell for each name that the waveform look reports, so this row grows or
        // shrinks with that list.
        for (auto& name : wave->getWaveformNames())
            row.cells.push_back (buttonCell (*wave, normal, 30, 18, withText (name), name));

        // "Tri" is repeated in four more states so the states can be compared on one waveform.
        for (auto& state : { hover, toggled, disabled, toggledDisabled })
            row.cells.push_back (buttonCell (*wave, state, 30, 18, withText ("Tri"), juce::String ("Tri ") + state.label));

        row.cells.push_back (pointerCell (*wave, 30, 18, "Tri", "Tri, pointer over"));
        // The text here is "Noise" while the label reads "unknown: Sin"; the drawing itself is
        // decided entirely by the look.
        row.cells.push_back (buttonCell (*wave, normal, 30, 18, withText ("Noise"), "unknown: Sin"));
        rows.push_back (row);
    }

    {
        Row row ("ReButton (\">\", \"<\" or text)");

        // The arrow texts use a 24-wide button. The word "Prev" below uses 40 so the text fits.
        for (auto text : { ">", "<" })
            row.cells.push_back (buttonCell (*re, normal, 24, 20, withText (text), text));

        for (auto& state : allButtonStates)
            row.cells.push_back (buttonCell (*re, state, 40, 20, withText ("Prev"), juce::String ("text ") + state.label));

        row.cells.push_back (pointerCell (*re, 40, 20, "Prev", "pointer over"));
        rows.push_back (row);
    }

    // Returns whatever paintRows returns, having started from the y that sectionTitle gave back
    // below the title.
    return paintRows (g, y, rows);
}

// Registered during static initialisation with 60. The anonymous namespace gives it internal
// linkage, so every section file can name its object "section" without a clash.
const GallerySection section (60, paintModeButtons);
} // namespace
