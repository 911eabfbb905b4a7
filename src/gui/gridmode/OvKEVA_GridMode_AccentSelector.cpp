/*
 * Colours each of the three selector buttons in the accent of its index, and joins their edges so
 * the three read as one connected row.
 */
#include "gui/gridmode/OvKEVA_GridMode_AccentSelector.h"

OvKEVA_GridMode_AccentSelector::OvKEVA_GridMode_AccentSelector (std::array<juce::String, 3> texts,
                                                                const OvRadioGroupStyle& s)
    : OvRadioButtonGroup (std::move (texts), s)
{
    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        const auto accent = theme->trkColor[i];
        setButtonColours (buttons[(size_t) i], accent.darker (0.11f), theme->upperAreaColor, juce::Colour (0xff707070), accent);
        // Only the first button keeps a free left edge; every other button is joined on both
        // sides.
        buttons[(size_t) i].setConnectedEdges (i == 0 ? juce::Button::ConnectedOnRight
                                                      : juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    }
}

void OvKEVA_GridMode_AccentSelector::resized()
{
    layoutRow (8, 1);
}
