// The label looks: the value formats by component name, the chainer grid's
// row geometry, and what each look paints, probed in images.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "resources/OvKeva_IconData.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
const juce::Colour labelBackground (0xff304050), labelText (0xfff0f0a0);

void styleLabel (juce::Label& l, juce::LookAndFeel& look, const juce::String& name, const juce::String& text, int w, int h)
{
    l.setName (name);
    l.setText (text, juce::dontSendNotification);
    l.setSize (w, h);
    l.setJustificationType (juce::Justification::centred);
    l.setColour (juce::Label::backgroundColourId, labelBackground);
    l.setColour (juce::Label::textColourId, labelText);
    l.getProperties().set ("bgcolor", palette::background.toString());
    l.setLookAndFeel (&look);
}

juce::Image paintLabel (juce::LookAndFeel& look, const juce::String& name, const juce::String& text, int w = 60, int h = 24,
                        bool enabled = true)
{
    juce::Label l;
    styleLabel (l, look, name, text, w, h);
    l.setEnabled (enabled);
    auto image = paintComponent (l);
    l.setLookAndFeel (nullptr);
    return image;
}

const auto textInk = inkOf (labelText, { labelBackground, palette::background });
} // namespace

//==============================================================================
TEST (LabelLook, StepValueNamesFormatTheirNumber)
{
    struct Case { const char* name; const char* text; const char* shown; };

    const Case cases[] = {
        { "velo", "64", "64" },
        { "velo", "64.000", "64" },
        { "gate", "0.5", "0.5" },
        { "prob", "1.23456789", "1.23457" },     // six significant digits
        { "prob", "100", "100" },
        { "ptch", "3", "+3" },
        { "ptch", "0", "0" },
        { "ptch", "-5", "-5" },
        { "shft", "12.5", "+12.5" },
        { "roll", "1", "-" },
        { "roll", "1.0", "-" },
        { "roll", "4.0", "4" },
        { "roll", "4.9", "4" },
        { "roll", "-2.5", "-2" },
        { "roll", "1e12", "2147483647" },         // limited to what an int holds
        { "velo", "abc", "0" },                   // no leading number reads as 0
        { "ptch", "", "0" },
        { "roll", "x1", "0" },
        { "other", "12.50", "12.50" },            // any other name shows its text, number or not
        { "Velo", "64.0", "64.0" },               // names are case-sensitive
        { "", "+3", "+3" },
    };

    for (auto& c : cases)
        EXPECT_EQ (OvCLAF_Label::getDisplayText (c.name, c.text), c.shown) << c.name << " \"" << c.text << "\"";
}

TEST (LabelLook, PaintsTheFormattedTextOnItsRoundedBackground)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_Label> look;

    auto roll = paintLabel (*look, "roll", "1");
    EXPECT_TRUE (samePixels (roll, paintLabel (*look, "x", "-")));
    EXPECT_TRUE (samePixels (paintLabel (*look, "ptch", "3"), paintLabel (*look, "x", "+3")));
    EXPECT_FALSE (samePixels (paintLabel (*look, "ptch", "3"), paintLabel (*look, "x", "3")));

    EXPECT_TRUE (near (roll.getPixelAt (3, 12), labelBackground));
    EXPECT_TRUE (near (roll.getPixelAt (0, 0), palette::background));
    EXPECT_GT (countPixels (roll, textInk), 3);

    // "fontsize" and "fontface" shape the text.
    juce::Label l;
    styleLabel (l, *look, "x", "Gate", 80, 24);
    auto normal = boundsOf (paintComponent (l), textInk);
    l.getProperties().set ("fontsize", 0.3);
    EXPECT_LT (boundsOf (paintComponent (l), textInk).getHeight(), normal.getHeight());
    l.getProperties().set ("fontsize", 0.6);
    l.getProperties().set ("fontface", "Thin");
    EXPECT_LT (countPixels (paintComponent (l), textInk), countPixels (paintLabel (*look, "x", "Gate", 80, 24), textInk));
    l.setLookAndFeel (nullptr);
}

// Which looks fade their text when the label is disabled (to alpha 0.38) and which do not change.
TEST (LabelLooks, DisabledLabelsFadeTheirTextOrNot)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_Label> label;
    juce::SharedResourcePointer<OvCLAF_Label2> label2;
    juce::SharedResourcePointer<OvCLAF_Label3> label3;
    juce::SharedResourcePointer<OvCLAF_InstLabel> inst;
    juce::SharedResourcePointer<OvCLAF_StepLedLabel> led;
    juce::SharedResourcePointer<OvCLAF_MenuLabel> menu;

    struct Case { const char* name; juce::LookAndFeel* look; bool fades; };

    const Case cases[] = {
        { "Label", &label.get(), true },
        { "Label2", &label2.get(), true },
        { "InstLabel", &inst.get(), true },
        { "Label3", &label3.get(), false },
        { "StepLedLabel", &led.get(), false },
        { "MenuLabel", &menu.get(), false },
    };

    for (auto& c : cases)
    {
        auto enabled = paintLabel (*c.look, "x", "Piano", 80, 24);
        auto disabled = paintLabel (*c.look, "x", "Piano", 80, 24, false);
        EXPECT_GT (countPixels (enabled, [] (juce::Colour p) { return near (p, labelText, 4); }), 5) << c.name;
        EXPECT_EQ (samePixels (enabled, disabled), ! c.fades) << c.name;

        if (c.fades)
        {
            EXPECT_EQ (countPixels (disabled, [] (juce::Colour p) { return near (p, labelText, 4); }), 0) << c.name;
        }
    }
}

TEST (LabelLooks, BackgroundsOfEachLook)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_Label2> label2;
    juce::SharedResourcePointer<OvCLAF_Label3> label3;
    juce::SharedResourcePointer<OvCLAF_StepLedLabel> led;
    juce::SharedResourcePointer<OvCLAF_MenuLabel> menu;
    juce::SharedResourcePointer<OvCLAF_InstLabel> inst;

    // Label2 and Label3 leave the background colour id alone; the LED and the
    // menu caption fill with it.
    EXPECT_TRUE (near (paintLabel (*label2, "x", {}).getPixelAt (30, 12), palette::background));
    EXPECT_TRUE (near (paintLabel (*label3, "x", {}).getPixelAt (30, 12), palette::background));
    EXPECT_TRUE (near (paintLabel (*led, "x", {}).getPixelAt (0, 0), labelBackground));
    EXPECT_TRUE (near (paintLabel (*menu, "x", {}).getPixelAt (0, 0), labelBackground));

    // The instrument name: the background colour inside a frame in "outlinecolor", faded when disabled.
    juce::Label l;
    styleLabel (l, *inst, "x", {}, 80, 24);
    l.getProperties().set ("outlinecolor", "ffff0000");
    auto framed = paintComponent (l);
    EXPECT_TRUE (near (framed.getPixelAt (0, 12), palette::background));
    EXPECT_TRUE (near (framed.getPixelAt (1, 12), juce::Colours::red));
    EXPECT_TRUE (near (framed.getPixelAt (40, 12), labelBackground));

    l.setEnabled (false);
    EXPECT_TRUE (near (paintComponent (l).getPixelAt (1, 12), palette::background.overlaidWith (juce::Colours::red.withAlpha (0.38f)), 3));
    l.setLookAndFeel (nullptr);
}

//==============================================================================
TEST (GridVerLabelLook, RowGeometry)
{
    struct Case { int width, height, row; juce::Rectangle<int> bounds; };

    const Case cases[] = {
        { 20, 91, 0, { 0, 80, 20, 10 } },      // "1" at the bottom
        { 20, 91, 4, { 0, 41, 20, 10 } },
        { 20, 91, 8, { 0, 1, 20, 10 } },       // "X" at the top
        { 16, 46, 0, { 0, 40, 16, 5 } },
        { 16, 46, 8, { 0, 1, 16, 5 } },
        { -5, 91, 0, { 0, 80, 0, 10 } },
    };

    for (auto& c : cases)
        EXPECT_EQ (OvCLAF_GridVerLabel::getRowBounds (c.row, c.width, c.height), c.bounds) << c.height << " row " << c.row;

    // A label of height 1 or less: every row collapses to nothing.
    for (int height : { 1, 0, -3 })
        for (int row = 0; row < 9; ++row)
            EXPECT_EQ (OvCLAF_GridVerLabel::getRowBounds (row, 20, height).getHeight(), 0);
}

TEST (GridVerLabelLook, DrawsTheNineCaptionsWhateverTheText)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_GridVerLabel> look;

    auto image = paintLabel (*look, "x", "some text", 20, 181);
    EXPECT_TRUE (samePixels (image, paintLabel (*look, "x", {}, 20, 181)));

    // Ink in every row band, none in the half-pixel margins.
    for (int row = 0; row < 9; ++row)
    {
        auto band = OvCLAF_GridVerLabel::getRowBounds (row, 20, 181);
        EXPECT_GT (countPixels (image.getClippedImage (band), textInk), 3) << row;
    }

    // The captions differ: "X" on top is not "1" at the bottom.
    auto top = image.getClippedImage (OvCLAF_GridVerLabel::getRowBounds (8, 20, 181));
    auto bottom = image.getClippedImage (OvCLAF_GridVerLabel::getRowBounds (0, 20, 181));
    EXPECT_FALSE (samePixels (top, bottom));

    // Too short for rows: only "bgcolor".
    EXPECT_EQ (countPixels (paintLabel (*look, "x", {}, 20, 1), [] (juce::Colour p) { return p != palette::background; }), 0);
}

//==============================================================================
TEST (TooltipLooks, InfoIconAndTooltipText)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_InfoSvgLabel> info;
    juce::SharedResourcePointer<OvCLAF_TooltipLabel> tooltip;

    // The info icon fills the label less a pixel; the text is never drawn.
    auto icon = paintLabel (*info, "x", "text", 30, 30);
    EXPECT_TRUE (samePixels (icon, paintLabel (*info, "x", {}, 30, 30)));
    EXPECT_TRUE (near (icon.getPixelAt (0, 0), labelBackground));
    auto iconInk = inkOf (labelBackground.overlaidWith (labelText.withAlpha (0.9f)), { labelBackground });
    EXPECT_GT (overlapWithIcon (icon, iconInk, ovIconPath (infoSvgData), { 1.0f, 1.0f, 28.0f, 28.0f }), 0.8);

    // The tooltip: its own font for editing, the value at alpha 0.7 when painted.
    juce::Label l;
    styleLabel (l, *tooltip, "x", "Swing amount of the track", 300, 20);
    l.setFont (juce::Font (11.0f));
    EXPECT_EQ (tooltip->getLabelFont (l).getHeight(), 11.0f);

    auto text = paintComponent (l);
    EXPECT_TRUE (near (text.getPixelAt (0, 0), labelBackground));
    EXPECT_GT (countPixels (text, inkOf (labelBackground.overlaidWith (labelText.withAlpha (0.7f)), { labelBackground })), 30);
    EXPECT_EQ (countPixels (text, [] (juce::Colour p) { return near (p, labelText, 4); }), 0);
    l.setLookAndFeel (nullptr);
}

TEST (RangeLabelLooks, ArrowOrBracketAndTheFixedCaption)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_SpdRngLabel> range;
    juce::SharedResourcePointer<OvCLAF_EuclidModRangeLabel> modRange;

    juce::Label l;
    styleLabel (l, *range, "x", "text", 40, 40);

    // "bglayercolor" defaults to opaque white over everything.
    EXPECT_EQ (paintComponent (l).getPixelAt (5, 5), juce::Colours::white);
    l.getProperties().set ("bglayercolor", "00000000");

    auto bracket = paintComponent (l);
    auto ink = inkOf (labelText, { labelBackground });
    EXPECT_TRUE (ink (bracket.getPixelAt (20, 10)));     // down from the top at the centre
    EXPECT_TRUE (ink (bracket.getPixelAt (3, 28)));      // then left at 0.7 of the height
    EXPECT_FALSE (ink (bracket.getPixelAt (35, 28)));

    // "arrowflag" 1: the arrow stretched to the label less a tenth on each side.
    l.getProperties().set ("arrowflag", 1);
    auto arrow = boundsOf (paintComponent (l), ink);
    EXPECT_NEAR (arrow.getX(), 4, 1);
    EXPECT_NEAR (arrow.getRight(), 36, 1);
    EXPECT_NEAR (arrow.getY(), 4, 1);
    EXPECT_NEAR (arrow.getBottom(), 36, 1);

    l.setEnabled (false);
    EXPECT_EQ (countPixels (paintComponent (l), [] (juce::Colour p) { return near (p, labelText, 4); }), 0);
    l.setLookAndFeel (nullptr);

    // The Euclid range caption always reads "Mod Range".
    auto caption = paintLabel (*modRange, "x", "anything", 100, 20);
    EXPECT_TRUE (samePixels (caption, paintLabel (*modRange, "y", {}, 100, 20)));
    EXPECT_GT (countPixels (caption, [] (juce::Colour p) { return p != juce::Colours::white; }), 30);
}
