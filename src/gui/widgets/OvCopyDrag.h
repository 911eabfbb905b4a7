#pragma once

#include "gui/windows/OvCopyConfirmWndw.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What the snapshot slots and the block labels share for copying by drag
    and drop: the drag start, the drop test and the confirmation call-out.

    Drags run through the nearest juce::DragAndDropContainer among the source's
    parents (the editor). A drop is taken only from a source inside the same
    editor as the target: another plug-in instance's window belongs to another
    processor, whose indices mean nothing here.
*/
namespace OvCopyDrag
{
    /** A press must last longer than this before it becomes a drag. */
    constexpr int minPressMs = 200;

    /** Starts dragging `source` with `description` when the press has lasted
        more than minPressMs and no drag is active in its container; the image
        is the source's snapshot at 90 % opacity. `beforeStart` runs just before
        the drag starts (to write the source's properties). Returns whether
        the drag was started. */
    bool startIfHeld (juce::Component& source, const juce::MouseEvent&, const juce::var& description,
                      const std::function<void()>& beforeStart);

    /** Whether source and target lie inside one and the same editor. */
    bool isFromSameEditor (const juce::DragAndDropTarget::SourceDetails&, const juce::Component& target);

    /** An int property of the drag's source component, read through its text
        form; `fallback` when the drag has no source or the source lacks it. */
    int sourceProperty (const juce::DragAndDropTarget::SourceDetails&, const juce::Identifier& key, int fallback);

    /** How a confirmation call-out is shown: its size as fractions of the
        editor's width, its bubble colours and whether it stays on top. */
    struct BoxStyle
    {
        float widthFactor, heightFactor;
        juce::Colour background, outline;
        bool alwaysOnTop;
    };

    /** Shows the window in a call-out box (which owns it) pointing at
        `pointAt`, with the enclosing editor as parent. Without an editor the
        window is deleted and false returned. */
    bool showConfirmation (std::unique_ptr<OvCopyConfirmWndw>, juce::Component& pointAt, const BoxStyle&);
}
