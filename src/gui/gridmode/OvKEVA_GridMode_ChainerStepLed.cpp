/*
 * Draws a row of numbered step labels that follows a Value holding the chainer's playing step and
 * lights one label in the chainer's accent. The constructor styles the labels through shared
 * look-and-feel properties. setColumns copies the grid's column rectangles and lays the labels out
 * over them. valueChanged keeps litStep equal to the lit label, or -1 when all are dark.
 */
#include "gui/gridmode/OvKEVA_GridMode_ChainerStepLed.h"

#include "gui/laf/OvCLAF_Style.h"

OvKEVA_GridMode_ChainerStepLed::OvKEVA_GridMode_ChainerStepLed()
{
    for (int i = 0; i < numLeds; ++i)
    {
        auto& led = leds[(size_t) i];
        addAndMakeVisible (led);
        led.setText (juce::String (i + 1), juce::dontSendNotification);
        led.setLookAndFeel (&look.get());
        led.setJustificationType (juce::Justification::centred);
        led.setColour (juce::Label::backgroundColourId, theme->upperAreaColor);
        // Every fourth step (1, 5, 9, ...) is numbered brighter.
        led.setColour (juce::Label::textColourId, juce::Colour (i % 4 == 0 ? 0xff787878 : 0xff3a3a3a));
        led.getProperties().set (OvStyle::Keys::bgcolor, theme->upperAreaColor.toString());
        led.getProperties().set (OvStyle::Keys::fontsize, 1.2);
        led.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
    }
}

OvKEVA_GridMode_ChainerStepLed::~OvKEVA_GridMode_ChainerStepLed()
{
    for (auto& led : leds)
        led.setLookAndFeel (nullptr);
}

void OvKEVA_GridMode_ChainerStepLed::setColumns (const juce::RectangleList<float>& gridColumns)
{
    // clearQuick keeps the array's storage, so repeated layouts don't reallocate.
    columns.clearQuick();

    for (auto& column : gridColumns)
        columns.add (column);

    resized();
}

void OvKEVA_GridMode_ChainerStepLed::valueChanged (juce::Value& value)
{
    // The engine plays steps 0..127; anything else lights the nearest end,
    // so that the lit step always names the LED that is lit.
    const int step = juce::jlimit (0, numLeds - 1, (int) value.getValue());

    // Disabled rows skip the lighting; the branch below darkens them once.
    if (isEnabled())
    {
        if (step == litStep)
            return;

        // With litStep at -1 (nothing lit yet), jmax darkens LED 0, which is already dark, so the
        // index is never negative.
        leds[(size_t) juce::jmax (litStep, 0)].setColour (juce::Label::backgroundColourId, theme->upperAreaColor);
        litStep = step;
        leds[(size_t) step].setColour (juce::Label::backgroundColourId, theme->getTrackColour (colourIndex));
    }
    else if (litStep != -1)
    {
        // Setting -1 first makes later changes on a disabled row return without touching the LEDs
        // again.
        litStep = -1;

        for (auto& led : leds)
            led.setColour (juce::Label::backgroundColourId, theme->upperAreaColor);
    }
}

void OvKEVA_GridMode_ChainerStepLed::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void OvKEVA_GridMode_ChainerStepLed::resized()
{
    // Only the first column is read: every LED takes its width and steps right by it. For column 0
    // at x 10, y 4 and width 20, LED i lands at x 11 + 20 i, y 5, width 18. With no columns every
    // LED is 0 wide at x 1.
    float x = 0.0f, y = 0.0f, width = 0.0f;

    if (! columns.isEmpty())
    {
        x = columns.getReference (0).getX();
        y = columns.getReference (0).getY();
        width = columns.getReference (0).getWidth();
    }

    const int top = juce::roundToInt (y) + 1;
    const int ledWidth = juce::jmax (0, juce::roundToInt (width) - 2);
    const int ledHeight = juce::jmax (0, getHeight() - 2);

    for (auto& led : leds)
    {
        led.setBounds (juce::roundToInt (x) + 1, top, ledWidth, ledHeight);
        x += width;
    }
}
