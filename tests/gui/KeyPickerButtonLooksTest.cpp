// The key-picker windows' button looks, painted into images and probed.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "resources/OvKeva_IconData.h"

#include <gtest/gtest.h>

using namespace ovtest;

// The test checks which icon each text selects, plus the colours for hover, toggled, disabled and
// unknown-text buttons.
TEST (CloseButtonLook, IconsByTextAndTheTwoKindsOfHover)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_CloseButton> look;
    // On a 40 px button, 3 % of the height is 1.2, which leaves 40 - 2 × 1.2 = 37.6 for the icon
    // area.
    const juce::Rectangle<float> area (1.2f, 1.2f, 37.6f, 37.6f);     // 3 % of the height inside
    // These colours are the ones inkOf must tell the wanted ink apart from.
    const std::vector<juce::Colour> all { palette::button, palette::on, palette::textOff, palette::textOn };

    const std::pair<const char*, juce::Path> icons[] = {
        { "Close", ovIconPath (svgCloseData) },
        { "Sort", ovIconPath (svgSortData) },
        { "Eraser", ovIconPath (svgEraserData) },
        { "Key", ovIconPath (svgKeyData) },
    };

    for (auto& [text, icon] : icons)
    {
        juce::TextButton b;
        styleButton (b, text, 40, 40);
        // An overlap above 0.8 means the text-off ink covers most of the expected icon path inside
        // the area.
        EXPECT_GT (overlapWithIcon (paintButton (*look, b), inkOf (palette::textOff, all), icon, area), 0.8) << text;
    }

    // A plain button lights its icon in the on colour under the mouse; a
    // toggling one tints its area instead and keeps the text colours.
    juce::TextButton b;
    styleButton (b, "Close", 40, 40);
    // The third argument paints the button under the mouse.
    EXPECT_GT (countPixels (paintButton (*look, b, true), inkOf (palette::on, all)), 100);

    b.setClickingTogglesState (true);
    auto tinted = paintButton (*look, b, true);
    // At pixel (1, 1), the hovered toggling button shows its own colour with the on colour
    // overlaid at 10 %.
    EXPECT_TRUE (near (tinted.getPixelAt (1, 1), palette::button.overlaidWith (palette::on.withAlpha (0.1f))));
    EXPECT_GT (countPixels (tinted, inkOf (palette::textOff, all)), 100);

    b.setToggleState (true, juce::dontSendNotification);
    EXPECT_GT (countPixels (paintButton (*look, b), inkOf (palette::textOn, all)), 100);

    // Disabled: outline only.
    b.setToggleState (false, juce::dontSendNotification);
    // The filled count is taken while the button is enabled, so the disabled drawing must leave
    // fewer than half as many non-button pixels.
    auto filled = countPixels (paintButton (*look, b), inkOf (palette::textOff, all));
    b.setEnabled (false);
    EXPECT_LT (countPixels (paintButton (*look, b), [] (juce::Colour p) { return ! near (p, palette::button, 8); }), filled / 2);

    // Another text: the fills alone ("bglayercolor" is a clear dark grey unless set).
    b.setEnabled (true);
    b.setButtonText ("close");
    auto blank = paintButton (*look, b);
    // Lower-case "close" matches no icon, so every pixel stays the button colour; the text match
    // is case-sensitive.
    EXPECT_EQ (countPixels (blank, [] (juce::Colour p) { return p != palette::button; }), 0);

    // The property is read as a hex ARGB string and overlaid on the fill, as the centre pixel
    // shows.
    b.getProperties().set ("bglayercolor", "80ffffff");
    EXPECT_TRUE (near (paintButton (*look, b).getPixelAt (20, 20), palette::button.overlaidWith (juce::Colour (0x80ffffff))));
}

TEST (PowerButtonLook, IconColourFollowsTheToggleState)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_PowerButton> look;
    juce::TextButton b;
    styleButton (b, {}, 30, 30);

    const std::vector<juce::Colour> all { palette::button, palette::textOff, palette::textOn };
    const juce::Rectangle<float> area (1.0f, 1.0f, 28.0f, 28.0f);

    EXPECT_GT (overlapWithIcon (paintButton (*look, b), inkOf (palette::textOff, all), ovIconPath (onoffSvgData), area), 0.8);

    b.setToggleState (true, juce::dontSendNotification);
    auto on = paintButton (*look, b);
    EXPECT_GT (overlapWithIcon (on, inkOf (palette::textOn, all), ovIconPath (onoffSvgData), area), 0.8);
    // Without hover, the left edge keeps the button colour; the hover check below finds a text-on
    // frame at the same pixel.
    EXPECT_TRUE (near (on.getPixelAt (0, 15), palette::button));

    EXPECT_TRUE (near (paintButton (*look, b, true).getPixelAt (0, 15), palette::textOn));     // hover frame
}

TEST (ScaleKeyButtonLook, NoteNameKeyFillAndDisabledFrame)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_ScaleKeyButton> look;
    juce::TextButton b;
    styleButton (b, "text plays no part", 20, 60);

    // The key's body is the button colour at 80 % over the background.
    const auto body = palette::background.overlaidWith (palette::button.withAlpha (0.8f));
    auto note = [&] (const juce::Image& image, juce::Colour ground)
    {
        // The note's bounds are those of the text-off pixels, told apart from the key's ground,
        // the button colour and the background.
        return boundsOf (image, inkOf (palette::textOff, { ground, palette::button, palette::background }));
    };

    // Without "dispnote" the key shows "-", in the square at its bottom.
    auto dash = note (paintButton (*look, b), body);
    // The dash is wider than twice its height and starts below y 41, with 60 - 1 - 18 = 41 marking
    // the bottom square.
    EXPECT_GT (dash.getWidth(), 2 * dash.getHeight());
    EXPECT_GT (dash.getY(), 60 - 1 - 18);
    EXPECT_TRUE (near (paintButton (*look, b).getPixelAt (10, 10), body));

    b.getProperties().set ("dispnote", "C#");
    auto name = note (paintButton (*look, b), body);
    EXPECT_GT (name.getHeight(), 5);
    EXPECT_GE (name.getY(), 60 - 1 - 18);

    // Toggled: filled with the on colour, the note in the text-on colour.
    b.setToggleState (true, juce::dontSendNotification);
    auto lit = paintButton (*look, b);
    EXPECT_TRUE (near (lit.getPixelAt (10, 10), palette::on));
    EXPECT_GT (countPixels (lit, inkOf (palette::textOn, { palette::on })), 5);

    // Disabled: a dark frame and no note.
    b.setEnabled (false);
    auto off = paintButton (*look, b);
    EXPECT_FALSE (near (off.getPixelAt (1, 30), palette::background, 6));
    // The clip from 3 to 17 across and 3 to 57 down holds only background, so the disabled key
    // draws neither fill nor note.
    EXPECT_EQ (countPixels (off.getClippedImage ({ 3, 3, 14, 54 }), [] (juce::Colour p) { return p != palette::background; }), 0);
}
