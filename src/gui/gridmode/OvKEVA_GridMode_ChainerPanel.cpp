/*
 * Stacks three chainer units on one spot between a chainer selector and the swing and humanize
 * rows, and shows one unit at a time. The selector click, a preset change, an initialisation and
 * the first show 200 ms after construction all restart the same timer. Its callback reads the
 * selector's value and shows only that unit. At construction, each unit's LED row is tied to its
 * chainer's playing step in the chainer model.
 */
#include "gui/gridmode/OvKEVA_GridMode_ChainerPanel.h"

namespace
{
    constexpr int firstShowDelayMs = 200;
}

OvKEVA_GridMode_ChainerPanel::OvKEVA_GridMode_ChainerPanel (KevaGridModeChainerData& chainers)
    : chainerData (chainers)
{
    setComponentID ("chainermain");

    addAndMakeVisible (chainerSelButton);
    addAndMakeVisible (swingPanel);
    addAndMakeVisible (humanizePanel);

    for (int i = 0; i < numUnits; ++i)
    {
        auto& unit = units[(size_t) i];
        addAndMakeVisible (unit);
        unit.setTrkIndex (i);
        // Unit 0 is shown until the timer first fires.
        unit.setVisible (i == 0);
        unit.setEnabled (i == 0);

        auto& leds = unit.gridPanel->getLedRow();
        // referTo shares the model's value, and the LED row listens for its changes.
        leds.playingStep.referTo (chainerData.chner[i].playingChainStep);
        leds.playingStep.addListener (&leds);
    }

    juce::Component::SafePointer<OvKEVA_GridMode_ChainerPanel> self (this);
    // The delayed start first checks that the panel still exists, since the delay can outlast it.
    juce::Timer::callAfterDelay (firstShowDelayMs, [self]
    {
        if (self != nullptr)
            self->startTimer (showUnitTimer, showUnitDelayMs);
    });
}

OvKEVA_GridMode_ChainerPanel::~OvKEVA_GridMode_ChainerPanel()
{
    // Stopping the timer keeps a pending show from running during destruction.
    stopTimer (showUnitTimer);
}

//==============================================================================
void OvKEVA_GridMode_ChainerPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree)
{
    for (auto& unit : units)
        unit.setAttachment (state, mainTree);

    chainerSelButton.setAttachment (state, "chnersel");
    swingPanel.setAttachment (state);
    humanizePanel.setAttachment (state);
}

void OvKEVA_GridMode_ChainerPanel::setFocusedTrkIndex (int chainer)
{
    // A changed selection writes "chnersel" and shows that unit through the
    // selector's click path.
    chainerSelButton.setValue ((float) juce::jlimit (0, numUnits - 1, chainer));
}

void OvKEVA_GridMode_ChainerPanel::snapShotChanged (int chainer)
{
    // Any other index is ignored.
    if (juce::isPositiveAndBelow (chainer, numUnits))
        units[(size_t) chainer].snapShotChanged (chainerData);
}

void OvKEVA_GridMode_ChainerPanel::initAllTriggered()
{
    for (auto& unit : units)
        unit.snapShotChanged (chainerData);

    // The reload happens at once, but the shown unit only changes when the timer fires.
    startTimer (showUnitTimer, showUnitDelayMs);
}

void OvKEVA_GridMode_ChainerPanel::presetChanged()
{
    startTimer (showUnitTimer, showUnitDelayMs);
}

void OvKEVA_GridMode_ChainerPanel::chainerSelButtonClicked()
{
    startTimer (showUnitTimer, showUnitDelayMs);
}

void OvKEVA_GridMode_ChainerPanel::timerCallback (int timerID)
{
    if (timerID != showUnitTimer)
        return;

    // The timer is stopped so it fires once per start. The selector value is clamped to 0..2, so
    // some unit always shows.
    stopTimer (showUnitTimer);
    showUnit (juce::jlimit (0, numUnits - 1, (int) chainerSelButton.paramSlider.getValue()));
}

void OvKEVA_GridMode_ChainerPanel::showUnit (int index)
{
    for (int i = 0; i < numUnits; ++i)
    {
        auto& unit = units[(size_t) i];
        unit.setVisible (i == index);
        unit.setEnabled (i == index);
    }
}

int OvKEVA_GridMode_ChainerPanel::getShownUnit() const
{
    // Returns the first unit that is both visible and enabled.
    for (int i = 0; i < numUnits; ++i)
        if (units[(size_t) i].isVisible() && units[(size_t) i].isEnabled())
            return i;

    return -1;
}

//==============================================================================
void OvKEVA_GridMode_ChainerPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void OvKEVA_GridMode_ChainerPanel::resized()
{
    // For a 506 by 502 panel: h 500, selectorH 42 and bottomH min(92, 458) = 92. Swing gets 45
    // pixels and humanize 46, and the units sit at y 44 with height 364.
    const int h = getHeight() - 2;
    const int w = juce::jmax (0, getWidth() - 4);

    const int selectorH = (int) (0.085f * (float) h);
    chainerSelButton.setBounds (2, 2, w, juce::jmax (0, selectorH - 2));

    // The bottom area's first pixel row stays empty.
    const int bottomH = juce::jmin ((int) (2.2f * (float) selectorH), h - selectorH);
    const int swingH = juce::jmax (0, (int) (0.5f * (float) (bottomH - 1)));
    swingPanel.setBounds (2, 2 + h - bottomH, w, swingH);
    humanizePanel.setBounds (2, 2 + h - bottomH + swingH, w, juce::jmax (0, bottomH - 1 - swingH));

    const int middleH = h - selectorH - bottomH;

    for (auto& unit : units)
        unit.setBounds (2, selectorH + 2, w, juce::jmax (0, middleH - 2));
}
