#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>

/** The step cells of one block of one track: each cell is the on/off state of
    one step ("tk<t>_bk<b>_oo<j>" in the shown snapshot node of the main tree).

    The grid handles the mouse itself: a press inverts the cell under the
    pointer and a sweep paints that new state across the used cells of the
    row (only the pointer's horizontal position counts). Every change is
    written at once into the main tree through the undo manager; a stroke is
    one undo transaction, which ends 30 ms after its last write.

    The grid follows the main tree: whatever changes its keys in the shown
    snapshot (undo, redo, a copy, a randomiser, a state load) shows in the
    cells at once, so an operation that writes the whole row (randomise,
    clear, rotate) always starts from what the tree holds.

    Only the first stepSize cells are shown and take part; the others keep
    their state and their tree values. Message thread only.
*/
class OvKEVA_GridMode_Block_GridPanel : public OvKeva_GuiBase,
                                        private juce::ValueTree::Listener
{
public:
    explicit OvKEVA_GridMode_Block_GridPanel (juce::UndoManager& undoManager);
    ~OvKEVA_GridMode_Block_GridPanel() override;

    /** Binds the grid to the step keys of `kind` ("oo") and shows snapshot
        `snapshot` (0..7). The parameter state is not used. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree, juce::String kind, int snapshot);

    /** Shows snapshot 0..7 (clamped): loads the cells from its node. */
    void snapShotChanged (int snapshot);

    /** Writes one cell's state into the shown snapshot (nothing for null). */
    void updateStepTreeState (juce::Button* cell);

    /** Writes all eight cells into the shown snapshot. */
    void updateTreeState();

    /** 0 randomises the used steps (a step is on when a draw in 0..1 is
        above 0.55); anything else clears all eight. Then writes all eight.
        Neither moves the focus. */
    void trigRndRst (int flag);

    /** Rotates the used steps one place: 0 left, anything else right, with
        notification; then writes all eight. */
    void shiftArrowClicked (int direction);

    /** stepSize = n clamped to 1..8, then lays the cells out again. */
    void setStepSize (int n);

    /** The used, shown and enabled cell whose bounds hold the point (left and
        top edges inclusive), or nullptr; the gaps hit nothing. */
    juce::TextButton* getButtonAtLocation (juce::Point<int> point);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerID) override;
    void handleAsyncUpdate() override;

    juce::TextButton& getCell (int index)                        { return cells[(size_t) juce::jlimit (0, numSteps - 1, index)]; }
    const juce::RectangleList<float>& getCellRectsF() const noexcept { return cellRectsF; }
    const juce::RectangleList<int>& getCellRects() const noexcept    { return cellRects; }
    int getSnapIndex() const noexcept                            { return snapIndex; }

    static constexpr int numSteps = 8;
    static constexpr int transactionTimer = 1;
    static constexpr int transactionDelayMs = 30;
    static constexpr float randomOnThreshold = 0.55f;
    static const juce::Identifier treeIdProperty;

    int trkIndex = 0;
    int blkIndex = 0;
    int stepSize = 4;

    /** Where the randomiser draws from; empty: the grid's reseeded juce::Random. */
    std::function<float()> randomDraw;

private:
    juce::ValueTree snapshotNode() const;
    const juce::Identifier& stepKey (int step) const;
    void loadCells();
    static bool isOn (const juce::var* stored);
    void beginWrite();
    void setCellNormal (juce::TextButton* cell);

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    juce::SharedResourcePointer<OvCLAF_GridButton> look;
    juce::TextButton* curCell = nullptr;
    bool paintState = false;
    int rowCentreY = 0;
    juce::RectangleList<int> cellRects;
    juce::RectangleList<float> cellRectsF;
    std::array<juce::TextButton, numSteps> cells;
    juce::String stepKind;
    std::array<juce::Identifier, numSteps> stepKeys;
    juce::ValueTree mainTree;
    int snapIndex = 0;
    juce::Random random;
    juce::UndoManager& undoManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_Block_GridPanel)
};
