#pragma once

#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/OvRadioButtonGroup.h"

/** The selectors of the upper area that pick one of the three tracks or
    chainers shown ("Track1".."Track3", "Chainer1".."Chainer3"): each button
    in the accent colour of its index, lit in it and dark otherwise, the three
    in the first three of eight centred slots, opening onto the empty slots to
    their right. */
class OvKEVA_GridMode_AccentSelector : public OvRadioButtonGroup<juce::TextButton, 3, OvCLAF_UpperTrkSelButton>
{
public:
    void resized() override;

protected:
    OvKEVA_GridMode_AccentSelector (std::array<juce::String, 3> texts, const OvRadioGroupStyle& style);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_AccentSelector)
};
