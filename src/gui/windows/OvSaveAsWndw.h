#pragma once

#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/OvComboBox.h"
#include "gui/windows/OvDialogColours.h"

/** A save-as form kept in the library: preset name, author, category and
    rating, written into the preset-information tree by "Save as" (no file is
    written); "Cancel" only closes the enclosing call-out box. "Save as" is
    enabled while the name holds text. The editor it is given is only kept. */
class OvSaveAsWndw : public juce::Component
{
public:
    OvSaveAsWndw (juce::Component& editor, juce::ValueTree presetInfo, juce::String caption,
                  juce::String defaultAuthor, const OvDialogColours&);
    ~OvSaveAsWndw() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Closes the enclosing call-out box (the button is not used). */
    void exitWndw (juce::Button*);

    static const juce::StringArray categories;
    static const juce::StringArray ratings;
    static constexpr int categoryBase = 100000;
    static constexpr int ratingBase = 400001;

    juce::TextButton saveAsButton, cancelButton;
    juce::Label nameCaption, authorCaption, categoryCaption, ratingCaption;
    juce::TextEditor nameEditor, authorEditor;
    OvComboBox categoryBox, ratingBox;

private:
    void save();
    void nameChanged();

    juce::SharedResourcePointer<OvCLAF_Base> buttonLook;
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    juce::SharedResourcePointer<OvCLAF_FlatMenu> categoryLook;
    juce::SharedResourcePointer<OvCLAF_Base> ratingLook;
    juce::ValueTree presetInfo;
    juce::Component& editor;
    juce::String caption;
    const OvDialogColours colours;
    juce::RectangleList<int> buttonAreas;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvSaveAsWndw)
};
