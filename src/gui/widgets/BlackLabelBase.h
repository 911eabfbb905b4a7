#pragma once

#include "gui/windows/OvCopyConfirmWndw.h"

/** The block-number label at the head of a block's control strip.

    Held for more than 200 ms it can be dragged onto the label of another block
    of the same or another track in the same editor; after the user confirms,
    the processor copies the block (direction, size, step on/off states and
    step values, in each track's current snapshot) onto the target block and
    the grid-mode page reloads the target track. No other mouse handling.
*/
class BlackLabelBase : public juce::Label,
                       public juce::DragAndDropContainer,
                       public juce::DragAndDropTarget
{
public:
    BlackLabelBase();
    ~BlackLabelBase() override;

    using OvConfirmWndw = OvCopyConfirmWndw;

    void mouseDrag (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override {}
    void itemDragExit (const SourceDetails&) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    /** The source's block (0-based), or -1. */
    static int getBlkIndex (const SourceDetails&);

    /** The source's track (0-based), or -1. */
    static int getTrkIndex (const SourceDetails&);

    /** Copies the block, then reloads the destination track. */
    void processCopyAndPasteSnapshot (int sourceTrack, int destTrack, int sourceBlock, int destBlock);

    /** "Copy Block<b> of Track<t> to Block<b'> of Track<t'>" (1-based numbers). */
    static juce::String copyMessage (int sourceTrack, int sourceBlock, int destTrack, int destBlock);

    /** The description every block drag carries. */
    static const juce::String dragDescription;

    /** Body colour of the confirmation window. */
    static constexpr juce::uint32 windowColour = 0xff303030;

    int trkIndex = 0;
    int blkIndex = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlackLabelBase)
};
