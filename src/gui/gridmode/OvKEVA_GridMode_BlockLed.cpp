/*
 * Draws a dark bar across a block's step cells and one LED inset into the cell of the current play
 * step, read from a juce::Value. setCellRects and resized rebuild both paths. valueChanged
 * rebuilds the LED and repaints only the old and new LED areas. The Value listener is added by
 * setPlayPositionSource and removed in the destructor.
 */
#include "gui/gridmode/OvKEVA_GridMode_BlockLed.h"

namespace
{
    const juce::Colour barColour { 0xff101010 };
}

OvKEVA_GridMode_BlockLed::OvKEVA_GridMode_BlockLed() = default;

OvKEVA_GridMode_BlockLed::~OvKEVA_GridMode_BlockLed()
{
    playPosValue.removeListener (this);
}

void OvKEVA_GridMode_BlockLed::setPlayPositionSource (juce::Value& source)
{
    playPosValue.referTo (source);
    playPosValue.addListener (this);
}

void OvKEVA_GridMode_BlockLed::setCellRects (const juce::RectangleList<float>& gridCellRects)
{
    cellRects.clearQuick();
    ledRects.clearQuick();

    for (const auto& r : gridCellRects)
    {
        cellRects.add (r);
        // The scale also moves y: a cell at y 10 and 20 high becomes y 8 and 16 high. x and width
        // stay the same, so the LEDs line up with the cells.
        ledRects.add (r.transformedBy (juce::AffineTransform::scale (1.0f, 0.8f)));
    }

    if (! cellRects.isEmpty())
        updateBarPath();

    // New cells can change which rectangle the current step clamps to, so the LED is rebuilt even
    // when the step has not changed.
    updateLed();
    repaint();
}

void OvKEVA_GridMode_BlockLed::updateBarPath()
{
    barPath.clear();

    if (cellRects.isEmpty())
        return;

    const float left = cellRects.getFirst().getX();
    // barHeight comes from resized, so until the first resize the bar has no height.
    barPath.addRectangle (left, 0.0f, cellRects.getLast().getRight() - 2.0f, barHeight);
}

void OvKEVA_GridMode_BlockLed::resized()
{
    barHeight = (float) getHeight();
    updateBarPath();
    updateLed();
}

void OvKEVA_GridMode_BlockLed::updateLed()
{
    // A void Value (nothing played yet) lights nothing, as -1 does.
    const auto& v = playPosValue.getValue();
    // The var goes through text, so an int, a double or numeric text all read as a step; text that
    // is not a number reads as 0 and lights the first cell.
    const int step = v.isVoid() ? -1 : v.toString().getIntValue();

    ledPath.clear();

    if (ledRects.isEmpty() || ! isEnabled() || step < 0)
        return;

    // A step past the cells lights the last one: with 8 cells, step 12 uses index 7.
    const auto r = ledRects[juce::jmin (step, ledRects.size() - 1)];
    // A 1 px inset on every side; the clamps keep a cell under 2 px from giving a negative size.
    ledPath.addRectangle (r.getX() + 1.0f, r.getY() + 1.0f, juce::jmax (r.getWidth() - 2.0f, 0.0f),
                          juce::jmax (r.getHeight() - 2.0f, 0.0f));
}

void OvKEVA_GridMode_BlockLed::valueChanged (juce::Value&)
{
    const auto before = ledPath.getBounds();
    updateLed();
    const auto after = ledPath.getBounds();

    // Only the LEDs that changed are drawn again.
    if (before == after)
        return;

    if (! before.isEmpty())
        repaint (before.getSmallestIntegerContainer());

    if (! after.isEmpty())
        repaint (after.getSmallestIntegerContainer());
}

void OvKEVA_GridMode_BlockLed::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);

    if (! barPath.isEmpty())
    {
        g.setColour (barColour);
        g.fillPath (barPath);
    }

    if (! ledPath.isEmpty())
    {
        g.setColour (ledColour);
        g.fillPath (ledPath);
    }
}
