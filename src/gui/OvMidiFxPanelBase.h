#pragma once

#include "gui/OvDesktopOpener.h"
#include "gui/OvGuiBase.h"
#include "gui/widgets/MappableControls.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** The base of an editor panel for one MIDI-effect unit: a narrow strip on
    the left (power and minimise buttons, the loaded preset's name running
    upward, the menu button) and a main area that a derived panel fills.

    The base gives such a panel its own presets (XML files in the scale or
    chord preset folder of the per-user settings, by panelIndex), a menu to
    load, save, initialise and manage them, the power and minimised states, and
    whole panels dragged between unit slots by the strip ("midifx0".."midifx8").
    What a panel holds, saves and loads is the derived panel's business, told
    through the virtual hooks, which do nothing here.

    Saving writes a temporary file and replaces the preset only when that
    succeeded; a failure leaves the old file and is reported in the editor.
    Folders are opened with the desktop's launcher, never through a shell.

    Message thread only.
*/
class OvMidiFxPanelBase : public OvKeva_GuiBase,
                          public juce::DragAndDropContainer,
                          public juce::DragAndDropTarget
{
public:
    OvMidiFxPanelBase();
    ~OvMidiFxPanelBase() override;

    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override {}
    void resized() override {}
    void calloutBoxButtonIsClicked (int id) override;

    //==========================================================================
    // Hooks for the derived panel.
    virtual void initialize() {}
    virtual void minimizedButtonClicked() {}
    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    bool shouldDrawDragImageWhenOver() override    { return true; }
    virtual void addLocalVtToParentVt (juce::ValueTree&) {}
    virtual void updateFxStateFromVt (const juce::ValueTree&) {}
    virtual void onoffButtonStateChange (bool) {}

    /** The preset's XML; the base gives an empty element named `name`. */
    virtual std::unique_ptr<juce::XmlElement> getXmlStateForSaveingPreset (const juce::String& name);
    virtual void createParamMap() {}

    //==========================================================================
    /** Binds the power button to the parameter and makes it its MIDI-learn ID. */
    void setPowerButtonAttach (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Lays out the strip and the buttons from the panel's size. */
    void prepareGlobalPart();
    void resizeGlobalStuff()    { prepareGlobalPart(); }

    /** Fills the strip and the main area (or, minimised, the whole panel) in
        the context's current colour. */
    void paintGlobalStuff (juce::Graphics&);

    /** While a panel is dragged over this one: a line along its top edge. */
    void dDFocusPaint (juce::Graphics&);

    /** Whether the point (panel coordinates) lies on the drag handle: the
        strip above the height of the menu button. */
    bool isMousePosForDragDrop (juce::Point<int>) const;

    /** Starts dragging the panel when the pointer is on the handle. */
    void PanelDragAndDrop (const juce::MouseEvent&);

    /** Restores the power and minimised states (with their click handlers). */
    void loadGlobalState (const juce::ValueTree&);

    /** Loads entry `index` of the last listing. */
    void presetLoadHandler (int index);

    /** Lists the folder again and loads the next or previous preset; with no
        current preset forward gives the first and backward the last. */
    void presetSelectArrow (bool forward, juce::String& currentName, juce::String& folder);

    /** 1000 overwrites the current preset, anything else asks for a file. */
    void savePreset (int mode);

    /** What saving does with the file chosen in the save dialog: made legal,
        given the preset extension unless it has it (in any case), written when
        its folder may be written to (otherwise the editor says so). */
    void saveToFile (const juce::File& chosen);

    juce::PopupMenu getMyMenu (bool saveEnabled, bool filesOnly, bool noFiles);
    void addFilesToMenu (juce::PopupMenu&, const juce::String& folder);
    void openMenu (juce::Button*);
    void menuHandler (int itemId, juce::Component*);
    juce::PopupMenu getDeleteItemMenu()    { return {}; }
    void colorMappingGlobalStuff() {}

    /** The settings folder of this panel's presets: the scale folder for
        panels 0 and 1, the chord folder for panel 2, none otherwise; empty
        outside an editor. */
    juce::String getSettingsPresetFolder() const;

    enum MenuIds
    {
        saveId = 1000,
        saveAsId = 1001,
        openFolderId = 1002,
        setFolderId = 1003,
        initializeId = 1004,
        firstPresetId = 1005
    };

    /** The program that opens folders (for tests). */
    OvDesktopOpener& getDesktopOpener() noexcept    { return desktopOpener; }

    juce::SharedResourcePointer<OvCLAF_Base> lafPower, lafMinimize, lafSpare, lafCaption, lafMenu;
    juce::Rectangle<int> mainArea;
    juce::Rectangle<float> globalArea;
    juce::Path globalPath, mainPath;
    MappableButton powerButton;
    juce::TextButton minimizeButton, menuButton;
    juce::Label captionLabel;
    int panelIndex = 0;
    const juce::StringArray dragDescriptions { "midifx0", "midifx1", "midifx2", "midifx3", "midifx4",
                                               "midifx5", "midifx6", "midifx7", "midifx8" };
    bool isDragOver = false;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;
    juce::StringArray presetFiles;
    juce::String presetFolder;
    juce::String presetExtension;
    juce::String currentPresetPath;
    juce::String powerStateKey { "fx_harm_onoff" };
    juce::String minimizedStateKey { "minimized" };
    std::unique_ptr<juce::FileChooser> fileChooser;

private:
    juce::String ownDragDescription() const;
    void addFileItems (juce::PopupMenu&, juce::Array<juce::File> files);
    bool writePresetFile (const juce::File& target);
    void storeSettingsFolder (const juce::String& path);

    OvDesktopOpener desktopOpener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvMidiFxPanelBase)
};
