// Gallery: the label looks.

#include "GalleryKit.h"

#include "gui/laf/OvCLAF_Keva.h"

namespace
{
using namespace gallery;

// The fields are copied onto each label: name, text, enabled state, the two colours, and every
// entry of properties.
struct LabelSpec
{
    juce::String name, text;
    bool enabled = true;
    juce::Colour background { 0xff2a3236 }, foreground { 0xffe0e4e6 };
    juce::NamedValueSet properties;
};

// spec is captured by copy, so each cell keeps its own settings even when the caller changes and
// reuses its spec afterwards. "bgcolor" is set before the spec's properties, so a spec entry with
// the same name overrides it.
Cell labelCell (juce::LookAndFeel& look, const juce::String& label, int w, int h, LabelSpec spec)
{
    return componentCell (label, w, h, [&look, spec]
    {
        auto l = std::make_unique<juce::Label> (spec.name, spec.text);
        l->setJustificationType (juce::Justification::centred);
        l->setColour (juce::Label::backgroundColourId, spec.background);
        l->setColour (juce::Label::textColourId, spec.foreground);
        l->getProperties().set ("bgcolor", juce::Colour (0xff161a1d).toString());

        for (auto& p : spec.properties)
            l->getProperties().set (p.name, p.value);

        l->setEnabled (spec.enabled);
        l->setLookAndFeel (&look);
        // The owning pointer is converted to a std::unique_ptr<juce::Component>, which is what the
        // factory returns.
        return std::unique_ptr<juce::Component> (std::move (l));
    });
}

// name becomes the label's component name. The value-format row below relies on it, giving two
// labels the same text but different names.
LabelSpec text (const juce::String& s, const juce::String& name = {})
{
    LabelSpec spec;
    spec.text = s;
    spec.name = name;
    return spec;
}

LabelSpec disabledText (const juce::String& s)
{
    auto spec = text (s);
    spec.enabled = false;
    return spec;
}

int paintLabels (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Labels", y);

    juce::SharedResourcePointer<OvCLAF_Label> label;
    juce::SharedResourcePointer<OvCLAF_Label2> label2;
    juce::SharedResourcePointer<OvCLAF_Label3> label3;
    juce::SharedResourcePointer<OvCLAF_StepLedLabel> led;
    juce::SharedResourcePointer<OvCLAF_GridVerLabel> gridVer;
    juce::SharedResourcePointer<OvCLAF_InstLabel> inst;
    juce::SharedResourcePointer<OvCLAF_MenuLabel> menu;
    juce::SharedResourcePointer<OvCLAF_InfoSvgLabel> info;
    juce::SharedResourcePointer<OvCLAF_TooltipLabel> tooltip;
    juce::SharedResourcePointer<OvCLAF_SpdRngLabel> range;
    juce::SharedResourcePointer<OvCLAF_EuclidModRangeLabel> modRange;

    std::vector<Row> rows;

    {
        Row row ("Label (value formats by name)");
        const std::pair<const char*, const char*> values[] = {
            { "velo", "100" }, { "gate", "0.5" }, { "ptch", "3" }, { "ptch", "-5" }, { "shft", "0" },
            { "prob", "75" }, { "roll", "1" }, { "roll", "3" }, { "other", "Swing" },
        };

        // Each pair is a component name and its text. "ptch" appears twice (3 and -5) and "roll"
        // twice (1 and 3), so one name is shown with different values.
        for (auto& [name, value] : values)
            row.cells.push_back (labelCell (*label, juce::String (name) + " \"" + value + "\"", 36, 18, text (value, name)));

        row.cells.push_back (labelCell (*label, "disabled", 36, 18, disabledText ("Swing")));
        rows.push_back (row);
    }

    {
        Row row ("Label2, Label3");
        row.cells.push_back (labelCell (*label2, "Label2", 50, 18, text ("Chord")));
        row.cells.push_back (labelCell (*label2, "Label2 disabled", 50, 18, disabledText ("Chord")));
        row.cells.push_back (labelCell (*label3, "Label3", 50, 18, text ("Key")));
        row.cells.push_back (labelCell (*label3, "Label3 disabled", 50, 18, disabledText ("Key")));
        rows.push_back (row);
    }

    {
        Row row ("StepLedLabel (LED off / on)");

        for (int step = 1; step <= 4; ++step)
        {
            auto spec = text (juce::String (step));
            // Only step 3 gets the blue background and the "lit" caption; the other steps keep the
            // default dark background.
            spec.background = step == 3 ? juce::Colour (0xff3f8fd0) : juce::Colour (0xff2a3236);
            row.cells.push_back (labelCell (*led, step == 3 ? "lit" : "off", 16, 12, spec));
        }

        rows.push_back (row);
    }

    {
        Row row ("GridVerLabel (rows 1..8, X)", 1.5f);
        row.cells.push_back (labelCell (*gridVer, "text ignored", 14, 110, text ("abc")));
        row.cells.push_back (labelCell (*gridVer, "taller", 16, 150, text ({})));

        // instRow is built in the same block but pushed after row, so the GridVerLabel row comes
        // first.
        Row instRow ("InstLabel, MenuLabel");
        auto outlined = text ("Piano");
        outlined.properties.set ("outlinecolor", juce::Colour (0xff707070).toString());
        instRow.cells.push_back (labelCell (*inst, "InstLabel", 80, 20, outlined));
        // The first InstLabel cell has already copied outlined, so turning enabled off here only
        // affects the second, disabled cell, which keeps the same outline colour.
        outlined.enabled = false;
        instRow.cells.push_back (labelCell (*inst, "InstLabel disabled", 80, 20, outlined));

        auto caption = text ("Preset");
        caption.background = juce::Colour (0xff202020);
        instRow.cells.push_back (labelCell (*menu, "MenuLabel", 60, 18, caption));

        rows.push_back (row);
        rows.push_back (instRow);
    }

    {
        Row row ("InfoSvgLabel, TooltipLabel");
        auto icon = text ({});
        icon.background = juce::Colour (0xff202020);
        row.cells.push_back (labelCell (*info, "info icon", 18, 18, icon));

        auto tip = text ("Swing: shifts every second step of the track");
        tip.background = juce::Colour (0xff202020);
        row.cells.push_back (labelCell (*tooltip, "tooltip text", 300, 18, tip));
        rows.push_back (row);
    }

    {
        Row row ("SpdRngLabel, EuclidModRangeLabel");
        auto bracket = text ({});
        bracket.properties.set ("bglayercolor", "00000000");
        row.cells.push_back (labelCell (*range, "bracket", 20, 20, bracket));

        // arrow starts as a copy of bracket, including its bglayercolor entry, and then adds
        // arrowflag.
        auto arrow = bracket;
        arrow.properties.set ("arrowflag", 1);
        row.cells.push_back (labelCell (*range, "arrowflag 1", 20, 20, arrow));

        // The arrowflag cell above was built from its own copy of the spec, so disabling arrow
        // here only changes the next cell.
        arrow.enabled = false;
        row.cells.push_back (labelCell (*range, "arrow disabled", 20, 20, arrow));
        // A fresh spec with no properties, so this cell has no bglayercolor entry.
        row.cells.push_back (labelCell (*range, "default layer (white)", 20, 20, text ({})));

        auto caption = text ("ignored");
        caption.properties.set ("bglayercolor", "00000000");
        row.cells.push_back (labelCell (*modRange, "Mod Range", 70, 16, caption));
        rows.push_back (row);
    }

    return paintRows (g, y, rows);
}

const GallerySection section (40, paintLabels);
} // namespace
