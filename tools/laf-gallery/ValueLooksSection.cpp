// Gallery: the slider looks (step bars, number boxes, knobs), the resize
// corner and the LFO wave paths.

#include "GalleryKit.h"

#include "gui/laf/KnobPathHelper.h"
#include "gui/laf/LfoWavePath.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "support/PointerOver.h"

namespace
{
using namespace gallery;

// Used for the track colour, and brightened for the thumb colour, of every slider cell in this
// file.
const juce::Colour accent (0xff3f8fd0);

/** How a gallery slider is shown: its range, value, text and properties. */
struct SliderSpec
{
    // By default the range is 0..1 and the value 0.5. The text function shows v x 100 rounded, so
    // 0.7 shows "70" and -0.6 shows "-60".
    double minimum = 0.0, maximum = 1.0, value = 0.5;
    bool enabled = true, pointerOver = false;
    juce::String name;
    juce::NamedValueSet properties;
    std::function<juce::String (double)> text = [] (double v) { return juce::String (juce::roundToInt (v * 100.0)); };
};

/** A slider of the style drawn by the look, in the gallery's colours; with the
    pointer over it when `pointerOver` is set (these looks ask the slider
    itself whether it is hovered). */
Cell sliderCell (juce::LookAndFeel& look, juce::Slider::SliderStyle style, const juce::String& label, int w, int h,
                 const SliderSpec& spec)
{
    Cell cell;
    cell.label = label;
    cell.w = w;
    cell.h = h;
    // The style and spec are copied into the lambda, so a cell keeps its spec after the builder
    // returns; the look is captured by reference. Each paint builds, colours, sizes and paints a
    // fresh slider with no text box.
    cell.paint = [&look, style, w, h, spec] (juce::Graphics& g)
    {
        juce::Slider s (spec.name);
        s.setSliderStyle (style);
        s.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        s.setLookAndFeel (&look);
        s.setRange (spec.minimum, spec.maximum);
        s.textFromValueFunction = spec.text;
        s.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff22292c));
        s.setColour (juce::Slider::thumbColourId, accent.brighter (0.5f));
        s.setColour (juce::Slider::trackColourId, accent);
        s.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff707a80));
        s.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffc8d0d4));
        s.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff0e1214));
        // Step bars (LinearBarVertical) get a transparent text-box outline; every other style gets
        // the grey one.
        s.setColour (juce::Slider::textBoxOutlineColourId,
                     style == juce::Slider::LinearBarVertical ? juce::Colours::transparentBlack : juce::Colour (0xff707a80));
        // "bgcolor" is set before the spec's properties are applied. A spec entry with the same
        // key therefore replaces it.
        s.getProperties().set ("bgcolor", pageColour.toString());

        for (auto& p : spec.properties)
            s.getProperties().set (p.name, p.value);

        s.setEnabled (spec.enabled);
        s.setSize (w, h);
        // The value is set after setRange because setValue clamps to the current range. For
        // example, -0.6 survives only because a bipolar spec has already set the minimum to -1; in
        // a 0..1 range it would become 0.
        s.setValue (spec.value, juce::dontSendNotification);

        // The pointer-over scope lasts only for this paint call.
        if (spec.pointerOver)
        {
            ovtest::ScopedPointerOver pointer (s);
            s.paintEntireComponent (g, true);
        }
        else
        {
            s.paintEntireComponent (g, true);
        }

        // Detaches the shared look so the local slider no longer refers to it when it is destroyed
        // at the end of the lambda.
        s.setLookAndFeel (nullptr);
    };
    return cell;
}

// Builds a spec from a value and key/value pairs. NamedValueSet::set replaces an existing key, so
// if a key is repeated the last pair wins.
SliderSpec spec (double value, std::initializer_list<std::pair<const char*, juce::var>> properties = {})
{
    SliderSpec s;
    s.value = value;

    for (auto& [key, v] : properties)
        s.properties.set (key, v);

    return s;
}

// Only the minimum changes, to -1; the maximum stays 1. The value is not checked here; clamping
// happens only when the cell paints.
SliderSpec bipolar (SliderSpec s)
{
    s.minimum = -1.0;
    return s;
}

// Like bipolar, pointerOver and named, this takes the spec by value and returns a changed copy, so
// the calls can be nested in any order.
SliderSpec disabledSpec (SliderSpec s)
{
    s.enabled = false;
    return s;
}

SliderSpec pointerOver (SliderSpec s)
{
    s.pointerOver = true;
    return s;
}

SliderSpec named (SliderSpec s, const juce::String& name)
{
    s.name = name;
    return s;
}

//==============================================================================
void addStepBars (std::vector<Row>& rows)
{
    juce::SharedResourcePointer<OvCLAF_MSlider> bar;
    juce::SharedResourcePointer<OvCLAF_MSlider2> bar2;
    // Every step-bar cell below uses LinearBarVertical.
    const auto style = juce::Slider::LinearBarVertical;

    {
        Row row ("MSlider (step bars)");
        row.cells.push_back (sliderCell (*bar, style, "active", 16, 70, spec (0.7, { { "isactive", 1 } })));
        row.cells.push_back (sliderCell (*bar, style, "inactive", 16, 70, spec (0.7)));
        // A value of 0.01 checks how a bar is drawn when it is almost empty.
        row.cells.push_back (sliderCell (*bar, style, "near 0", 16, 70, spec (0.01, { { "isactive", 1 } })));
        row.cells.push_back (sliderCell (*bar, style, "bipolar +", 16, 70, bipolar (spec (0.5, { { "isactive", 1 }, { "pol", 1 } }))));
        row.cells.push_back (sliderCell (*bar, style, "bipolar -", 16, 70, bipolar (spec (-0.6, { { "isactive", 1 }, { "pol", 1 } }))));
        row.cells.push_back (sliderCell (*bar, style, "bipolar - off", 16, 70, bipolar (spec (-0.6, { { "pol", 1 } }))));
        // With the range -1..1, a value of 0 sits at the middle of the bar, so these two cells
        // show the centre line active and inactive.
        row.cells.push_back (sliderCell (*bar, style, "zero, active", 16, 70, bipolar (spec (0.0, { { "isactive", 1 }, { "pol", 1 } }))));
        row.cells.push_back (sliderCell (*bar, style, "zero, inactive", 16, 70, bipolar (spec (0.0, { { "pol", 1 } }))));
        row.cells.push_back (sliderCell (*bar, style, "hover", 16, 70, pointerOver (spec (0.4, { { "isactive", 1 } }))));
        row.cells.push_back (sliderCell (*bar, style, "disabled", 16, 70, disabledSpec (spec (0.7, { { "isactive", 1 } }))));
        rows.push_back (row);
    }

    {
        Row row ("MSlider2 (outlines, step number)");
        // "stepnumb" is given as a string. The last cell has no step number, to show the bar
        // without one.
        row.cells.push_back (sliderCell (*bar2, style, "value", 20, 70, spec (0.7, { { "stepnumb", "1" } })));
        row.cells.push_back (sliderCell (*bar2, style, "bipolar", 20, 70, bipolar (spec (-0.4, { { "stepnumb", "2" }, { "pol", 1 } }))));
        row.cells.push_back (sliderCell (*bar2, style, "bipolar zero", 20, 70, bipolar (spec (0.0, { { "stepnumb", "3" }, { "pol", 1 } }))));
        row.cells.push_back (sliderCell (*bar2, style, "no number", 20, 70, spec (0.3)));
        rows.push_back (row);
    }
}

void addNumberBoxes (std::vector<Row>& rows)
{
    juce::SharedResourcePointer<OvCLAF_NumbBox> box;
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> outlined;
    juce::SharedResourcePointer<OvCLAF_ResizeCorner> corner;
    // The number boxes and the resize corner share this function. The boxes use the rotary drag
    // style.
    const auto style = juce::Slider::RotaryHorizontalVerticalDrag;

    {
        Row row ("NumbBox (swing, humanize)");
        row.cells.push_back (sliderCell (*box, style, "plain", 40, 16, spec (0.5)));
        row.cells.push_back (sliderCell (*box, style, "barflag, 0.3", 40, 16, spec (0.3, { { "barflag", 1 }, { "fontsize", 0.8 } })));
        row.cells.push_back (sliderCell (*box, style, "bipolar, 0", 40, 16, bipolar (spec (0.0, { { "barflag", 1 }, { "bipolar", 1 } }))));
        // This lambda is called immediately to build a spec whose maximum is 200 while its
        // "maxval" property is 100. Its text function drops the x 100 scaling, so 25 shows as "25"
        // rather than "2500".
        row.cells.push_back (sliderCell (*box, style, "maxval 100, 25", 40, 16,
                                         []
                                         {
                                             auto s = spec (25.0, { { "barflag", 1 }, { "maxval", 100 } });
                                             s.maximum = 200.0;
                                             s.text = [] (double v) { return juce::String (juce::roundToInt (v)); };
                                             return s;
                                         }()));
        row.cells.push_back (sliderCell (*box, style, "hover", 40, 16, pointerOver (spec (0.6, { { "barflag", 1 } }))));
        row.cells.push_back (sliderCell (*box, style, "disabled", 40, 16, disabledSpec (spec (0.6, { { "barflag", 1 } }))));
        rows.push_back (row);
    }

    {
        Row row ("NumbBoxSliderNoLabel (chainer, block)");
        row.cells.push_back (sliderCell (*outlined, style, "plain", 36, 16, spec (0.16)));
        row.cells.push_back (sliderCell (*outlined, style, "barflag", 36, 16, spec (0.6, { { "barflag", 1 } })));
        row.cells.push_back (sliderCell (*outlined, style, "bipolar +", 36, 16, bipolar (spec (0.5, { { "barflag", 1 }, { "bipolar", 1 } }))));
        row.cells.push_back (sliderCell (*outlined, style, "bipolar -", 36, 16, bipolar (spec (-0.7, { { "barflag", 1 }, { "bipolar", 1 } }))));
        // The "bipolar" property is set here without bipolar(), so the slider's range stays 0..1.
        row.cells.push_back (sliderCell (*outlined, style, "dispbi", 36, 16, spec (0.8, { { "barflag", 1 }, { "dispbi", 1 }, { "bipolar", 1 } })));
        row.cells.push_back (sliderCell (*outlined, style, "hover", 36, 16, pointerOver (spec (0.3))));
        row.cells.push_back (sliderCell (*outlined, style, "disabled", 36, 16, disabledSpec (spec (0.3))));
        rows.push_back (row);
    }

    {
        Row row ("ResizeCorner");
        Cell cell;
        cell.label = "grip";
        cell.w = 24;
        cell.h = 24;
        // Captures the look by reference. The pointer "corner" goes away when this function
        // returns, but the one in paintValueLooks keeps the same shared instance alive until the
        // rows paint.
        cell.paint = [&look = corner.get()] (juce::Graphics& g)
        {
            g.fillAll (juce::Colour (0xff22292c));
            // The 24 x 24 size passed here matches cell.w and cell.h; both mouse flags are false.
            look.drawCornerResizer (g, 24, 24, false, false);
        };
        row.cells.push_back (cell);
        rows.push_back (row);
    }
}

void addKnobs (std::vector<Row>& rows)
{
    juce::SharedResourcePointer<OvCLAF_FlatKnob> flat;
    juce::SharedResourcePointer<OvCLAF_ModKnob> mod;
    juce::SharedResourcePointer<OvCLAF_SeqCtrlKnob> seq;
    const auto style = juce::Slider::RotaryHorizontalVerticalDrag;

    {
        Row row ("FlatKnob", 1.5f);
        // Names each knob "Gain". The "----" cell below calls named directly, so it gets that name
        // instead.
        auto knob = [] (SliderSpec s) { return named (s, "Gain"); };
        row.cells.push_back (sliderCell (*flat, style, "0.7", 40, 50, knob (spec (0.7))));
        row.cells.push_back (sliderCell (*flat, style, "value shown", 40, 60, knob (spec (0.7, { { "valDispFlag", 1 } }))));
        row.cells.push_back (sliderCell (*flat, style, "centre 0.5", 40, 50, knob (spec (0.5, { { "centerFlag", 1 } }))));
        row.cells.push_back (sliderCell (*flat, style, "centre 0.8", 40, 50, knob (spec (0.8, { { "centerFlag", 1 } }))));
        row.cells.push_back (sliderCell (*flat, style, "centre 0.2", 40, 50, knob (spec (0.2, { { "centerFlag", 1 } }))));
        row.cells.push_back (sliderCell (*flat, style, "hover", 40, 50, pointerOver (knob (spec (0.7)))));
        row.cells.push_back (sliderCell (*flat, style, "\"----\"", 40, 50, named (spec (0.7), "----")));
        row.cells.push_back (sliderCell (*flat, style, "disabled", 40, 50, disabledSpec (knob (spec (0.7)))));
        rows.push_back (row);
    }

    {
        Row row ("ModKnob", 1.5f);
        row.cells.push_back (sliderCell (*mod, style, "target icon", 30, 30, spec (0.5)));
        row.cells.push_back (sliderCell (*mod, style, "depth +", 30, 30, spec (0.8, { { "disptext", "1" } })));
        row.cells.push_back (sliderCell (*mod, style, "depth -", 30, 30, spec (0.25, { { "disptext", "2" } })));
        row.cells.push_back (sliderCell (*mod, style, "polar +", 30, 30, bipolar (spec (0.5, { { "disptext", "3" }, { "polindex", 1 } }))));
        row.cells.push_back (sliderCell (*mod, style, "polar -", 30, 30, bipolar (spec (-0.5, { { "disptext", "4" }, { "polindex", 1 } }))));
        row.cells.push_back (sliderCell (*mod, style, "lamp", 30, 30, spec (0.5, { { "indicator", 1 } })));
        row.cells.push_back (sliderCell (*mod, style, "disabled", 30, 30, disabledSpec (spec (0.8, { { "disptext", "1" } }))));
        rows.push_back (row);
    }

    {
        Row row ("SeqCtrlKnob", 1.5f);
        auto knob = [] (SliderSpec s)
        {
            // Both track colours are stored as colour strings in the spec's properties, so every
            // knob built through this helper has them.
            s.properties.set ("mod1trkcolor", juce::Colour (0xffe0a040).toString());
            s.properties.set ("mod2trkcolor", juce::Colour (0xff60c080).toString());
            return named (s, "Rate");
        };

        row.cells.push_back (sliderCell (*seq, style, "plain", 44, 52, knob (spec (0.4))));
        row.cells.push_back (sliderCell (*seq, style, "Mod1 0.3, Mod2 -0.2", 44, 52,
                                         knob (spec (0.4, { { "Mod1", 0.3 }, { "Mod2", -0.2 } }))));
        // Mod1 is 2.0 here, outside the knob's 0..1 range. Whatever is drawn for that value comes
        // from the look.
        row.cells.push_back (sliderCell (*seq, style, "Mod1 2 (clamped)", 44, 52, knob (spec (0.5, { { "Mod1", 2.0 } }))));
        row.cells.push_back (sliderCell (*seq, style, "polar Mod1", 44, 52,
                                         knob (spec (0.5, { { "Mod1", 0.25 }, { "polindex1", 1 } }))));
        row.cells.push_back (sliderCell (*seq, style, "bipolar", 44, 52, knob (spec (0.5, { { "bipolar", 1 } }))));
        row.cells.push_back (sliderCell (*seq, style, "\"Reset\"", 44, 52, named (knob (spec (0.3)), "Reset")));
        row.cells.push_back (sliderCell (*seq, style, "hover", 44, 52, pointerOver (knob (spec (0.4)))));
        row.cells.push_back (sliderCell (*seq, style, "disabled", 44, 52, disabledSpec (knob (spec (0.4, { { "Mod1", 0.3 } })))));
        rows.push_back (row);
    }
}

//==============================================================================
Cell pathCell (const juce::String& label, int w, int h, std::function<juce::Path()> make, bool keepProportions = true)
{
    Cell cell;
    cell.label = label;
    cell.w = w;
    cell.h = h;
    // Calls make on every paint. The stroke area is the cell inset by 3 on each side, so a 30 x 20
    // cell gives 24 x 14 at (3, 3). With keepProportions set, the path is scaled to fit that area
    // keeping its aspect ratio. An empty bounding box is skipped, since there is nothing to scale.
    // Without keepProportions, the path is stroked in its own coordinates.
    cell.paint = [w, h, make, keepProportions] (juce::Graphics& g)
    {
        g.fillAll (juce::Colour (0xff22292c));
        auto path = make();
        auto area = juce::Rectangle<float> ((float) w, (float) h).reduced (3.0f);

        if (keepProportions && ! path.getBounds().isEmpty())
            path.applyTransform (path.getTransformToScaleToFit (area, true));

        g.setColour (juce::Colour (0xffc8d0d4));
        g.strokePath (path, juce::PathStrokeType (1.0f));
    };
    return cell;
}

void addWavePaths (std::vector<Row>& rows)
{
    juce::SharedResourcePointer<LfoWavePath> waves;
    // The labels are indexed by i < LfoWavePath::numSLfoShapes, so this array must have at least
    // that many entries (it has 13).
    const char* sLfoNames[] = { "Sin", "SinRev", "Tri", "TriRev", "Up", "Down", "UpCurve1", "DownCurve1",
                                "UpDownLin", "DownUpLin", "RectUp", "RectDown", "Bias" };

    {
        Row row ("LFO waveform set");

        for (int i = 0; i < LfoWavePath::numWaveforms; ++i)
            row.cells.push_back (pathCell (juce::String (i), 30, 20, [i] { return juce::SharedResourcePointer<LfoWavePath>()->getWavePath (i); }));

        rows.push_back (row);
    }

    {
        Row row ("S-LFO set");

        for (int i = 0; i < LfoWavePath::numSLfoShapes; ++i)
            row.cells.push_back (pathCell (sLfoNames[i], 30, 20, [i] { return juce::SharedResourcePointer<LfoWavePath>()->getSLfoWavePath (i); }));

        rows.push_back (row);
    }

    // With keepProportions false, these paths are drawn as returned. The rectangle {3, 3, 24, 14}
    // is exactly the 30 x 20 cell inset by 3.
    for (float value : { 0.3f, 0.8f })
    {
        Row row ("Slider outlines at " + juce::String (value));

        for (int i = 0; i < LfoWavePath::numSLfoShapes; ++i)
            row.cells.push_back (pathCell (sLfoNames[i], 30, 20, [i, value]
            {
                return juce::SharedResourcePointer<LfoWavePath>()->getPathForWaveSlider (i, value, { 3.0f, 3.0f, 24.0f, 14.0f });
            }, false));

        rows.push_back (row);
    }

    {
        Row row ("Knob frame paths");
        // A temporary KnobPathHelper is built on every paint just to return the path.
        row.cells.push_back (pathCell ("frame", 30, 30, [] { return KnobPathHelper().getFramePath(); }));
        row.cells.push_back (pathCell ("modulation frame", 30, 30, [] { return KnobPathHelper().getModFramePath(); }));
        row.cells.push_back (pathCell ("slider frame", 30, 30, [] { return KnobPathHelper().getSliderFramePath(); }));
        rows.push_back (row);
    }
}

int paintValueLooks (juce::Graphics& g, int y)
{
    y = sectionTitle (g, "Step bars, number boxes, knobs and wave paths", y);

    // The looks stay alive while the rows paint.
    juce::SharedResourcePointer<OvCLAF_MSlider> bar;
    juce::SharedResourcePointer<OvCLAF_MSlider2> bar2;
    juce::SharedResourcePointer<OvCLAF_NumbBox> box;
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> outlined;
    juce::SharedResourcePointer<OvCLAF_ResizeCorner> corner;
    juce::SharedResourcePointer<OvCLAF_FlatKnob> flat;
    juce::SharedResourcePointer<OvCLAF_ModKnob> mod;
    juce::SharedResourcePointer<OvCLAF_SeqCtrlKnob> seq;
    juce::SharedResourcePointer<LfoWavePath> waves;

    // The order of these calls sets the order of the rows in the vector: step bars, number boxes
    // and the corner, knobs, then wave paths.
    std::vector<Row> rows;
    addStepBars (rows);
    addNumberBoxes (rows);
    addKnobs (rows);
    addWavePaths (rows);
    return paintRows (g, y, rows);
}

// Registered during static initialisation with 80. WidgetsSection registers its widgets section
// with 80 as well.
const GallerySection section (80, paintValueLooks);
} // namespace
