#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/OvGuiBase.h"
#include "gui/OvKEVA_MenuPanel.h"
#include "gui/OvKEVA_TooltipPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/MappableControls.h"

class KevaGlobalData;
class KevaGridModeData;
class KevaGridModeChainerData;
class KevaEuclidModeData;
class LfoData;
class ScaleData;
class MidiRecData;

/** The editor's one child, always laid out at the logical size 1260 x 492
    (the editor scales it): the global mute and MIDI-thru buttons and the menu
    bar across the top, the tooltip bar along the bottom, and between them the
    grid-mode page as the only page of a tab component whose tab bar is hidden.

    It passes the editor's preset and initialise notifications on to the page,
    and routes the processor's refresh commands to the panels concerned, found
    by component ID.
*/
class OvKEVA_MainPanel : public OvKeva_GuiBase
{
public:
    static constexpr int logicalWidth = 1260;
    static constexpr int logicalHeight = 492;

    /** Commands to the page's panels. */
    enum PanelCommands { reloadPageCommand = 0, reloadSnapshotCommand = 2000 };

    OvKEVA_MainPanel (juce::AudioProcessorValueTreeState& parameters, juce::UndoManager& undoManager,
                      juce::ValueTree mainTree, juce::ValueTree scaleTree, juce::ValueTree keymapTree,
                      KevaGlobalData& globalData, KevaGridModeData& gridData, KevaGridModeChainerData& chainerData,
                      KevaEuclidModeData& euclidData, LfoData& lfoData, ScaleData& scaleData, MidiRecData& midiRecData,
                      juce::Value& presetName);
    ~OvKEVA_MainPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;

    /** A preset or state was loaded. */
    void presetIsChanged();

    /** Everything was re-initialised. */
    void initAllTriggered();

    /** Shows track 0..2 in the upper panel. */
    void setGridTrkSelState (int track);

    /** Does nothing. */
    void modeButtonClicked() {}

    OvKEVA_MenuPanel& getMenuPanel() noexcept                       { return menuPanel; }
    OvKEVA_TooltipPanel& getTooltipPanel() noexcept                 { return tooltipPanel; }
    OvKEVA_GridMode_MainPanel& getGridModePanel() noexcept          { return gridModePanel; }
    juce::TabbedComponent& getTabComponent() noexcept               { return tabComponent; }
    MappableButton& getMuteButton() noexcept                        { return muteButton; }
    MappableButton& getThruButton() noexcept                        { return thruButton; }
    const juce::Path& getSeparatorPath() const noexcept             { return separatorPath; }

private:
    void postToPanel (std::initializer_list<juce::String> path, int commandId);

    juce::SharedResourcePointer<OvCLAF_MainModeButton> modeButtonLook;
    juce::SharedResourcePointer<OvCLAF_MuteButton> muteButtonLook;
    juce::TabbedComponent tabComponent { juce::TabbedButtonBar::TabsAtLeft };
    OvKEVA_GridMode_MainPanel gridModePanel;
    OvKEVA_MenuPanel menuPanel;
    OvKEVA_TooltipPanel tooltipPanel;
    MappableButton muteButton, thruButton;
    juce::Path separatorPath;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> muteAttachment, thruAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_MainPanel)
};
