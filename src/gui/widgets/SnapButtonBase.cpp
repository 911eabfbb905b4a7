/*
 * Handles a snapshot slot's press, copy drag and drop. A press goes to MappableButton until
 * OvCopyDrag::startIfHeld begins a drag; copyDragStarted then diverts the later drags and the
 * release, so that press never clicks the slot. The source writes its slot + 1, track and grid
 * flag into its own properties, and targets read them back through the static getters. A drop
 * opens a confirmation window whose callback has the processor copy the snapshot and the grid-mode
 * hub reload the target.
 */
#include "gui/widgets/SnapButtonBase.h"

#include "gui/OvKeva_EditorInterface.h"
#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/widgets/OvCopyDrag.h"
#include "plugin/PluginProcessor.h"

namespace
{
    const juce::Identifier snapIndexKey { "snapindex" };
    const juce::Identifier trkIndexKey { "trkindex" };
    const juce::Identifier gridFlagKey { "gridflag" };
}

const juce::String SnapButtonBase::dragDescription { "snapshot" };

SnapButtonBase::SnapButtonBase (int slot)
    : snapIndex (slot)
{
}

// Delegating leaves gridFlag, trkIndex and copyDragStarted at their defaults (true, 0, false),
// whatever the other's values are.
SnapButtonBase::SnapButtonBase (const SnapButtonBase& other)
    : SnapButtonBase (other.snapIndex)
{
}

SnapButtonBase::~SnapButtonBase() = default;

//==============================================================================
void SnapButtonBase::mouseDown (const juce::MouseEvent& e)
{
    copyDragStarted = false;
    MappableButton::mouseDown (e);
}

void SnapButtonBase::mouseDrag (const juce::MouseEvent& e)
{
    // The drag and drop keeps sending the press's drags here.
    if (copyDragStarted)
        return;

    // Down only while the pointer is over the slot, as any button.
    MappableButton::mouseDrag (e);

    // The slot is stored as snapIndex + 1, so slot 0 (A) reads as 1 and any value of 0 or below
    // means no slot; an absent property reads as -1, see getSrcIndex.
    copyDragStarted = OvCopyDrag::startIfHeld (*this, e, dragDescription, [this]
    {
        auto& props = getProperties();
        props.set (snapIndexKey, snapIndex + 1);
        props.set (trkIndexKey, trkIndex);
        props.set (gridFlagKey, gridFlag);
    });

    // The press can no longer click the slot, so its pressed look is dropped.
    if (copyDragStarted)
        setState (juce::Button::buttonNormal);
}

void SnapButtonBase::mouseUp (const juce::MouseEvent& e)
{
    if (! copyDragStarted)
    {
        MappableButton::mouseUp (e);
        return;
    }

    copyDragStarted = false;
    setState (juce::Button::buttonNormal);
}

//==============================================================================
int SnapButtonBase::getSrcIndex (const SourceDetails& details)
{
    return OvCopyDrag::sourceProperty (details, snapIndexKey, -1);
}

int SnapButtonBase::getTrkIndex (const SourceDetails& details)
{
    return OvCopyDrag::sourceProperty (details, trkIndexKey, -1);
}

bool SnapButtonBase::checkGridFlag (const SourceDetails& details)
{
    // An absent flag reads as 0, which counts as a chainer slot.
    return OvCopyDrag::sourceProperty (details, gridFlagKey, 0) > 0;
}

bool SnapButtonBase::isInterestedInDragSource (const SourceDetails& details)
{
    return details.description.toString() == dragDescription
        && checkGridFlag (details) == gridFlag
        && OvCopyDrag::isFromSameEditor (details, *this);
}

void SnapButtonBase::itemDragEnter (const SourceDetails& details)
{
    // Only a source that carries a slot (1..8) lights the target.
    if (getSrcIndex (details) > 0)
        setState (juce::Button::buttonOver);
}

void SnapButtonBase::itemDragExit (const SourceDetails&)
{
    setState (juce::Button::buttonNormal);
}

juce::String SnapButtonBase::copyMessage (int from, int to) const
{
    // For example, copyMessage (0, 2) gives "Copy Snapshot from A into C ?".
    return "Copy Snapshot from " + letters[from] + " into " + letters[to] + " ?";
}

void SnapButtonBase::itemDropped (const SourceDetails& details)
{
    const int sourceSlot = getSrcIndex (details) - 1;
    const int sourceTrack = getTrkIndex (details);

    // Rejects a source with no slot (getSrcIndex -1 gives -2) and a slot dropped onto itself, e.g.
    // track 2, slot C onto track 2, slot C.
    if (sourceSlot < 0 || (sourceTrack == trkIndex && sourceSlot == snapIndex))
        return;

    const juce::Colour body (theme->buttonColor), light (0xffdddddd);
    const OvCopyConfirmWndw::Colours colours { body, light, body, light, light, body };

    // The confirmation may answer after this button is gone; the callback then does nothing.
    juce::Component::SafePointer<SnapButtonBase> safeThis (this);
    // The callback ignores the window's destination track: processCopyAndPasteSnapshot always
    // pastes into this button's trkIndex.
    auto window = std::make_unique<OvCopyConfirmWndw> (
        sourceTrack, trkIndex, sourceSlot, snapIndex,
        [safeThis] (int srcTrack, int, int srcSlot, int dstSlot)
        {
            if (safeThis != nullptr)
                safeThis->processCopyAndPasteSnapshot (srcTrack, srcSlot, dstSlot);
        },
        copyMessage (sourceSlot, snapIndex), colours, 0.91f);

    OvCopyDrag::showConfirmation (std::move (window), *this,
                                  { 0.17f, 0.08f, body, juce::Colour (0xff707070), true });
    setState (juce::Button::buttonNormal);
}

void SnapButtonBase::processCopyAndPasteSnapshot (int sourceTrack, int sourceSlot, int destSlot)
{
    auto* kevaEditor = OvKeva_EditorInterface::find (*this);

    if (kevaEditor == nullptr)
        return;

    auto& processor = kevaEditor->getKevaProcessor();
    auto* hub = OvKEVA_GridMode_Hub::find (*this);

    // gridFlag picks the track copy or the chainer copy; a missing hub only skips the reload, and
    // the copy still happens.
    if (gridFlag)
    {
        processor.copyPasteGridSnapshot (sourceTrack, trkIndex, sourceSlot, destSlot);

        if (hub != nullptr)
            hub->forceToLoadGridCurSnapState (trkIndex);
    }
    else
    {
        processor.copyPasteChnerSnapshot (sourceTrack, trkIndex, sourceSlot, destSlot);

        if (hub != nullptr)
            hub->forceToLoadChnerCurSnapState (trkIndex);
    }
}
