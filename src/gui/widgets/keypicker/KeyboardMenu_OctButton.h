#pragma once

#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvRadioButtonGroup.h"

/** The octave selector of the chord-note edit window: eleven radio buttons
    for octaves 0..10, labelled in the host's octave numbering (-2..8 for most
    hosts), under the caption "Octave". A click tells the enclosing edit window
    to update its combo. */
class KeyboardMenu_OctButton : public OvRadioButtonGroup<MappableButton, 11, OvCLAF_DirButton>
{
public:
    KeyboardMenu_OctButton();
    ~KeyboardMenu_OctButton() override;

    /** Selects octave clamp(v, 0, 10) without notification. */
    void setValue (float v);

    /** One octave up or down, as a click, within 0..10. */
    void setOctShift (bool up);

    /** The button-on colour of all eleven buttons: the track's accent colour. */
    void setTrkIndex (int track);

    void paint (juce::Graphics&) override;
    void resized() override    { resize_guiBounds(); }
    void resize_guiBounds() override;

    juce::Label octaveLabel;

protected:
    void selectionClicked (int index) override;

private:
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardMenu_OctButton)
};
