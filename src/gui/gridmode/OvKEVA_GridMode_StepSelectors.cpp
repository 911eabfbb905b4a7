/*
 * Makes the styles and behaviour of the step editor's selectors: the upper panel's track selector,
 * the two step-page selectors and the block unit's tool bar. Styles start from one upper-area base
 * in track 1's accent; setTrackColours later recolours a group for its own track and records the
 * track in unitIndex. The track selector turns a changed selection into a focus request to the
 * page unless showTrack is the one setting it. The tool bar is a row of push buttons whose clicks
 * go straight to the enclosing block unit.
 */
#include "gui/gridmode/OvKEVA_GridMode_StepSelectors.h"

#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/gridmode/OvKEVA_GridMode_Upper_StepSliderUnit.h"
#include "gui/widgets/OvStepKinds.h"

#include <cmath>

namespace
{
    // The palette, held while a style is made (before the group holds its own).
    using Palette = juce::SharedResourcePointer<OvKeva_ColorTheme>;

    // The same maximum bounds both the attachment and the selectable value, so a group with n
    // buttons uses n - 1.
    OvRadioGroupStyle upperStyle (juce::StringArray tooltips, double fontSize, int maxValue)
    {
        OvRadioGroupStyle s;
        s.tooltips = std::move (tooltips);
        s.fontSize = fontSize;
        s.background = Palette()->upperAreaColor;
        s.attachMax = maxValue;
        s.valueMax = maxValue;
        return s;
    }

    // Colours from the accent of track 1, in which the page selectors and
    // the tool bar start; the text is black while on.
    OvRadioGroupStyle inTrackOneColours (OvRadioGroupStyle s, float onDarker, float textOffDarker)
    {
        // The accent of track 1; setTrackColours replaces these colours for the real track later.
        const auto accent = Palette()->trkColor[0];
        s.on = accent.darker (onDarker);
        s.off = accent.withAlpha (0.1f);
        s.textOff = accent.darker (textOffDarker);
        s.textOn = juce::Colours::black;
        return s;
    }

    OvRadioGroupStyle pageStyle (double fontSize)
    {
        // Page selectors span 0..numKinds - 1, one value per step kind.
        return inTrackOneColours (upperStyle ({}, fontSize, OvStepKinds::numKinds - 1), 0.15f, 0.5f);
    }

    OvRadioGroupStyle toolStyle()
    {
        // Five tools give values 0..4, matching the Actions enum of StepCtrlButton.
        return inTrackOneColours (upperStyle ({ "Shifts the step values left",
                                                "Shifts the step values right",
                                                "Increments the step values",
                                                "Decrements the step values",
                                                "Rndomize/Clear the step values, Left click = Randomize, Right click = Clear" },
                                              0.83, 4),
                                  0.1f, 0.1f);
    }

    std::array<juce::String, OvStepKinds::numKinds> pageTexts()
    {
        std::array<juce::String, OvStepKinds::numKinds> texts;

        // Button labels come from the step-kind table, in its order, so page index k is kind k.
        for (int k = 0; k < OvStepKinds::numKinds; ++k)
            texts[(size_t) k] = OvStepKinds::kinds[k].pageText;

        return texts;
    }

    template <typename Group>
    void recolour (Group& group, juce::Colour on, juce::Colour off, juce::Colour textOff)
    {
        // Each button keeps its own text-on colour; only the on, off and text-off colours change.
        for (auto& b : group.buttons)
            OvRadioButtonGroupBase::setButtonColours (b, on, off, textOff, b.findColour (juce::TextButton::textColourOnId));
    }
}

//==============================================================================
UpperPanelTrkSelButton::UpperPanelTrkSelButton()
    : OvKEVA_GridMode_AccentSelector ({ "Track1", "Track2", "Track3" },
                                      upperStyle ({ "Edits the step values of each track" }, 1.05, 2))
{
}

void UpperPanelTrkSelButton::showTrack (int track)
{
    // asksForFocus is false only for the duration of setValue and is put back on return, so the
    // selectionClicked it may trigger asks the page for nothing.
    const juce::ScopedValueSetter<bool> quiet (asksForFocus, false);
    setValue ((float) track);
}

void UpperPanelTrkSelButton::selectionClicked (int index)
{
    if (! asksForFocus)
        return;

    if (auto* hub = OvKEVA_GridMode_Hub::find (*this))
        hub->trkSelButtonClicked (juce::jlimit (0, style.valueMax, index));
}

// The focus asks nothing when the track is focused already (the page's own
// focus changes light the button first), and none moves while a loaded state
// is on its way (the page focuses the loaded "trksel" itself).
void UpperPanelTrkSelButton::resynchronised()
{
    // Replays the current selection as a click, so it goes through the same asksForFocus and hub
    // checks.
    selectionClicked (selIndex);
}

//==============================================================================
int selectedStepPage (const OvRadioButtonGroupBase& pageSelector)
{
    const double v = pageSelector.paramSlider.getValue();
    const int last = OvStepKinds::numKinds - 1;
    // Truncates and clamps like the page's track selector: 3.9 gives page 3, 8.0 becomes 6.0 and
    // then page 5, NaN gives 0.
    return std::isfinite (v) ? juce::jlimit (0, last, (int) juce::jlimit (-1.0, (double) last + 1.0, v)) : 0;
}

//==============================================================================
StepParamButton::StepParamButton()
    : OvRadioButtonGroup (pageTexts(), pageStyle (0.9))
{
    paramSlider.setName ("StepParam");

    // The stacked buttons touch on the right, and each joins its neighbours above and below: the
    // first only downward, the last only upward.
    const int last = (int) buttons.size() - 1;

    for (int i = 0; i <= last; ++i)
    {
        int edges = juce::Button::ConnectedOnRight;

        if (i > 0)    edges |= juce::Button::ConnectedOnTop;
        if (i < last) edges |= juce::Button::ConnectedOnBottom;

        buttons[(size_t) i].setConnectedEdges (edges);
    }
}

void StepParamButton::setTrackColours (int track)
{
    unitIndex = track;
    const auto accent = theme->getTrackColour (track);
    recolour (*this, accent.darker (0.15f), accent.withAlpha (0.1f), accent.darker (0.5f));
}

void StepParamButton::resized()
{
    // Six slots stacked from the top, centred vertically.
    const int n = (int) buttons.size();
    const int h = getHeight() - 2;
    // Equal slots of the inner height with the remainder split above and below. Example: height 65
    // gives h = 63, slot 10 and y = 2.
    const int slot = juce::jmax (0, h / n);
    const int y = 1 + (int) ((float) (h - n * slot) * 0.5f);

    for (int i = 0; i < n; ++i)
        buttons[(size_t) i].setBounds (1, y + i * slot, juce::jmax (0, getWidth() - 2), slot);
}

//==============================================================================
StepParamButton2::StepParamButton2()
    : OvRadioButtonGroup (pageTexts(), pageStyle (1.0))
{
    // Every button of the row joins both its neighbours.
    for (auto& b : buttons)
        b.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
}

void StepParamButton2::setTrackColours (int track)
{
    unitIndex = track;
    const auto accent = theme->getTrackColour (track);
    recolour (*this, accent.darker (0.15f), accent.withAlpha (0.1f), accent.darker (0.7f));
}

void StepParamButton2::resized()
{
    layoutRow ((int) buttons.size());
}

//==============================================================================
StepCtrlButton::StepCtrlButton()
    : OvRadioButtonGroup ({ "left", "right", "up", "down", "dice" }, toolStyle())
{
    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        auto& b = buttons[(size_t) i];

        // Push buttons, not a radio row.
        b.setRadioGroupId (0);
        b.setClickingTogglesState (false);
        // Buttons carry component IDs "1".."5", one above their action index.
        b.setComponentID (juce::String (i + 1));

        // The four step tools repeat after 350 ms, then every 100 ms, while held; the dice fires
        // once per click.
        if (i != dice)
            b.setRepeatSpeed (350, 100);

        // The captured index is the action, so button order must match the Actions enum.
        b.onClick = [this, i] { act (i); };
    }
}

void StepCtrlButton::setTrackColours (int track)
{
    unitIndex = track;
    const auto accent = theme->getTrackColour (track);
    recolour (*this, accent.darker (0.1f), accent.withAlpha (0.1f), accent.darker (0.1f));
}

void StepCtrlButton::act (int action)
{
    // Only a block unit among the parents can take the action; elsewhere the click is dropped.
    auto* unit = findParentComponentOfClass<OvKEVA_GridMode_Upper_StepSliderUnit>();

    if (unit == nullptr)
        return;

    if (action == dice)
        unit->trigRndRst (buttons[dice].rightClicked);
    else
        unit->UpperShiftArrowClicked (action);
}

void StepCtrlButton::resized()
{
    layoutRow ((int) buttons.size(), 1);
}
