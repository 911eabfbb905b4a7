/*
 * Lays out and coordinates one track's eight block units and its vertical page selector. Once
 * setAttachment has hooked the selector, each change of its value moves every unit's tab to that
 * page and reports the page to the enclosing upper panel. Shift requests pass in both directions:
 * a unit's own shift goes up through this panel, which adds trkIndex, to the upper panel; a shift
 * from the track row comes down to a single unit. Units 0-3 and 4-7 share the same four places,
 * and trkPageButtonClicked chooses which half is visible and enabled.
 */
#include "gui/gridmode/OvKEVA_GridMode_Upper_StepSliderPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_UpperPanel.h"

OvKEVA_GridMode_Upper_StepSliderPanel::OvKEVA_GridMode_Upper_StepSliderPanel()
{
    for (auto& unit : units)
    {
        addAndMakeVisible (unit);
        // Until the selector is attached, every unit shows the first step parameter.
        unit.paramTabs.setCurrentTabIndex (0, true);
    }

    addAndMakeVisible (stepParamButton);
}

OvKEVA_GridMode_Upper_StepSliderPanel::~OvKEVA_GridMode_Upper_StepSliderPanel()
{
    // The callback set in setAttachment captures this; clearing it keeps a later value change from
    // calling into a panel that is being destroyed.
    stepParamButton.paramSlider.onValueChange = nullptr;
}

void OvKEVA_GridMode_Upper_StepSliderPanel::setAttachment (juce::AudioProcessorValueTreeState& state,
                                                           juce::ValueTree mainTree, int snapshot)
{
    // Both the ID and the parameter name come from trkIndex, so with trkIndex 0 they are
    // "gridssunit1" and "trk1_stepparam". trkIndex must therefore be set before this call.
    setComponentID ("gridssunit" + juce::String (trkIndex + 1));

    stepParamButton.setAttachment (state, "trk" + juce::String (trkIndex + 1) + "_stepparam");
    stepParamButton.paramSlider.onValueChange = [this] { stepParamButtonClicked(); };
    // Called once directly so the units and the upper panel pick up the parameter's current page
    // without waiting for a change.
    stepParamButtonClicked();

    // Each unit binds its own selector to the same parameter, so a change made in any unit comes
    // back here through onValueChange.
    for (auto& unit : units)
        unit.setAttachment (state, mainTree, snapshot);
}

int OvKEVA_GridMode_Upper_StepSliderPanel::getPage() const
{
    return selectedStepPage (stepParamButton);
}

void OvKEVA_GridMode_Upper_StepSliderPanel::trkPageButtonClicked (int page)
{
    if (page != 0 && page != 1)
        return;

    // With eight units, b runs 0..3. Page 0 shows units 0-3 and hides 4-7; page 1 does the
    // reverse. Hidden units are also disabled so they get no mouse input.
    for (int b = 0; b < numUnits / 2; ++b)
    {
        auto& first = units[(size_t) b];
        auto& second = units[(size_t) b + numUnits / 2];
        first.setVisible (page == 0);
        first.setEnabled (page == 0);
        second.setVisible (page == 1);
        second.setEnabled (page == 1);
    }
}

void OvKEVA_GridMode_Upper_StepSliderPanel::stepParamButtonClicked()
{
    const int page = getPage();

    // The second argument sends the tab component's change notification, just as a user's tab
    // switch would.
    for (auto& unit : units)
        unit.paramTabs.setCurrentTabIndex (page, true);

    // If no upper panel encloses this panel, only the units change.
    if (auto* upper = findParentComponentOfClass<OvKEVA_GridMode_UpperPanel>())
        upper->stepParamButtonIsChanged (page);
}

void OvKEVA_GridMode_Upper_StepSliderPanel::gridShiftArrowClicked (int block, int action)
{
    // A block outside 0..7 is ignored here, not clamped.
    if (juce::isPositiveAndBelow (block, numUnits))
        units[(size_t) block].gridShiftArrowClicked (action);
}

void OvKEVA_GridMode_Upper_StepSliderPanel::UpperShiftArrowClicked (int block, int action)
{
    // Adds this panel's track so the upper panel knows which track row to move.
    if (auto* upper = findParentComponentOfClass<OvKEVA_GridMode_UpperPanel>())
        upper->UpperShiftArrowClicked (trkIndex, block, action);
}

void OvKEVA_GridMode_Upper_StepSliderPanel::handleCommandMessage (int command)
{
    // postCommandMessage is asynchronous, so each unit handles the command later, in its own
    // handleCommandMessage.
    for (auto& unit : units)
        unit.postCommandMessage (command);
}

//==============================================================================
void OvKEVA_GridMode_Upper_StepSliderPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void OvKEVA_GridMode_Upper_StepSliderPanel::resized()
{
    // Example at width 1002: w 1000, selectorW 50, rest 950, gap1 5, a 945, u 229, gap2 7, and x0
    // = 2 + 50 + (945 - 916 - 21) / 2 = 56.
    const auto nonNegative = [] (int v) { return juce::jmax (0, v); };

    const int w = getWidth() - 2;
    const int selectorW = juce::jmin (w, (int) ((float) w * 0.05f));
    const int rest = w - selectorW;
    const int gap1 = juce::jmin (rest, juce::jmax (2, (int) ((float) rest * 0.006f)));
    const int a = rest - gap1;
    const int u = (int) ((float) a * 0.243f);
    const int gap2 = juce::jmax (1, (int) ((float) a * 0.008f));
    const int x0 = 2 + selectorW + (int) ((float) (a - 4 * u - 3 * gap2) * 0.5f);

    // Blocks 1-4 and 5-8 share the four places; laying a unit out fills its areaList.
    for (int b = 0; b < numUnits / 2; ++b)
    {
        const juce::Rectangle<int> place (x0 + b * (u + gap2), 2, nonNegative (u - 2), nonNegative (getHeight() - 4));
        units[(size_t) b].setBounds (place);
        units[(size_t) b + numUnits / 2].setBounds (place);
    }

    // Level with unit 0's first row of numbers, as tall as its bars less five pixels.
    const auto& areas = units[0].areaList;

    // Before unit 0 has been laid out its areaList is empty, and the selector gets zero height.
    if (areas.isEmpty())
        stepParamButton.setBounds (2, 2, nonNegative (selectorW - 2), 0);
    else
        stepParamButton.setBounds (2, 2 + (areas.getNumRectangles() >= 2 ? areas.getRectangle (1).getY() : 0),
                                   nonNegative (selectorW - 2),
                                   nonNegative (nonNegative (areas.getRectangle (0).getHeight() - 1) - 4));
}
