// Gallery: the MIDI-learn popup menu and the combo-box looks.

#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Keva.h"

namespace
{
using namespace gallery;

// A right-click menu as the look draws it: the window, then its rows.
Cell popupMenuCell (OvCLAF_MidiLearnPopMenu& look)
{
    // The height is 4 + 7 * 22 + 10 = 168. That is seven 22 px rows plus one 10 px separator,
    // starting 2 px down and ending 2 px above the bottom.
    Cell cell;
    cell.label = "rows: plain, highlighted, inactive highlighted, separator, ticked, sub-menu, shortcut, own colour";
    cell.w = 190;
    cell.h = 4 + 7 * 22 + 10;
    // w and h are copied from the cell when the lambda is made, and look is captured by reference.
    cell.paint = [&look, w = cell.w, h = cell.h] (juce::Graphics& g)
    {
        look.drawPopupMenuBackground (g, w, h);

        // The fields follow drawPopupMenuItem's order: separator, active, highlighted, ticked and
        // sub-menu. The third item is highlighted but inactive.
        struct Item { bool separator, active, highlighted, ticked, sub; const char* text; const char* shortcut; bool red; };
        const Item items[] = {
            { false, true, false, false, false, "Midi Learn", "", false },
            { false, true, true, false, false, "Midi UnLearn", "", false },
            { false, false, true, false, false, "CC 21 / Ch 1", "", false },
            { true, true, false, false, false, "", "", false },
            { false, true, false, true, false, "Ticked", "", false },
            { false, true, false, false, true, "More", "", false },
            { false, true, false, false, false, "Undo", "Ctrl+Z", false },
            { false, true, false, false, false, "Own colour", "", true },
        };

        // red is declared outside the loop so its address, passed for the last item only, stays
        // valid through each call.
        const juce::Colour red (0xffff6060);
        int y = 2;

        for (auto& item : items)
        {
            const int rowHeight = item.separator ? 10 : 22;
            // Each row is inset 2 px on both sides (w - 4). No icon is passed, and the text colour
            // pointer is null except for the last item.
            look.drawPopupMenuItem (g, { 2, y, w - 4, rowHeight }, item.separator, item.active, item.highlighted,
                                    item.ticked, item.sub, item.text, item.shortcut, nullptr, item.red ? &red : nullptr);
            // The separator advances y by only 10 px, so the rows after it sit 12 px higher than
            // at a steady 22 px pitch.
            y += rowHeight;
        }
    };
    return cell;
}

struct BoxSpec
{
    juce::String text;
    bool enabled = true;
    juce::NamedValueSet properties;
};

Cell comboCell (juce::LookAndFeel& look, const juce::String& label, int w, int h, BoxSpec spec)
{
    // This follows labelCell: spec is copied into the factory, and its properties are applied
    // after "bgcolor", so they override it.
    return componentCell (label, w, h, [&look, spec]
    {
        auto box = std::make_unique<juce::ComboBox>();
        box->setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff2a3236));
        box->setColour (juce::ComboBox::textColourId, juce::Colour (0xffe0e4e6));
        box->setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff5a6a74));
        box->setColour (juce::ComboBox::arrowColourId, juce::Colour (0xffc8d0d4));
        box->getProperties().set ("bgcolor", juce::Colour (0xff161a1d).toString());

        for (auto& p : spec.properties)
            box->getProperties().set (p.name, p.value);

        // An empty text adds no item, so the box is left with nothing selected.
        if (spec.text.isNotEmpty())
        {
            box->addItem (spec.text, 1);
            // dontSendNotification selects the item without notifying any listeners.
            box->setSelectedId (1, juce::dontSendNotification);
        }

        box->setEnabled (spec.enabled);
        box->setLookAndFeel (&look);
        return std::unique_ptr<juce::Component> (std::move (box));
    });
}

BoxSpec boxText (const juce::String& text, bool enabled = true)
{
    BoxSpec spec;
    spec.text = text;
    spec.enabled = enabled;
    return spec;
}

// withProperty takes the spec by value and returns the changed copy, so calls can be nested. The
// "corner 4, arrowsize 0.2" cell adds corner first, then arrowsize.
BoxSpec withProperty (BoxSpec spec, const juce::Identifier& key, const juce::var& value)
{
    spec.properties.set (key, value);
    return spec;
}

int paintMenus (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Menus and combo boxes", y);

    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> popup;
    juce::SharedResourcePointer<OvCLAF_FlatMenu> flat;
    juce::SharedResourcePointer<OvCLAF_CornerFlatMenu> corner;
    juce::SharedResourcePointer<OvCLAF_SeqStepMenu> seqStep;
    juce::SharedResourcePointer<OvCLAF_NoArrowMenu> noArrow;
    juce::SharedResourcePointer<OvCLAF_CustomScaleMenu> customScale;
    juce::SharedResourcePointer<OvCLAF_ChordNoteMenu> chordNote;

    std::vector<Row> rows;

    {
        Row row ("MidiLearnPopMenu", 1.5f);
        row.cells.push_back (popupMenuCell (*popup));
        rows.push_back (row);
    }

    {
        Row row ("FlatMenu");
        row.cells.push_back (comboCell (*flat, "normal", 60, 18, boxText ("C3")));
        row.cells.push_back (comboCell (*flat, "disabled", 60, 18, boxText ("C3", false)));
        row.cells.push_back (comboCell (*flat, "corner 4, arrowsize 0.2", 60, 18,
                                        withProperty (withProperty (boxText ("Ch 10"), "corner", 4), "arrowsize", 0.2)));
        row.cells.push_back (comboCell (*flat, "arrowsize 0", 60, 18, withProperty (boxText ("1/16"), "arrowsize", 0)));
        rows.push_back (row);
    }

    {
        Row row ("CornerFlatMenu");
        row.cells.push_back (comboCell (*corner, "all corners round", 50, 18, boxText ("Maj")));
        row.cells.push_back (comboCell (*corner, "corner_l 1", 50, 18, withProperty (boxText ("Maj"), "corner_l", 1)));
        row.cells.push_back (comboCell (*corner, "corner_r 1", 50, 18, withProperty (boxText ("Maj"), "corner_r", 1)));
        row.cells.push_back (comboCell (*corner, "disabled", 50, 18, boxText ("Maj", false)));
        rows.push_back (row);
    }

    {
        Row row ("SeqStepMenu, NoArrowMenu");
        row.cells.push_back (comboCell (*seqStep, "SeqStepMenu", 50, 18, boxText ("16")));
        row.cells.push_back (comboCell (*seqStep, "disabled", 50, 18, boxText ("16", false)));
        row.cells.push_back (comboCell (*seqStep, "arrowflag 0", 50, 18, withProperty (boxText ("16"), "arrowflag", 0)));
        row.cells.push_back (comboCell (*noArrow, "NoArrowMenu", 50, 18, boxText ("Up")));
        row.cells.push_back (comboCell (*noArrow, "disabled", 50, 18, boxText ("Up", false)));
        rows.push_back (row);
    }

    {
        Row row ("CustomScaleMenu, ChordNoteMenu");
        // The lambda builds the "Dorian" spec with "fontsize" 0.2, either enabled or disabled.
        auto scale = [] (bool enabled) { return withProperty (boxText ("Dorian", enabled), "fontsize", 0.2); };
        row.cells.push_back (comboCell (*customScale, "CustomScaleMenu", 70, 20, scale (true)));
        row.cells.push_back (comboCell (*customScale, "disabled: no text", 70, 20, scale (false)));

        // Five chord texts, each in a 22 by 30 box with "fontsize" 0.4 and labelled with its
        // quoted text.
        for (auto text : { "C", "Db", "C#m", "C#m7", "Cmaj7" })
            row.cells.push_back (comboCell (*chordNote, juce::String ("\"") + text + "\"", 22, 30,
                                           withProperty (boxText (text), "fontsize", 0.4)));
        rows.push_back (row);
    }

    // paintRows draws every row and returns the y below them.
    return paintRows (g, y, rows);
}

// A namespace-scope object, constructed at start-up, that pairs this painter with the number 50.
const GallerySection section (50, paintMenus);
} // namespace
