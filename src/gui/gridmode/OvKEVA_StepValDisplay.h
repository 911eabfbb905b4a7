#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/EditableLabel.h"

#include <array>

/** One row of numbers under a block unit's step bars: eight labels showing
    the values of one step parameter of the block's steps, of which the first
    stepSize show, sharing the width equally and centred. The block unit
    links each label's text to its step bar's value.

    Message thread only.
*/
class OvKEVA_StepValDisplay : public OvKeva_GuiBase
{
public:
    static constexpr int numLabels = 8;

    OvKEVA_StepValDisplay();
    ~OvKEVA_StepValDisplay() override;

    /** The labels' component name, step index, range and title from the step
        kind with this display name ("velo", "gate", "ptch", "prob", "shft",
        "roll"); any other name gives an empty title and the range 0 to 0. */
    void setParamName (const juce::String& displayName);

    /** Shows labels 0..n-1 and lays them out again. */
    void setStepSize (int n);

    int getStepSize() const noexcept                    { return stepSize; }
    EditableLabel& getLabel (int index)                 { return labels[(size_t) juce::jlimit (0, numLabels - 1, index)]; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    int stepSize = 4;
    juce::Rectangle<float> bgArea;
    std::array<EditableLabel, numLabels> labels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_StepValDisplay)
};
