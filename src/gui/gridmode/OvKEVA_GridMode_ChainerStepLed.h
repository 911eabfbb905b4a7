#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <array>

/** The row of 128 numbered LEDs above a chainer's grid; the LED of the chain
    step that the chainer plays is lit in the chainer's accent colour.

    playingStep refers to the chainer model's playing-step Value (set on the
    message thread from what the engine published) and this row listens to
    it. Only a change repaints, and only the two LEDs concerned. While the row
    is disabled (its chainer unit is not the one shown) a change clears every
    LED once instead. Message thread only.
*/
class OvKEVA_GridMode_ChainerStepLed : public OvKeva_GuiBase
{
public:
    static constexpr int numLeds = 128;

    OvKEVA_GridMode_ChainerStepLed();
    ~OvKEVA_GridMode_ChainerStepLed() override;

    /** The palette accent (trkColor) entry of the lit LED. */
    void setColourIndex (int index) noexcept        { colourIndex = index; }
    int getColourIndex() const noexcept             { return colourIndex; }

    /** The grid's columns, which the LEDs line up with; lays the LEDs out. */
    void setColumns (const juce::RectangleList<float>& gridColumns);

    /** The lit LED (0..127), or -1 when none is. */
    int getLitStep() const noexcept                 { return litStep; }

    juce::Label& getLed (int index)                 { return leds[(size_t) index]; }

    void valueChanged (juce::Value&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Value playingStep;

private:
    juce::SharedResourcePointer<OvCLAF_StepLedLabel> look;
    int colourIndex = 0;
    int litStep = -1;
    juce::Array<juce::Rectangle<float>> columns;
    std::array<juce::Label, numLeds> leds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerStepLed)
};
