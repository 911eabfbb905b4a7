#pragma once

#include "gui/OvGuiBase.h"

/** The play-position LEDs over a block's step grid: lights the cell of the
    step that the engine plays in this block, from the grid model's
    play-position Value (set on the message thread from what the audio thread
    published). A negative value, a disabled strip (hidden page, track
    switched off) or no cells light nothing; a value beyond the used steps
    lights the last used cell. A change repaints only the LEDs that moved. */
class OvKEVA_GridMode_BlockLed : public OvKeva_GuiBase
{
public:
    OvKEVA_GridMode_BlockLed();
    ~OvKEVA_GridMode_BlockLed() override;

    /** Takes the step grid's cell rectangles (in its coordinates, which share
        their x with this strip): the bar behind the LEDs spans them, the LEDs
        use them scaled by 0.8 vertically. */
    void setCellRects (const juce::RectangleList<float>& gridCellRects);

    /** Follows the block's play-position Value of the grid model. */
    void setPlayPositionSource (juce::Value& source);

    void valueChanged (juce::Value&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The rectangle of the lit LED, empty when none is lit. */
    juce::Rectangle<float> getLitRect() const noexcept { return ledPath.getBounds(); }
    const juce::Path& getBarPath() const noexcept      { return barPath; }

    int trkIndex = 0;
    int blkIndex = 0;
    juce::Value playPosValue;
    juce::Colour ledColour { 0xff202020 };

private:
    void updateBarPath();
    void updateLed();

    juce::Path barPath;
    juce::Path ledPath;
    juce::Array<juce::Rectangle<float>> cellRects;
    juce::Array<juce::Rectangle<float>> ledRects;
    float barHeight = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_BlockLed)
};
