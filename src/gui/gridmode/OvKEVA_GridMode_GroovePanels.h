#pragma once

#include "gui/OvGuiBase.h"
#include "gui/widgets/FxKnob.h"
#include "gui/widgets/MappableControls.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

/*  Swing and humanize: global amounts that each track switches on or off for
    itself. Two one-row panels of the same build sit below the chainer unit:
    a caption, the amount knob, a caption for the switches and the switches of
    tracks 1..3. */

/** Three independent toggle buttons "1", "2", "3", one per track shown,
    bound to "trk<k>" + suffix ("_swgonoff" or "_humonoff"), each learnable
    for its own parameter. Message thread only. */
class SwgTrkButton : public OvKeva_GuiBase
{
public:
    static constexpr int numTracks = 3;

    SwgTrkButton();
    ~SwgTrkButton() override;

    void setAttachment (juce::AudioProcessorValueTreeState& state, juce::String suffix);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::SharedResourcePointer<OvCLAF_DirButton> look;
    std::array<MappableButton, numTracks> buttons;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> attachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwgTrkButton)
};

/** The row of one amount: caption, knob, switch caption and switches.
    GridSwingPanel and GridHumizePanel differ only in their table. */
class GridGroovePanel : public OvKeva_GuiBase
{
public:
    struct Table
    {
        juce::String caption;          // also the knob's name
        juce::String switchCaption;
        juce::String knobTooltip;
        juce::String parameterID;
        juce::String switchSuffix;
        double displayLow, displayHigh; // the range typed values are read in
        bool plusSign;                 // "+" before amounts above 0
    };

    ~GridGroovePanel() override;

    /** Binds the switches and the knob to their parameters. */
    void setAttachment (juce::AudioProcessorValueTreeState& state);

    /** The knob's text of an amount: floor (100 x value), then " %", with
        "+" before amounts above 0 where the table says so. */
    static juce::String amountText (double value, bool plusSign);

    void paint (juce::Graphics&) override;
    void resized() override;

    const Table table;

    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    juce::SharedResourcePointer<OvCLAF_NumbBox> knobLook;
    juce::Path separator;
    juce::Label caption;
    juce::Label switchCaption;
    FxKnob knob;
    SwgTrkButton switches;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachment;

protected:
    explicit GridGroovePanel (Table);

private:
    void setUpCaption (juce::Label& label, const juce::String& text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridGroovePanel)
};

/** The knob of "swing" (-1..1, "+25 %") and the switches "trk<k>_swgonoff". */
class GridSwingPanel : public GridGroovePanel
{
public:
    GridSwingPanel();
};

/** The knob of "humanize" (0..1, "50 %") and the switches "trk<k>_humonoff". */
class GridHumizePanel : public GridGroovePanel
{
public:
    GridHumizePanel();
};
