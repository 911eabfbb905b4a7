/*
 * Lets a block label be dragged onto another block label and, once the user confirms, copies the
 * source block onto the target. The drag carries a fixed description, and the source's track and
 * block are stored as properties on the source label. A target accepts only that description from
 * its own editor. On a drop it reads the indices back and ignores a drop on itself. Confirming
 * sends the copy to the processor, then asks the grid-mode hub, if there is one, to reload the
 * destination track.
 */
#include "gui/widgets/BlackLabelBase.h"

#include "gui/OvKeva_EditorInterface.h"
#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/widgets/OvCopyDrag.h"
#include "plugin/PluginProcessor.h"

namespace
{
    // These are the keys under which a dragged label carries its block and track; getBlkIndex and
    // getTrkIndex read them back, and give -1 when a key is absent.
    const juce::Identifier blkIndexKey { "blkindex" };
    const juce::Identifier trkIndexKey { "trkindex" };
}

const juce::String BlackLabelBase::dragDescription { "blkcp" };

BlackLabelBase::BlackLabelBase() = default;
BlackLabelBase::~BlackLabelBase() = default;

void BlackLabelBase::mouseDrag (const juce::MouseEvent& e)
{
    // The callback stores this label's current block and track in its own properties, so the drop
    // target can read them from the source.
    OvCopyDrag::startIfHeld (*this, e, dragDescription, [this]
    {
        getProperties().set (blkIndexKey, blkIndex);
        getProperties().set (trkIndexKey, trkIndex);
    });
}

int BlackLabelBase::getBlkIndex (const SourceDetails& details)
{
    return OvCopyDrag::sourceProperty (details, blkIndexKey, -1);
}

int BlackLabelBase::getTrkIndex (const SourceDetails& details)
{
    return OvCopyDrag::sourceProperty (details, trkIndexKey, -1);
}

bool BlackLabelBase::isInterestedInDragSource (const SourceDetails& details)
{
    // Both tests are needed, so drags of any other kind and drags started in another editor are
    // refused.
    return details.description.toString() == dragDescription
        && OvCopyDrag::isFromSameEditor (details, *this);
}

void BlackLabelBase::itemDragExit (const SourceDetails&)
{
    repaint();
}

juce::String BlackLabelBase::copyMessage (int sourceTrack, int sourceBlock, int destTrack, int destBlock)
{
    // The numbers shown are 1-based: track 0, block 2 copied to track 1, block 0 reads "Copy
    // Block3 of Track1 to Block1 of Track2".
    return "Copy Block" + juce::String (sourceBlock + 1) + " of Track" + juce::String (sourceTrack + 1)
         + " to Block" + juce::String (destBlock + 1) + " of Track" + juce::String (destTrack + 1);
}

void BlackLabelBase::itemDropped (const SourceDetails& details)
{
    const int sourceBlock = getBlkIndex (details);
    const int sourceTrack = getTrkIndex (details);

    // A value of -1 means the source carried no block index.
    if (sourceBlock < 0 || (sourceTrack == trkIndex && sourceBlock == blkIndex))
        return;

    const juce::Colour body (windowColour), light (0xffdddddd);
    const OvCopyConfirmWndw::Colours colours { body, light, body.darker (0.2f), light, light, body };

    // The window can outlive this label; the pointer then turns null and the confirmed copy is
    // dropped.
    juce::Component::SafePointer<BlackLabelBase> safeThis (this);
    auto window = std::make_unique<OvCopyConfirmWndw> (
        sourceTrack, trkIndex, sourceBlock, blkIndex,
        [safeThis] (int srcTrack, int dstTrack, int srcBlock, int dstBlock)
        {
            if (safeThis != nullptr)
                safeThis->processCopyAndPasteSnapshot (srcTrack, dstTrack, srcBlock, dstBlock);
        },
        copyMessage (sourceTrack, sourceBlock, trkIndex, blkIndex), colours, 0.75f);

    OvCopyDrag::showConfirmation (std::move (window), *this, { 0.2f, 0.1f, body, light, false });
}

void BlackLabelBase::processCopyAndPasteSnapshot (int sourceTrack, int destTrack, int sourceBlock, int destBlock)
{
    auto* kevaEditor = OvKeva_EditorInterface::find (*this);

    // Without an enclosing editor nothing is copied or reloaded.
    if (kevaEditor == nullptr)
        return;

    kevaEditor->getKevaProcessor().copyPasteBlockState (sourceTrack, destTrack, sourceBlock, destBlock);

    if (auto* hub = OvKEVA_GridMode_Hub::find (*this))
        hub->forceToLoadGridCurSnapState (destTrack);
}
