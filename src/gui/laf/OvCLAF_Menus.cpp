// Looks of the right-click MIDI-learn menus and of the combo boxes.

#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Style.h"

namespace Keys = OvStyle::Keys;

namespace
{
// The four colours a box is painted with, fetched together once per paint so each look's
// drawComboBox works from one consistent set.
struct ComboColours
{
    juce::Colour background, text, outline, arrow;
};

// Each colour comes from findColour, so a colour set on the box itself wins and otherwise the
// look-and-feel's colour for that id is used.
ComboColours comboColours (const juce::ComboBox& box)
{
    return { box.findColour (juce::ComboBox::backgroundColourId), box.findColour (juce::ComboBox::textColourId),
             box.findColour (juce::ComboBox::outlineColourId), box.findColour (juce::ComboBox::arrowColourId) };
}

// The up and down triangles of a stepping box, in the area of its button.
void fillUpDownArrows (juce::Graphics& g, float bx, float by, float bw, float bh)
{
    // The triangles span the middle third of the button's width with their tips on the centre
    // line; for bw = 30 the bases run from bx + 9.9 to bx + 20.1 and the tips sit at bx + 15.
    const auto left = bx + 0.33f * bw, right = bx + (1.0f - 0.33f) * bw, centre = bx + 0.5f * bw;

    juce::Path arrows;
    // The upper triangle has its base at 45% of the height and its tip 20% higher, pointing up;
    // the lower one mirrors it from 55% down to 75%, so a tenth of the height separates them.
    arrows.addTriangle (left, by + 0.45f * bh, right, by + 0.45f * bh, centre, by + (0.45f - 0.2f) * bh);
    arrows.addTriangle (left, by + 0.55f * bh, right, by + 0.55f * bh, centre, by + (0.55f + 0.2f) * bh);
    g.fillPath (arrows);
}

// The font of the flat boxes: the "fontface" face at "fontsize" of the height, as a point height.
juce::Font flatMenuFont (const juce::ComboBox& box)
{
    // The size is rounded to a whole number before use; with the default 0.6 and a box 22 px high,
    // 13.2 becomes a 13-point font.
    auto size = (float) juce::roundToInt (OvStyle::getNumber (box, Keys::fontsize, 0.6) * box.getHeight());
    return OvDraw::pointFont (OvStyle::getText (box, Keys::fontface, OvStyle::Faces::semiBold), size);
}

// The font of the stepping boxes: a point height of "fontsize" (0.58) of the height.
juce::Font steppingMenuFont (const juce::ComboBox& box, const juce::String& face)
{
    // The size follows the box's height; a 24 px box with the default gives 13.92, rounded to 14
    // points.
    auto size = (float) juce::roundToInt (OvStyle::getNumber (box, Keys::fontsize, 0.58) * box.getHeight());
    return OvDraw::pointFont (face, size);
}

// The font of the boxes sized by their width: a plain height of "fontsize" of the width.
juce::Font widthScaledFont (const juce::ComboBox& box, double defaultSize)
{
    // Unlike the other two fonts this one follows the width: a 40 px wide box with a default of
    // 0.55 gets a height of 22.
    auto size = (float) juce::roundToInt (OvStyle::getNumber (box, Keys::fontsize, defaultSize) * box.getWidth());
    return OvDraw::font (OvStyle::Faces::medium, size);
}

// The text label of a box: its bounds, the look's font, centred, squeezed down to a tenth if need be.
void placeText (juce::ComboBox& box, juce::Label& label, juce::LookAndFeel& look, juce::Rectangle<int> bounds)
{
    // The width is clamped at zero because callers pass a box width minus an arrow strip, which
    // can go negative on a very narrow box.
    label.setBounds (bounds.withWidth (juce::jmax (0, bounds.getWidth())));
    // The font comes back through the look's own getComboBoxFont, so each look's override sets the
    // size of its label text.
    label.setFont (look.getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centred);
    label.setMinimumHorizontalScale (0.1f);
}

// The label of a box that leaves the right-hand part of its width to its arrow.
void placeTextBesideArrow (juce::ComboBox& box, juce::Label& label, juce::LookAndFeel& look, double arrowFraction)
{
    const auto w = box.getWidth();
    // The label starts 2 px in and is the box width less the arrow strip; a 100 px box with a
    // fraction of 0.1 gets a label 90 px wide at x = 2.
    placeText (box, label, look, { 2, 0, w - juce::roundToInt (arrowFraction * w), box.getHeight() });
}
} // namespace

//==============================================================================
void OvCLAF_MidiLearnPopMenu::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // Fixed colours, not read from the style properties: a near-black fill and a 2 px grey border
    // drawn inside the menu's bounds.
    g.fillAll (juce::Colour (0xff101010));
    g.setColour (juce::Colour (0xff808080));
    g.drawRect (0, 0, width, height, 2);
}

// Lays a row out from the left as an icon or tick column, the item text and, at the right, a
// submenu arrow and a right-aligned shortcut, shrinking the working rectangle r as each part takes
// its share.
void OvCLAF_MidiLearnPopMenu::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                 bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                                 bool hasSubMenu, const juce::String& text,
                                                 const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                                 const juce::Colour* textColourToUse)
{
    const auto menuText = findColour (juce::PopupMenu::textColourId);

    if (isSeparator)
    {
        auto r = area.reduced (5, 0);
        // Removes just under half the height so the one-pixel line lands on the middle row; for a
        // row 21 px high, 10 rows are removed and the line is drawn at row 10.
        r.removeFromTop (juce::roundToInt ((float) r.getHeight() * 0.5f - 0.5f));

        g.setColour (menuText.withAlpha (0.3f));
        g.fillRect (r.removeFromTop (1));
        return;
    }

    // The one-pixel inset keeps the highlight fills of adjacent rows from touching.
    auto r = area.reduced (1);

    // Only an active highlighted row gets the light fill, and its text switches to a dark colour
    // to stay readable on it.
    if (isHighlighted && isActive)
    {
        g.setColour (juce::Colour (0xffa0a0a0));
        g.fillRect (r);
        g.setColour (juce::Colour (0xff202020));
    }
    else
    {
        // A highlighted inactive row (an information item) gets no fill.
        auto colour = textColourToUse != nullptr ? *textColourToUse : menuText;
        // A caller-supplied text colour overrides the menu's text colour; inactive rows draw it at
        // half its alpha.
        g.setColour (colour.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    }

    // The side inset is 5 px at most and a twentieth of the width on narrow menus: a 60 px wide
    // row gets 3 px.
    r.reduce (juce::jmin (5, area.getWidth() / 20), 0);

    auto font = getPopupMenuFont();
    // The font is capped so the row stays at least 1.3 times its height; a row 26 px tall limits
    // the font to 20.
    const auto maxFontHeight = (float) r.getHeight() / 1.3f;

    if (font.getHeight() > maxFontHeight)
        font.setHeight (maxFontHeight);

    g.setFont (font);

    // The icon column is as wide as the capped font height and is taken on every row, icon or not,
    // so the text of all rows starts at the same x.
    auto iconArea = r.removeFromLeft (juce::roundToInt (maxFontHeight)).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
        // Only a row with an icon gets the extra gap of half a font height; ticked rows put their
        // text straight after the column.
        r.removeFromLeft (juce::roundToInt (maxFontHeight * 0.5f));
    }
    else if (isTicked)
    {
        auto tick = getTickShape (1.0f);
        // The tick is narrowed by a fifth of the column width on each side.
        OvDraw::fillIcon (g, tick, iconArea.reduced (iconArea.getWidth() / 5.0f, 0.0f));
    }

    if (hasSubMenu)
    {
        // The arrow's size comes from the uncapped popup menu font, not the capped one used for
        // the text.
        const auto arrowHeight = 0.6f * getPopupMenuFont().getAscent();
        // The strip taken off the right is the arrow height truncated to whole pixels; the chevron
        // starts at its left edge and reaches 0.6 of its height to the right, stroked 2 px wide.
        const auto x = (float) r.removeFromRight ((int) arrowHeight).getX();
        const auto y = (float) r.getCentreY();

        juce::Path arrow;
        arrow.startNewSubPath (x, y - arrowHeight * 0.5f);
        arrow.lineTo (x + arrowHeight * 0.6f, y);
        arrow.lineTo (x, y + arrowHeight * 0.5f);
        g.strokePath (arrow, juce::PathStrokeType (2.0f));
    }

    // Keeps a 3 px gap between the text and the right edge or arrow.
    r.removeFromRight (3);
    // The text is held to a single line; drawFittedText squeezes or truncates it to fit r.
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    // The shortcut is drawn right-aligned in the same rectangle as the text, at three quarters of
    // the text height and 95% of its width.
    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = font;
        shortcutFont.setHeight (font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

//==============================================================================
void OvCLAF_FlatMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                    juce::ComboBox& box)
{
    // Paints the bgcolor behind everything, then a rounded body inset by 1 px in the box's
    // background and outline colours, and a drop-down triangle in its arrow colour.
    const auto c = comboColours (box);
    g.fillAll (OvStyle::getColour (box, Keys::bgcolor, OvDraw::opaqueBlack));

    // Width and height less 2 for the 1 px inset on each side, kept at zero or above for tiny
    // boxes.
    const auto w = (float) juce::jmax (0, width - 2), h = (float) juce::jmax (0, height - 2);
    const auto corner = (float) OvStyle::getNumber (box, Keys::corner, 0);

    g.setColour (c.background);
    g.fillRoundedRectangle (1.0f, 1.0f, w, h, corner);
    g.setColour (c.outline);
    g.drawRoundedRectangle (1.0f, 1.0f, w, h, corner, 1.0f);

    // A drop-down triangle at the right end, "arrowsize" of the width.
    const auto aw = (float) juce::jmin ((int) (OvStyle::getNumber (box, Keys::arrowsize, 0.1) * w), (int) w);
    // The triangle is 2 px narrower than its strip and starts 2 px into it; with a 100 px box, w =
    // 98 and the default 0.1, aw = 9, tw = 7 and x0 = 91, so the triangle spans 91 to 98.
    const auto tw = juce::jmax (0.0f, aw - 2.0f);
    const auto x0 = w - aw + 2.0f;
    // The triangle runs from 39% to 61% of the inner height below the 1 px inset, since h - 0.78h
    // is 0.22h, so it is centred vertically; with h = 18 it spans about 8 to 12.
    const auto top = 1.0f + 0.39f * h;

    juce::Path arrow;
    arrow.addTriangle (x0, top, x0 + tw, top, x0 + tw * 0.5f, top + juce::jmax (0.0f, h - 0.78f * h));
    // A disabled box keeps its arrow but at 40% of the arrow colour's alpha.
    g.setColour (c.arrow.withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.4f));
    g.fillPath (arrow);
}

juce::Font OvCLAF_FlatMenu::getComboBoxFont (juce::ComboBox& box)
{
    return flatMenuFont (box);
}

void OvCLAF_FlatMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Reads arrowsize with the same 0.1 default as drawComboBox, so the label ends where the
    // triangle's strip starts.
    placeTextBesideArrow (box, label, *this, OvStyle::getNumber (box, Keys::arrowsize, 0.1));
}

//==============================================================================
void OvCLAF_CornerFlatMenu::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                          int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box)
{
    // Draws only an outline and the up and down arrows over the bgcolor fill; the box's background
    // colour is not used here.
    const auto c = comboColours (box);
    const bool enabled = box.isEnabled();
    g.fillAll (OvStyle::getColour (box, Keys::bgcolor, OvDraw::opaqueBlack));

    // A zero-sized box gets only the bgcolor fill and the arrows.
    if (width > 0 && height > 0)
    {
        // A side whose property is 1 squares both of its corners.
        auto square = [&box] (const juce::Identifier& key) { return OvStyle::getInt (box, key, 0) == 1; };
        // Only the exact value 1 squares a side; an absent property reads as 0 and leaves its
        // corners round.
        const bool l = square (Keys::corner_l), r = square (Keys::corner_r);
        const bool t = square (Keys::corner_t), b = square (Keys::corner_b);

        juce::Path body;
        // A corner keeps its 2 px rounding only if neither of its two sides is squared: corner_l =
        // 1 squares the top-left and bottom-left corners and leaves the right ones round. The
        // half-pixel inset puts the 1 px stroke on pixel centres.
        body.addRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, 2.0f, 2.0f,
                                  ! (l || t), ! (r || t), ! (l || b), ! (r || b));
        // Disabled boxes draw the outline in a much darker shade of the same colour.
        g.setColour (enabled ? c.outline : c.outline.darker (0.7f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }

    g.setColour (c.arrow.withMultipliedAlpha (enabled ? 1.0f : 0.4f));
    // The arrows fill the button rectangle the ComboBox passes in, not a strip worked out from
    // arrowsize.
    fillUpDownArrows (g, (float) buttonX, (float) buttonY, (float) buttonW, (float) buttonH);
}

juce::Font OvCLAF_CornerFlatMenu::getComboBoxFont (juce::ComboBox& box)
{
    return flatMenuFont (box);
}

void OvCLAF_CornerFlatMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The same rule as FlatMenu but with a default arrow strip of a quarter of the width.
    placeTextBesideArrow (box, label, *this, OvStyle::getNumber (box, Keys::arrowsize, 0.25));
}

//==============================================================================
void OvCLAF_SeqStepMenu::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box)
{
    // The box's background first, then the bglayercolor property painted over it as a tint layer.
    const auto c = comboColours (box);
    g.fillAll (c.background);
    g.fillAll (OvStyle::getColour (box, Keys::bglayercolor, OvDraw::transparentWhite));

    g.setColour (c.outline);
    g.drawRect (0, 0, width, height, 1);

    // The arrowflag property defaults to 1, so the arrows show unless it is set to 0 or below.
    if (OvStyle::getInt (box, Keys::arrowflag, 1) > 0)
    {
        // The arrows take the text colour, not the arrow colour, at 60% alpha or 30% when
        // disabled.
        g.setColour (c.text.withMultipliedAlpha (box.isEnabled() ? 0.6f : 0.3f));
        fillUpDownArrows (g, (float) buttonX, (float) buttonY, (float) buttonW, (float) buttonH);
    }
}

juce::Font OvCLAF_SeqStepMenu::getComboBoxFont (juce::ComboBox& box)
{
    return steppingMenuFont (box, OvStyle::Faces::semiBold);
}

void OvCLAF_SeqStepMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // A fixed fifth of the width is left for the arrows here, not read from the style.
    placeTextBesideArrow (box, label, *this, 0.2);
}

//==============================================================================
void OvCLAF_NoArrowMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                       juce::ComboBox& box)
{
    const auto c = comboColours (box);
    // The same fill, tint and frame as SeqStepMenu, with no arrows.
    g.fillAll (c.background);
    g.fillAll (OvStyle::getColour (box, Keys::bglayercolor, OvDraw::transparentWhite));

    g.setColour (c.outline);
    g.drawRect (0, 0, width, height, 1);
}

juce::Font OvCLAF_NoArrowMenu::getComboBoxFont (juce::ComboBox& box)
{
    return steppingMenuFont (box, OvStyle::Faces::medium);
}

void OvCLAF_NoArrowMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // With no arrow the label takes the box's whole bounds.
    placeText (box, label, *this, box.getLocalBounds());
}

//==============================================================================
void OvCLAF_CustomScaleMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                           juce::ComboBox& box)
{
    // Both colours are read before the text colour is rewritten below; since withAlpha sets alpha
    // rather than multiplying it, a text colour hidden on a disabled paint is restored on the next
    // enabled one.
    const auto c = comboColours (box);
    const bool enabled = box.isEnabled();
    g.fillAll (c.background);

    // The box's label takes its text colour from the box: the text vanishes
    // while the box is disabled and shows fully opaque when it is enabled.
    box.setColour (juce::ComboBox::textColourId, c.text.withAlpha (enabled ? 1.0f : 0.0f));

    // The outline drops to half alpha while disabled.
    g.setColour (c.outline.withAlpha (enabled ? 1.0f : 0.5f));
    g.drawRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2), 2.0f, 1.0f);
}

juce::Font OvCLAF_CustomScaleMenu::getComboBoxFont (juce::ComboBox& box)
{
    // Scales with the width, default 0.55.
    return widthScaledFont (box, 0.55);
}

void OvCLAF_CustomScaleMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    placeText (box, label, *this, box.getLocalBounds());
}

//==============================================================================
juce::StringArray OvCLAF_ChordNoteMenu::splitText (const juce::String& text)
{
    // Splits a label into at most two lines by length: one or two characters stay whole, three or
    // four split after the second, so "Abcd" gives "Ab" and "cd" and "Abc" gives "Ab" and "c".
    // Empty text and text of five or more characters give an empty array.
    switch (text.length())
    {
        case 1:
        case 2:  return { text };
        case 3:
        case 4:  return { text.substring (0, 2), text.substring (2) };
        default: return {};
    }
}

// Only the fill and a rounded outline; the text is drawn by this look's drawLabel.
void OvCLAF_ChordNoteMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                         juce::ComboBox& box)
{
    const auto c = comboColours (box);
    g.fillAll (c.background);
    g.setColour (c.outline);
    g.drawRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2), 2.0f, 1.0f);
}

juce::Font OvCLAF_ChordNoteMenu::getComboBoxFont (juce::ComboBox& box)
{
    // Scales with the width, default 0.65.
    return widthScaledFont (box, 0.65);
}

void OvCLAF_ChordNoteMenu::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    placeText (box, label, *this, box.getLocalBounds());
}

// Replaces the label's normal drawing with one or two lines from splitText, using the label's
// font, which placeText set from getComboBoxFont.
void OvCLAF_ChordNoteMenu::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto parts = splitText (label.getText());

    // Text that splitText rejects, empty or longer than four characters, leaves the label blank.
    if (parts.isEmpty())
        return;

    const auto w = label.getWidth(), h = label.getHeight();
    auto font = label.getFont();
    g.setColour (label.findColour (juce::Label::textColourId));

    auto draw = [&g] (const juce::String& text, juce::Rectangle<int> area)
    {
        OvDraw::drawFittedLine (g, text, area, juce::Justification::centred, 0.5f);
    };

    if (parts.size() == 1)
    {
        // One note name large, a two-character one a little smaller.
        g.setFont (font.withHeight ((parts[0].length() == 1 ? 0.9f : 0.68f) * (float) h));
        // A single part is drawn over the whole label; a 30 px label gets a 27 px font for one
        // character and about 20 px for two.
        draw (parts[0], label.getLocalBounds());
        return;
    }

    // Two parts go in the top and bottom halves at the label's own font; with h = 31, half is 15,
    // so the lines sit at 0 to 15 and 15 to 30.
    const auto half = juce::jmin ((int) (0.5f * (float) h), h);
    g.setFont (font);
    draw (parts[0], { 0, 0, w, half });
    draw (parts[1], { 0, half, w, half });
}
