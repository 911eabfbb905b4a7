#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerGridPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerSelectors.h"
#include "gui/widgets/FxKnob.h"
#include "gui/widgets/OvRndRstButton.h"
#include "model/KevaGridModeChainerData.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The editor of one chainer: its chain in a horizontally scrolling view
    (the chainer grid panel), and below it the direction selector, the speed
    knob "Spd /4".."Spd x4", the length knob "Size 2".."Size 128", the
    snapshot selector "A".."H" and the randomise/reset button "R", all in
    the chainer's accent colour.

    Built without an index; the chainer panel then calls setTrkIndex and,
    once the parameter state is at hand, setAttachment. Switching the
    chainer's snapshot reloads the chain and restores the direction, speed
    and length stored with that snapshot into their parameters.

    Command messages: 0 randomises the chain, 1 initialises it, 2000 reloads
    the unit from the chainer model. Message thread only.
*/
class OvKEVA_GridMode_ChainerUnit : public OvKeva_GuiBase
{
public:
    enum Commands { randomiseCommand = 0, initialiseCommand = 1, reloadCommand = 2000 };

    OvKEVA_GridMode_ChainerUnit();
    ~OvKEVA_GridMode_ChainerUnit() override;

    /** The chainer edited (0-based, 0..2 in this editor) and its colours. */
    void setTrkIndex (int chainer);

    /** Binds the controls to the parameters and chain of chainer
        chainerIndex + 1 and loads its current snapshot. */
    void setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree);

    /** Reloads the unit from the chainer's current snapshot in the model. */
    void snapShotChanged (KevaGridModeChainerData& chainers);

    /** Applies the length knob's value to the chain display. */
    void stepSizeChanged();

    void handleCommandMessage (int commandId) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::SharedResourcePointer<OvCLAF_FlatMenu> flatMenuLook;
    juce::SharedResourcePointer<OvCLAF_StepSnapButton> stepSnapLook;
    juce::SharedResourcePointer<OvCLAF_RcButton> rcButtonLook;
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> knobLook;

    int chainerIndex = 0;
    int curSnapIndex = 0;

    std::unique_ptr<OvKEVA_GridMode_ChainerGridPanel> gridPanel;
    juce::Viewport viewport;
    ChainerDirButton dirButton;
    ChainerSnapButton snapButton;
    OvRndRstButton rndRstButton;
    FxKnob spdKnob;
    FxKnob stepSizeKnob;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> stepSizeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> spdAttachment;

private:
    void setUpKnob (FxKnob& knob, const juce::String& name, const juce::String& tooltip);
    void colourKnob (FxKnob& knob, juce::Colour background, juce::Colour text, juce::Colour outline);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerUnit)
};
