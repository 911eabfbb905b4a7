#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/OvDesktopOpener.h"
#include "gui/OvKEVA_MainPanel.h"
#include "gui/OvKeva_EditorInterface.h"
#include "gui/OvMainMenuHandler.h"
#include "gui/laf/OvCLAF_Base.h"
#include "gui/windows/OvMessageWindow.h"
#include "gui/windows/OvPresetChooserWndw.h"
#include "model/OvTimerDebounce.h"
#include "plugin/OvPresetArchive.h"

class OvkevaAudioProcessor;

/** The plug-in's editor window.

    The whole interface is laid out at the logical size 1260 x 492 in one child,
    the main panel, which the editor draws scaled to the window's width with one
    transform (scale = width / 1260; the window keeps the aspect ratio
    2.5609756 between 0.4 and 8 times the logical size). The scale is kept in
    the settings and the window opens at it.

    Besides the layout the editor installs the shared base look, routes the
    processor's commands to the main panel, shows one overlay message at a
    time, runs the plug-in and preset menus and the preset arrows, undo and
    redo, and reads and writes the preset files.

    Nothing it opens outlives it: menus and call-outs still open when it closes
    are dismissed and report nothing.

    Message thread only.
*/
class OvkevaAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public OvMainMenuHandler,
                                   public OvKeva_EditorInterface,
                                   public juce::FileDragAndDropTarget,
                                   public juce::DragAndDropContainer,
                                   private juce::MultiTimer
{
public:
    static constexpr int logicalWidth = OvKEVA_MainPanel::logicalWidth;
    static constexpr int logicalHeight = OvKEVA_MainPanel::logicalHeight;
    static constexpr float aspectRatio = 2.5609756f;
    static constexpr float minScale = 0.4f;
    static constexpr float maxScale = 8.0f;

    enum TimerIds
    {
        initAllTimerId = 0,         // 50 ms after "Initialize All Param Values"
        initTreeTimerId = 1,        // nothing starts it
        resizerPlacementTimerId = 2,// nothing starts it
        presetChangedTimerId = 3,   // 60 ms after a preset was chosen in the menu or with an arrow
        resizableTimerId = 4,       // 10 ms after construction
        pendingCommandsTimerId = 5, // 30 ms after a command for the main panel
        scaleSaveTimerId = 6        // 500 ms after the last size change: the scale goes to the settings file
    };

    static constexpr int scaleSaveDelayMs = 500;

    OvkevaAudioProcessorEditor (OvkevaAudioProcessor& processor, juce::ValueTree mainTree, juce::ValueTree scaleTree,
                                KevaGlobalData& globalData, KevaGridModeData& gridData,
                                KevaGridModeChainerData& chainerData, KevaEuclidModeData& euclidData, LfoData& lfoData,
                                ScaleData& scaleData, MidiRecData& midiRecData, juce::Value& repaintToggle,
                                juce::Value& auxValue, juce::ValueTree presetInfo);
    ~OvkevaAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;
    void menuItemSelected (int id) override;

    // OvKeva_EditorInterface
    juce::Component& getEditorComponent() override    { return *this; }
    OvkevaAudioProcessor& getKevaProcessor() override  { return kevaProcessor; }

    //==============================================================================
    // What the menu bar's buttons call.
    void openPluginMenu (juce::Button* button);
    void openPresetMenu (juce::Button* button);
    void presetArrow (int direction);
    void triggerUndoRedo (int which);

    /** Loads the preset file of a preset-menu id. A preset that does not
        load stays where the arrows go on from, while the current preset
        (which a save writes) stays the one loaded last. */
    void loadMyPreset (int id);

    //==============================================================================
    // Overlay messages: at most one is shown; opening one replaces it.
    void openPresetFolderPermDeniedWndw() override;
    void OpenPresetFolderNotFoundWndw();
    void openAboutWndw();
    void openMessageWndw (const juce::String& title, const juce::String& message, float textScale) override;
    void closeMessageWndw();
    OvMessageWindow* getMessageWindow() const noexcept    { return messageWindow.get(); }

    //==============================================================================
    // Preset files (see OvPresetArchive.h for the format and the write rules).

    /** 0 saves over the current preset file (or saves as when there is
        none), anything else saves as a new file through the chooser. */
    void savePreset (int saveAs);

    /** The save-as chooser's answer (an empty File when it was dismissed):
        writes the preset, or asks first when its archive exists. */
    void saveAsChosen (const juce::File& picked);

    /** The overwrite question's answer: 0 overwrites the file asked about,
        1 opens the chooser again. */
    void calloutBoxButtonIsClicked (int id);

    /** Loads a preset archive; a file that is no preset of this plug-in
        changes nothing and shows why. Answers whether it loaded. */
    bool loadPresetWithFile (const juce::File& file);

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    OvPresetChooserWndw* getFileChooser() const noexcept    { return fileChooser.get(); }

    /** Where the save-as chooser opens: the folder of the last preset loaded
        or saved since a preset folder was chosen, else the preset folder
        (the default one is created when missing); when neither exists, the
        nearest folder above the preset folder that does, so that no folder's
        name is offered as a file name. */
    juce::File getSaveAsStartFolder();
    const juce::String& getPendingOverwritePath() const noexcept    { return pendingOverwritePath; }

    //==============================================================================
    void updateResizeCorner (bool on);
    void setFoldState (bool folded);
    void resizeCornerResizer();
    void resetWindowSize();
    void presetIsChanged();
    bool getModSrcPolarity (int index) const;
    void closeNoteMapFloatWndw() {}

    /** Makes the window resizable within 0.4 to 8 times the logical size at
        the fixed aspect ratio, with the corner resizer; the host may resize it
        too when allowed. */
    void makeResizable (bool allowHostToResize);

    /** Every host may resize the window but FruityLoops. */
    static bool hostMayResize (juce::PluginHostType::HostType) noexcept;

    /** The scale at which the window opens: the stored scale, kept within
        0.4 to 8 (1 for one that is not a number). */
    static float openingScale (float storedScale) noexcept;

    /** Size of the window at a scale: int(1260 x s) by int(492 x s). */
    static juce::Point<int> sizeForScale (float scale) noexcept;

    OvKEVA_MainPanel& getMainPanel() noexcept                 { return mainPanel; }
    OvDesktopOpener& getDesktopOpener() noexcept              { return desktopOpener; }
    const juce::Array<int>& getPendingCommands() const noexcept { return pendingCommands; }
    bool isWindowTimerRunning (int timerId) const             { return isTimerRunning (timerId); }

private:
    void timerCallback (int timerId) override;
    void initializeEverything();
    void applySizeRules (bool allowHostToResize, bool useCorner, float aspect);
    void openOnDesktop (const juce::File& target, const juce::String& title, const juce::String& whatItIs);
    void launchSaveAsChooser();
    void askWhetherToOverwrite (const juce::File& archive);
    void saveOverArchive (const juce::File& archive, bool isNewFile);
    bool writePreset (const ovkeva::preset::SaveTarget& target, bool isNewFile);
    void dismissOpenMenusAndCallOuts();

    OvkevaAudioProcessor& kevaProcessor;
    juce::SharedResourcePointer<OvCLAF_Base> baseLook;
    OvKEVA_MainPanel mainPanel;
    bool folded = false;
    juce::String pendingOverwritePath;

    // The preset the menu or an arrow reached last when it did not load, and
    // the current preset at that moment: while that is still the current
    // one, the arrows step on from the preset that did not load.
    juce::String unloadedPresetPath, currentWhenUnloaded;

    // Commands for the main panel, posted together 30 ms after the last one.
    juce::Array<int> pendingCommands;

    // A resize writes the scale to the settings file once, when it ends.
    OvTimerDebounce scaleSave { *this, scaleSaveTimerId, scaleSaveDelayMs };

    std::unique_ptr<OvMessageWindow> messageWindow;
    std::unique_ptr<OvPresetChooserWndw> fileChooser;
    OvDesktopOpener desktopOpener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvkevaAudioProcessorEditor)
};
