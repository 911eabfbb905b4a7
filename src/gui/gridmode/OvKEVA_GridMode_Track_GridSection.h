#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_BlockPanel.h"
#include "gui/gridmode/TrkSelPanel.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/MappableControls.h"

#include <array>
#include <memory>
#include <utility>

class KevaGridModeData;

/** The wide strip of a track row: the track selector strip, eight blocks of
    which one page of four is shown (blocks 1-4 or 5-8, "trk<t>_page"), and
    the page button. Component ID "gridsec<n>" (n = track + 1); command 2000
    reloads the blocks from the track's current snapshot. */
class OvKEVA_GridMode_Track_GridSection : public OvKeva_GuiBase
{
public:
    OvKEVA_GridMode_Track_GridSection (juce::UndoManager& undoManager, juce::ValueTree mainTree,
                                       KevaGridModeData& gridData, int track);
    ~OvKEVA_GridMode_Track_GridSection() override;

    /** Binds the blocks to the current snapshot, the page button and the
        selector strip, then shows the page. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree);

    /** Reloads every block from the track's current snapshot and announces
        every block's step count again. */
    void initAllTriggered();

    /** Reloads every block from the track's current snapshot. */
    void snapShotChanged();

    /** Lights the track number exactly when `track` is this track. */
    void setFocusedTrkIndex (int track);

    /** Rotates the steps of block 0..7 (0 left, anything else right). */
    void shiftArrowClicked (int block, int direction);

    /** Block 0..7 shows n (1..8) steps; other blocks: only a new layout. */
    void stepSizeChanged (int block, int n);

    /** The page button and the blocks are enabled exactly when on (the
        hidden page's blocks too). */
    void trkOnOffButtonClicked (bool on);

    /** Shows the page of the page button, enables the shown page's blocks
        while the track is on, and tells the grid-mode page. */
    void blockPageButtonClicked();

    /** The track's current snapshot, 0..7. */
    int getCurSnapIndex() const;

    void handleCommandMessage (int commandId) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    std::array<OvKEVA_GridMode_BlockPanel, 8> blockPanels;
    TrkSelPanel trkSelPanel;
    MappableButton pageButton;

    static constexpr int reloadCommand = 2000;
    static constexpr int pageDelayMs = 250;

private:
    template <size_t... I>
    static std::array<OvKEVA_GridMode_BlockPanel, 8> makeBlocks (juce::UndoManager& um, std::index_sequence<I...>)
    {
        return { ((void) I, OvKEVA_GridMode_BlockPanel (um))... };
    }

    enum class Reload { quiet, announcingSizes };
    void reload (Reload);
    bool isPowerOn() const;

    juce::SharedResourcePointer<OvCLAF_TrkSelButton> selLook;
    juce::SharedResourcePointer<OvCLAF_BlkPageButton> pageLook;
    KevaGridModeData& gridData;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> pageAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_Track_GridSection)
};
