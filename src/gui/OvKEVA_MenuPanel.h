#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

/** The strip across the top of the editor: the version label, the plug-in
    menu button, the preset button showing the current preset's name, the
    previous and next preset arrows, "Save" and "Save as", and the product and
    maker captions at its ends. Laid out at 761 x 32 in the editor's logical
    layout. Every click goes to the editor found among the parents.

    "Undo", "Redo" and "Browser" exist (undo and redo are wired) but the
    layout gives them no room, so they do not show.
*/
class OvKEVA_MenuPanel : public OvKeva_GuiBase
{
public:
    enum ButtonIndex { versionLabel, menuButton, presetButton, previousButton, nextButton,
                       saveButton, saveAsButton, productCaption, makerCaption, numButtons };

    OvKEVA_MenuPanel();
    ~OvKEVA_MenuPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void valueChanged (juce::Value&) override;
    void calloutBoxButtonIsClicked (int id) override;
    void updateCompColor() override;
    void resize_guiBounds() override;

    /** The shown preset name follows this value. */
    void setPresetNameSrc (const juce::Value& source);

    /** Where the "Save as" button lies, in the main panel's coordinates: its
        bounds in the bar moved right by the offset the main panel stored. */
    void getSaveAsButtonPos (juce::Rectangle<int>& area) const;
    void setSaveAsOffsetX (int offset) noexcept    { saveAsOffsetX = offset; }

    /** Asks at the "Save" button whether to overwrite the current preset. */
    void openOverWritePresetWndw();

    /** Does nothing: the editor shows that message itself. */
    void OpenPresetFolderNotFoundWndw() {}

    juce::TextButton& getButton (ButtonIndex index) noexcept    { return *buttons[index]; }
    juce::TextButton& getUndoButton() noexcept                  { return undoButton; }
    juce::TextButton& getRedoButton() noexcept                  { return redoButton; }
    juce::TextButton& getBrowserButton() noexcept               { return browserButton; }
    const juce::RectangleList<int>& getLayoutList() const       { return layoutList; }

    static juce::String getVersionText()    { return "ver 1.2.1"; }

private:
    juce::SharedResourcePointer<OvCLAF_PresetButton> buttonLook;
    juce::SharedResourcePointer<OvCLAF_MenuLabel> menuLabelLook;

    juce::RectangleList<int> layoutList;
    juce::Rectangle<int> productArea, makerArea, middleStrip;
    juce::Value presetNameValue;

    juce::OwnedArray<juce::TextButton> buttons;
    juce::TextButton undoButton, redoButton, browserButton;
    int saveAsOffsetX = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_MenuPanel)
};
