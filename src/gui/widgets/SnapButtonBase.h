#pragma once

#include "gui/OvKeva_ColorTheme.h"
#include "gui/widgets/MappableControls.h"
#include "gui/windows/OvCopyConfirmWndw.h"

/** The button of one snapshot slot "A".."H" of a track or a chainer.

    It is a MappableButton: a left click works as on any text button (the
    selector that holds the slots lights it); a right press opens the
    MIDI-learn menu of the selector's parameter (paramID) instead. A slot held for more than 200 ms
    can be dragged onto another slot of the same kind (track slots onto track
    slots, chainer slots onto chainer slots) in the same editor; after the user
    confirms, the processor copies the dragged snapshot onto the target and the
    grid-mode page reloads the target track or chainer.
*/
class SnapButtonBase : public MappableButton,
                       public juce::DragAndDropContainer,
                       public juce::DragAndDropTarget
{
public:
    explicit SnapButtonBase (int slot);

    /** A fresh slot for the other's snapshot index only. */
    SnapButtonBase (const SnapButtonBase& other);

    ~SnapButtonBase() override;

    using OvConfirmWndw = OvCopyConfirmWndw;

    /** A press released over the slot clicks it, as on any button; a press
        released elsewhere, and a press that became a copy drag, do nothing:
        copying a snapshot never selects the slot it came from. */
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    /** The source's slot + 1 (1..8), or -1. */
    static int getSrcIndex (const SourceDetails&);

    /** The source's track or chainer (0-based), or -1. */
    static int getTrkIndex (const SourceDetails&);

    /** Whether the source is a track slot. */
    static bool checkGridFlag (const SourceDetails&);

    /** Copies snapshot `sourceSlot` of track (or chainer) `sourceTrack` onto
        snapshot `destSlot` of this slot's track (or chainer), then reloads it. */
    void processCopyAndPasteSnapshot (int sourceTrack, int sourceSlot, int destSlot);

    /** The confirmation message for a copy from slot `from` into slot `to`. */
    juce::String copyMessage (int from, int to) const;

    /** The description every slot drag carries. */
    static const juce::String dragDescription;

    const int snapIndex;
    bool gridFlag = true;
    int trkIndex = 0;

private:
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;
    bool copyDragStarted = false;   // the current press became a copy drag
    const juce::StringArray letters { "A", "B", "C", "D", "E", "F", "G", "H" };

    JUCE_LEAK_DETECTOR (SnapButtonBase)
};
