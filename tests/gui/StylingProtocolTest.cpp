// Reading the style hints that panels leave in a widget's properties.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Style.h"

#include <gtest/gtest.h>

TEST (StylingProtocol, ColoursParseTheirHexDigits)
{
    const std::vector<std::pair<const char*, juce::uint32>> cases {
        { "ff202020", 0xff202020 },
        { "0xff202020", 0xff202020 },
        { "FF202020", 0xff202020 },
        { "#ff202020", 0xff202020 },
        { "ff 20-20:20", 0xff202020 },      // anything but a hex digit is skipped
        { "202020", 0x00202020 },           // fewer than eight digits: alpha 0
        { "0x00202020", 0x00202020 },
        { "abff202020", 0xff202020 },       // the last eight digits count
        { "", 0 },
        { "none", 0x0000000e },             // only the 'e' is a digit
    };

    for (auto& [text, argb] : cases)
        EXPECT_EQ (OvStyle::parseColour (text).getARGB(), argb) << text;
}

TEST (StylingProtocol, NumbersAndIntegersParseTheirLeadingValue)
{
    EXPECT_DOUBLE_EQ (OvStyle::parseNumber ("0.6"), 0.6);
    EXPECT_DOUBLE_EQ (OvStyle::parseNumber ("  0.25 px"), 0.25);
    EXPECT_DOUBLE_EQ (OvStyle::parseNumber ("-1.5"), -1.5);
    EXPECT_DOUBLE_EQ (OvStyle::parseNumber ("abc"), 0.0);
    EXPECT_DOUBLE_EQ (OvStyle::parseNumber (""), 0.0);

    // Not finite is no number either: a look would draw with it otherwise.
    for (auto text : { "nan", "NaN", "inf", "-inf", "1e400", "-1e400" })
        EXPECT_DOUBLE_EQ (OvStyle::parseNumber (text), 0.0) << text;

    EXPECT_EQ (OvStyle::parseInt ("3"), 3);
    EXPECT_EQ (OvStyle::parseInt (" 8 "), 8);
    EXPECT_EQ (OvStyle::parseInt ("3.7"), 3);
    EXPECT_EQ (OvStyle::parseInt ("x"), 0);
}

TEST (StylingProtocol, ReadersTakeValuesThroughTheirTextForm)
{
    juce::Component c;
    auto& props = c.getProperties();

    props.set (OvStyle::Keys::fontsize, 0.6);
    EXPECT_DOUBLE_EQ (OvStyle::getNumber (c, OvStyle::Keys::fontsize, 0.3), 0.6);
    props.set (OvStyle::Keys::fontsize, "0.6");
    EXPECT_DOUBLE_EQ (OvStyle::getNumber (c, OvStyle::Keys::fontsize, 0.3), 0.6);
    props.set (OvStyle::Keys::fontsize, "large");
    EXPECT_DOUBLE_EQ (OvStyle::getNumber (c, OvStyle::Keys::fontsize, 0.3), 0.0);

    // Absent keys give the default, converted the same way.
    EXPECT_DOUBLE_EQ (OvStyle::getNumber (c, OvStyle::Keys::fontsize2, "0.58"), 0.58);
    EXPECT_EQ (OvStyle::getColour (c, OvStyle::Keys::bglayercolor, "0x00202020"), juce::Colour (0x00202020));
    EXPECT_EQ (OvStyle::getInt (c, OvStyle::Keys::ssp, 0), 0);
    EXPECT_EQ (OvStyle::getText (c, OvStyle::Keys::fontface, "Medium"), "Medium");

    props.set (OvStyle::Keys::ssp, 8);
    EXPECT_EQ (OvStyle::getInt (c, OvStyle::Keys::ssp, 0), 8);
    props.set (OvStyle::Keys::bgcolor, juce::Colour (0xff121212).toString());
    EXPECT_EQ (OvStyle::getColour (c, OvStyle::Keys::bgcolor, "0xff000000"), juce::Colour (0xff121212));
    props.set (OvStyle::Keys::isactive, true);
    EXPECT_EQ (OvStyle::getInt (c, OvStyle::Keys::isactive, 0), 1);
}

TEST (StylingProtocol, KeysBuiltAtRunTime)
{
    EXPECT_EQ (OvStyle::Keys::modTrackColour (1).toString(), "mod1trkcolor");
    EXPECT_EQ (OvStyle::Keys::modTrackColour (2).toString(), "mod2trkcolor");
    EXPECT_EQ (OvStyle::Keys::polIndex (1).toString(), "polindex1");
    EXPECT_EQ (OvStyle::Keys::polIndex (12).toString(), "polindex12");
}

// A widget that fills itself with its "bgcolor", the way the looks paint the
// surface behind a body.
TEST (StylingProtocol, BackgroundColourPaintsAsWritten)
{
    struct Probe : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.fillAll (OvStyle::getColour (*this, OvStyle::Keys::bgcolor, "0xff000000"));
        }
    } probe;

    probe.setSize (4, 4);

    auto paintWith = [&] (const juce::var& value)
    {
        probe.getProperties().set (OvStyle::Keys::bgcolor, value);
        return ovtest::paintComponent (probe).getPixelAt (2, 2);
    };

    EXPECT_EQ (paintWith ("ff202020"), juce::Colour (0xff202020));
    EXPECT_EQ (paintWith ("0xff202020"), juce::Colour (0xff202020));
    EXPECT_TRUE (ovtest::isTransparent (paintWith ("202020")));

    probe.getProperties().remove (OvStyle::Keys::bgcolor);
    EXPECT_EQ (ovtest::paintComponent (probe).getPixelAt (2, 2), juce::Colours::black);

    // Properties that widgets keep for themselves change nothing.
    probe.getProperties().set ("istextdisp", 1);
    EXPECT_EQ (ovtest::paintComponent (probe).getPixelAt (2, 2), juce::Colours::black);
}
