// The MIDI-learn popup menu look and the combo-box looks: rows of the menu
// painted directly, combo boxes laid out and painted as the framework does.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
// Colours the tests expect to find. paintItem fills every item image with menuBackground, so any
// other pixel was drawn by the look. highlight and highlightText are the fill and text colours a
// lit, active row must show.
const juce::Colour menuBackground (0xff101010), highlight (0xffa0a0a0), highlightText (0xff202020);

// The arguments of one drawPopupMenuItem call. A default Item is an active, unlit, unticked row
// with the text "Midi Learn" and no shortcut.
struct Item
{
    bool separator = false, active = true, highlighted = false, ticked = false, subMenu = false;
    juce::String text = "Midi Learn", shortcut;
    // Null means the item has no colour of its own, and the plain test expects white text then.
    // When set, the pointed-to colour must outlive the paintItem call, so the tests point it at a
    // local.
    const juce::Colour* colour = nullptr;
};

// The whole w by h rectangle is the row, drawn with no icon. The default 200 by 24 is the size the
// position checks in the font test are worked from.
juce::Image paintItem (OvCLAF_MidiLearnPopMenu& look, const Item& item, int w = 200, int h = 24)
{
    return paintImage (w, h, [&] (juce::Graphics& g)
    {
        g.fillAll (menuBackground);
        look.drawPopupMenuItem (g, { 0, 0, w, h }, item.separator, item.active, item.highlighted, item.ticked, item.subMenu,
                                item.text, item.shortcut, nullptr, item.colour);
    });
}

// Counts pixels that near accepts as c within the tolerance. Antialiased edges that blend c with
// the background fall outside it.
int countNear (const juce::Image& image, juce::Colour c, int tolerance = 3)
{
    return countPixels (image, [&] (juce::Colour p) { return near (p, c, tolerance); });
}

// Each part of a box gets a distinct colour so a pixel can be traced to it. Only the arrow passes
// the "red above green by more than 60" checks: 0xff against 0x40. The background has red below
// green, the text has them equal, and the outline has red below green.
juce::Colour comboBackground (0xff303840), comboText (0xffe0e0e0), comboOutline (0xff8090a0), comboArrow (0xffff4040);

// The look is set before setSize, so the layout run by the resize already uses it. Properties set
// on the box before this call, such as "arrowsize", are part of that first layout. "bgcolor" is
// the colour the tests expect to see around rounded or outlined bodies. Every test detaches the
// look with setLookAndFeel (nullptr) before the shared look is released.
void styleBox (juce::ComboBox& box, juce::LookAndFeel& look, int w, int h)
{
    box.setColour (juce::ComboBox::backgroundColourId, comboBackground);
    box.setColour (juce::ComboBox::textColourId, comboText);
    box.setColour (juce::ComboBox::outlineColourId, comboOutline);
    box.setColour (juce::ComboBox::arrowColourId, comboArrow);
    box.getProperties().set ("bgcolor", palette::background.toString());
    box.setLookAndFeel (&look);
    box.setSize (w, h);
}

juce::Label& textLabelOf (juce::ComboBox& box)
{
    // Relies on the combo box's first child being its text label, which is where
    // positionComboBoxText places the text.
    auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    jassert (label != nullptr);
    return *label;
}

// The box laid out again after its properties changed, then painted with its text label.
juce::Image paintBox (juce::ComboBox& box)
{
    box.resized();
    return paintComponent (box);
}
} // namespace

//==============================================================================
TEST (MidiLearnPopMenuLook, BackgroundAndRows)
{
    ScopedBaseLook base;
    // A SharedResourcePointer creates one instance that all pointers to the type share while any
    // of them exists. Each test therefore works on a fresh look built under the base look.
    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> look;

    auto window = paintImage (100, 60, [&] (juce::Graphics& g) { look->drawPopupMenuBackground (g, 100, 60); });
    // Columns 0 and 1 are the border colour and column 2 is already the background, so the border
    // is exactly two pixels wide.
    EXPECT_EQ (window.getPixelAt (0, 0), juce::Colour (0xff808080));
    EXPECT_EQ (window.getPixelAt (1, 30), juce::Colour (0xff808080));
    EXPECT_EQ (window.getPixelAt (2, 30), menuBackground);
    EXPECT_EQ (window.getPixelAt (50, 30), menuBackground);

    // An active row under the mouse: light fill, dark text.
    Item item;
    item.highlighted = true;
    auto lit = paintItem (*look, item);
    EXPECT_EQ (lit.getPixelAt (195, 12), highlight);
    EXPECT_EQ (lit.getPixelAt (0, 12), menuBackground);       // the fill stops a pixel inside
    EXPECT_GT (countPixels (lit, inkOf (highlightText, { highlight })), 30);

    // An inactive row under the mouse (an information item): no fill, text at half alpha.
    item.active = false;
    auto info = paintItem (*look, item);
    EXPECT_EQ (countNear (info, highlight), 0);
    // White at half alpha over the 0x10 background comes to roughly 135 per channel. This is the
    // faded ink counted here, while the next check finds no near-white pixel at all.
    EXPECT_GT (countPixels (info, inkOf (menuBackground.overlaidWith (juce::Colours::white.withAlpha (0.5f)), { menuBackground })), 30);
    EXPECT_EQ (countNear (info, juce::Colours::white, 10), 0);

    // A plain row in the menu's text colour, or the item's own colour.
    auto plain = paintItem (*look, {});
    // A default Item is active and unlit, so its text is drawn in the menu's text colour, close to
    // white.
    EXPECT_GT (countNear (plain, juce::Colours::white, 10), 30);

    Item red;
    const juce::Colour own (0xffff0000);
    red.colour = &own;
    // The item's own red replaces the white text colour.
    EXPECT_GT (countPixels (paintItem (*look, red), inkOf (own, { menuBackground })), 30);
}

TEST (MidiLearnPopMenuLook, SeparatorIsOneFaintLineAtTheMiddle)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> look;

    Item separator;
    separator.separator = true;
    const juce::Colour own (0xffff0000);
    separator.colour = &own;     // the item's own colour is not used for a separator

    for (int h : { 10, 11, 7 })
    {
        auto image = paintItem (*look, separator, 200, h);
        auto line = boundsOf (image, [] (juce::Colour p) { return p != menuBackground; });
        // The line spans x 5 to 195, five pixels in from each side of the 200-wide row, and is
        // exactly one pixel tall. Its row is round(h / 2 - 0.5): 5 for h = 11 and 3 for h = 7.
        EXPECT_EQ (line, juce::Rectangle<int> (5, juce::roundToInt (0.5f * (float) h - 0.5f), 190, 1)) << h;
        // The line is white at 30% alpha over the background, fainter than the half-alpha text of
        // an inactive row.
        EXPECT_TRUE (near (image.getPixelAt (100, line.getY()), menuBackground.overlaidWith (juce::Colours::white.withAlpha (0.3f))));
    }
}

TEST (MidiLearnPopMenuLook, FontShrinksToTheRowTickSubMenuAndShortcut)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> look;
    // Ink is every pixel brighter than 0.3, which leaves out the dark background and includes
    // text, tick and arrow.
    auto ink = [] (const juce::Image& image) { return boundsOf (image, [] (juce::Colour p) { return p.getBrightness() > 0.3f; }); };

    Item tall;
    tall.text = "Ag";
    auto normal = ink (paintItem (*look, tall, 200, 40));
    auto squeezed = ink (paintItem (*look, tall, 200, 13));
    EXPECT_LT (squeezed.getHeight(), normal.getHeight());
    // In a 13-pixel row the glyphs of "Ag" cover at most 11 rows, so the font is scaled down to
    // fit.
    EXPECT_LE (squeezed.getHeight(), 11);

    // The text starts after the icon column; a tick fills that column.
    Item ticked;
    ticked.text = {};
    ticked.ticked = true;
    auto tick = ink (paintItem (*look, ticked));
    const auto iconColumn = juce::roundToInt (22.0f / 1.3f);     // row less a pixel each side, over 1.3
    EXPECT_FALSE (tick.isEmpty());
    // The tick starts at least 6 pixels in: 1 for the row inset plus 5. With the 24-pixel row the
    // icon column is round(22 / 1.3) = 17 wide, so the tick must end by x 23 and the text starts
    // there or later.
    EXPECT_GE (tick.getX(), 1 + 5);
    EXPECT_LE (tick.getRight(), 1 + 5 + iconColumn);

    auto text = ink (paintItem (*look, {}));
    EXPECT_GE (text.getX(), 1 + 5 + iconColumn);

    Item sub;
    sub.text = {};
    sub.subMenu = true;
    auto arrow = ink (paintItem (*look, sub));
    // For the 200-wide row the sub-menu arrow lies between x 180 and 195, inside the right margin.
    EXPECT_GT (arrow.getX(), 180);
    EXPECT_LT (arrow.getRight(), 195);

    Item shortcut;
    shortcut.text = {};
    shortcut.shortcut = "Ctrl+Z";
    // The shortcut is drawn at the right, so its ink starts beyond x 120.
    EXPECT_GT (ink (paintItem (*look, shortcut)).getX(), 120);
}

//==============================================================================
TEST (ComboBoxLooks, TextLabelBoundsFontAndJustification)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_FlatMenu> flat;
    juce::SharedResourcePointer<OvCLAF_CornerFlatMenu> corner;
    juce::SharedResourcePointer<OvCLAF_SeqStepMenu> seqStep;
    juce::SharedResourcePointer<OvCLAF_NoArrowMenu> noArrow;
    juce::SharedResourcePointer<OvCLAF_CustomScaleMenu> customScale;
    juce::SharedResourcePointer<OvCLAF_ChordNoteMenu> chordNote;

    // Expected text-label layout for one look. A void arrowsize means the property is never set on
    // the box.
    struct Case
    {
        const char* name;
        juce::LookAndFeel* look;
        juce::var arrowsize;
        juce::Rectangle<int> bounds;
        juce::String face;
        float height;       // point height for the boxes sized by height, plain height for those sized by width
        bool points;
    };

    // With the default arrow the FlatMenu label is 90 of the 100 pixels. "arrowsize" 0 gives 100
    // and 0.2 gives 80, and the string "0.2" counts the same as the number. 1.5 leaves a label of
    // width 0 rather than a negative one.
    const Case cases[] = {
        { "FlatMenu", &flat.get(), {}, { 2, 0, 90, 20 }, "SemiBold", 12.0f, true },
        { "FlatMenu arrowsize 0", &flat.get(), 0, { 2, 0, 100, 20 }, "SemiBold", 12.0f, true },
        { "FlatMenu arrowsize 0.2", &flat.get(), 0.2, { 2, 0, 80, 20 }, "SemiBold", 12.0f, true },
        { "FlatMenu arrowsize \"0.2\"", &flat.get(), "0.2", { 2, 0, 80, 20 }, "SemiBold", 12.0f, true },
        { "FlatMenu arrowsize 1.5", &flat.get(), 1.5, { 2, 0, 0, 20 }, "SemiBold", 12.0f, true },
        { "CornerFlatMenu", &corner.get(), {}, { 2, 0, 75, 20 }, "SemiBold", 12.0f, true },
        { "SeqStepMenu", &seqStep.get(), 0.5, { 2, 0, 80, 20 }, "SemiBold", 12.0f, true },
        { "NoArrowMenu", &noArrow.get(), 0.5, { 0, 0, 100, 20 }, "Medium", 12.0f, true },
        { "CustomScaleMenu", &customScale.get(), {}, { 0, 0, 100, 20 }, "Medium", 55.0f, false },
        { "ChordNoteMenu", &chordNote.get(), {}, { 0, 0, 100, 20 }, "Medium", 65.0f, false },
    };

    for (auto& c : cases)
    {
        // Failures inside the loop are reported with the case name.
        SCOPED_TRACE (c.name);
        juce::ComboBox box;

        if (! c.arrowsize.isVoid())
            box.getProperties().set ("arrowsize", c.arrowsize);

        styleBox (box, *c.look, 100, 20);
        auto& label = textLabelOf (box);

        EXPECT_EQ (label.getBounds(), c.bounds);
        EXPECT_EQ (label.getFont().getTypefaceName(), c.face);
        EXPECT_NEAR (c.points ? label.getFont().getHeightInPoints() : label.getFont().getHeight(), c.height, 0.01f);
        EXPECT_EQ (label.getJustificationType(), juce::Justification (juce::Justification::centred));
        EXPECT_FLOAT_EQ (label.getMinimumHorizontalScale(), 0.1f);
        // Detached before the box is destroyed at the end of the iteration, while the shared look
        // is still alive.
        box.setLookAndFeel (nullptr);
    }

    // The flat boxes take the face from "fontface".
    juce::ComboBox box;
    box.getProperties().set ("fontface", "Regular");
    // With "fontsize" 0.5 the expected height is 10 points, half the box's 20 pixels.
    box.getProperties().set ("fontsize", 0.5);
    styleBox (box, *flat, 100, 20);
    EXPECT_EQ (textLabelOf (box).getFont().getTypefaceName(), "Regular");
    EXPECT_NEAR (textLabelOf (box).getFont().getHeightInPoints(), 10.0f, 0.01f);
    box.setLookAndFeel (nullptr);
}

TEST (ComboBoxLooks, FlatMenuBodyAndArrow)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_FlatMenu> look;
    juce::ComboBox box;
    styleBox (box, *look, 100, 20);

    // The outline runs along x = 1, half over "bgcolor" and half over the body.
    auto image = paintBox (box);
    // Pixel 0 mixes "bgcolor" with the outline half and half, and pixel 1 mixes the body with it.
    // Both are 3 within tolerance.
    EXPECT_TRUE (near (image.getPixelAt (0, 10), palette::background.interpolatedWith (comboOutline, 0.5f), 3));
    EXPECT_TRUE (near (image.getPixelAt (1, 10), comboBackground.interpolatedWith (comboOutline, 0.5f), 3));
    EXPECT_TRUE (near (image.getPixelAt (50, 10), comboBackground));

    // The arrow sits in the last tenth of the width, below the middle.
    auto arrowInk = [] (juce::Colour p) { return p.getRed() > p.getGreen() + 60; };
    auto arrow = boundsOf (image, arrowInk);
    EXPECT_GE (arrow.getX(), 88);
    EXPECT_LE (arrow.getRight(), 100);
    EXPECT_GE (arrow.getY(), 7);

    box.setEnabled (false);
    auto faded = paintBox (box);
    // Disabled, the same pixel inside the arrow has less red, so the arrow is drawn faded.
    EXPECT_LT (faded.getPixelAt (arrow.getCentreX(), arrow.getY() + 1).getRed(), image.getPixelAt (arrow.getCentreX(), arrow.getY() + 1).getRed());

    // The layout reruns in paintBox, so the property change takes effect without a resize.
    box.getProperties().set ("arrowsize", 0);
    box.setEnabled (true);
    EXPECT_TRUE (boundsOf (paintBox (box), arrowInk).isEmpty());

    // "corner" rounds the body.
    box.getProperties().set ("corner", 6);
    // With "corner" 6 the pixel at (1, 1) lies outside the rounded body and shows "bgcolor".
    EXPECT_TRUE (near (paintBox (box).getPixelAt (1, 1), palette::background, 12));
    box.setLookAndFeel (nullptr);
}

TEST (ComboBoxLooks, CornerFlatMenuCornersAndStepArrows)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_CornerFlatMenu> look;
    juce::ComboBox box;
    styleBox (box, *look, 100, 20);

    // An outline and no fill of its own beyond "bgcolor".
    auto rounded = paintBox (box);
    // The middle pixel is exactly "bgcolor": this look fills no body colour of its own. Its
    // corners (0, 0) and (99, 19) are far from the outline because they are rounded off.
    EXPECT_EQ (rounded.getPixelAt (40, 10), palette::background);
    EXPECT_TRUE (near (rounded.getPixelAt (50, 0), comboOutline, 3));
    EXPECT_FALSE (near (rounded.getPixelAt (0, 0), comboOutline, 30));
    EXPECT_FALSE (near (rounded.getPixelAt (99, 19), comboOutline, 30));

    // With "corner_l" 1 both left corner pixels are outline while the right corner stays rounded.
    box.getProperties().set ("corner_l", 1);
    auto left = paintBox (box);
    EXPECT_TRUE (near (left.getPixelAt (0, 0), comboOutline, 3));
    EXPECT_TRUE (near (left.getPixelAt (0, 19), comboOutline, 3));
    EXPECT_FALSE (near (left.getPixelAt (99, 0), comboOutline, 30));

    // Up and down triangles in the button area right of the text (x 77 to 100).
    auto arrows = boundsOf (rounded, [] (juce::Colour p) { return p.getRed() > p.getGreen() + 60; });
    EXPECT_NEAR (arrows.getX(), 77 + 0.33 * 23, 1.5);
    EXPECT_NEAR (arrows.getRight(), 77 + 0.67 * 23, 1.5);
    EXPECT_NEAR (arrows.getY(), 5, 1);
    EXPECT_NEAR (arrows.getBottom(), 15, 1);
    EXPECT_TRUE (near (rounded.getPixelAt (88, 10), palette::background));     // the gap between them
    box.setLookAndFeel (nullptr);
}

TEST (ComboBoxLooks, SteppingBoxesDrawArrowsOnlyWhenAsked)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_SeqStepMenu> seqStep;
    juce::SharedResourcePointer<OvCLAF_NoArrowMenu> noArrow;

    // The outline is also brighter than 0.4 (0xa0 / 0xff is about 0.63), so the clip keeps out
    // rows 0 and 19 and column 99.
    auto arrowInk = [] (const juce::Image& image)
    {
        // Text-coloured pixels in the last fifth (the label keeps the rest).
        return countPixels (image.getClippedImage ({ 82, 1, 17, 18 }), [] (juce::Colour p) { return p.getBrightness() > 0.4f; });
    };

    juce::ComboBox box;
    styleBox (box, *seqStep, 100, 20);
    auto arrows = paintBox (box);
    EXPECT_GT (arrowInk (arrows), 10);
    // Unlike FlatMenu, this box's outline covers pixel 0 fully.
    EXPECT_TRUE (near (arrows.getPixelAt (0, 10), comboOutline));
    EXPECT_TRUE (near (arrows.getPixelAt (40, 10), comboBackground));

    // "arrowflag" 0 turns the step arrows off, and NoArrowMenu below draws none without the
    // property.
    box.getProperties().set ("arrowflag", 0);
    EXPECT_EQ (arrowInk (paintBox (box)), 0);
    box.setLookAndFeel (nullptr);

    juce::ComboBox plain;
    styleBox (plain, *noArrow, 100, 20);
    EXPECT_EQ (arrowInk (paintBox (plain)), 0);
    plain.setLookAndFeel (nullptr);
}

TEST (ComboBoxLooks, CustomScaleMenuHidesItsTextWhileDisabled)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_CustomScaleMenu> look;
    juce::ComboBox box;
    box.addItem ("Dorian", 1);
    box.setSelectedId (1, juce::dontSendNotification);
    box.getProperties().set ("fontsize", 0.12);
    styleBox (box, *look, 100, 24);
    box.setColour (juce::ComboBox::textColourId, comboText.withAlpha (0.4f));    // the holder's translucent text

    auto textInk = [] (const juce::Image& image) { return countPixels (image, [] (juce::Colour p) { return p.getBrightness() > 0.6f; }); };

    auto shown = paintBox (box);
    // Painting rewrites the box's own text colour. The translucent colour set above is replaced by
    // the opaque one, so it is read after painting.
    EXPECT_EQ (box.findColour (juce::ComboBox::textColourId), comboText);      // fully opaque once painted enabled
    EXPECT_GT (textInk (shown), 20);
    EXPECT_TRUE (near (shown.getPixelAt (50, 1), comboBackground.interpolatedWith (comboOutline, 0.5f), 3));

    box.setEnabled (false);
    auto hidden = paintBox (box);
    // Disabled, the text colour's alpha becomes 0 and no bright pixel remains. The top outline
    // pixel is a quarter mix instead of a half.
    EXPECT_EQ (box.findColour (juce::ComboBox::textColourId).getAlpha(), 0);
    EXPECT_EQ (textInk (hidden), 0);
    EXPECT_TRUE (near (hidden.getPixelAt (50, 1), comboBackground.interpolatedWith (comboOutline, 0.25f), 3));

    // Enabling the box again restores the opaque colour and the text, so the hiding lasts only
    // while disabled.
    box.setEnabled (true);
    EXPECT_GT (textInk (paintBox (box)), 20);
    EXPECT_EQ (box.findColour (juce::ComboBox::textColourId), comboText);
    box.setLookAndFeel (nullptr);
}

//==============================================================================
TEST (ChordNoteMenuLook, TextSplit)
{
    // Each text is cut after its note, a letter with an optional "#", and the rest forms the
    // second part. The five-character "C#maj" and the empty text give no parts.
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "C", { "C" } },
        { "C#", { "C#" } },
        { "C#m", { "C#", "m" } },
        { "C#m7", { "C#", "m7" } },
        { "C#maj", {} },
        { "", {} },
    };

    for (auto& [text, parts] : cases)
        EXPECT_EQ (OvCLAF_ChordNoteMenu::splitText (text), parts) << text;
}

TEST (ChordNoteMenuLook, LabelDrawsOneOrTwoLinesOrNothing)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_ChordNoteMenu> look;

    auto paintText = [&] (const juce::String& text)
    {
        juce::ComboBox box;
        // An empty text still needs an item, but it is left unselected so the box shows no text.
        box.addItem (text.isEmpty() ? "x" : text, 1);

        if (text.isNotEmpty())
            box.setSelectedId (1, juce::dontSendNotification);

        styleBox (box, *look, 30, 40);
        auto image = paintBox (box);
        box.setLookAndFeel (nullptr);
        // The clip keeps the outline out. Bounds are relative to the clip, which is why the box's
        // middle rows, 18 and 20 of 40, appear below as 18 - 2 and 20 - 2.
        return boundsOf (image.getClippedImage ({ 2, 2, 26, 36 }), [] (juce::Colour p) { return p.getBrightness() > 0.6f; });
    };

    // One or two characters: one line, the single one larger.
    auto one = paintText ("C"), two = paintText ("Db");
    EXPECT_FALSE (one.isEmpty());
    // One character is drawn larger than two.
    EXPECT_GT (one.getHeight(), two.getHeight());

    // Three or four: two lines, one above the middle and one below.
    auto four = paintText ("C#m7");
    EXPECT_LT (four.getY(), 18 - 2);
    EXPECT_GT (four.getBottom(), 20 - 2);

    EXPECT_TRUE (paintText ("C#maj").isEmpty());
    EXPECT_TRUE (paintText ({}).isEmpty());
}
