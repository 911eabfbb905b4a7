#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the grid-mode page offers the widgets inside it.

    The grid-mode main panel is the hub of the page: a widget deep in the tree
    finds it by walking up its parents (find()) and asks it to pass an event to
    the other side of the tree. A widget outside any grid-mode page finds
    nothing and skips the call.

    Tracks, blocks, steps and chainers are 0-based.
*/
class OvKEVA_GridMode_Hub
{
public:
    virtual ~OvKEVA_GridMode_Hub() = default;

    /** Switches step `step` of block `block` of track `track` on or off in its
        step grid, which writes it into the main tree. */
    virtual void gridStateChanged (bool on, int step, int block, int track) = 0;

    /** Reloads the track from its current snapshot (after a snapshot or
        block was copied onto it). */
    virtual void forceToLoadGridCurSnapState (int track) = 0;

    /** Reloads the chainer from its current snapshot (after a chainer
        snapshot was copied onto it). */
    virtual void forceToLoadChnerCurSnapState (int chainer) = 0;

    /** Exclusive solo: switches off the solo of every shown track but `track`. */
    virtual void trkSoloIsActivated (int track) = 0;

    /** Gives the track the focus (nothing when it has it already). */
    virtual void trkSelButtonClicked (int track) = 0;

    /** The step values of block `block` of track `track` were shifted in
        the upper panel (0 left, 1 right): the block's step cells follow. */
    virtual void UpperShiftArrowClicked (int track, int block, int direction) { juce::ignoreUnused (track, block, direction); }

    /** The nearest ancestor of the component that is a hub, or nullptr. */
    static OvKEVA_GridMode_Hub* find (const juce::Component& c)
    {
        return c.findParentComponentOfClass<OvKEVA_GridMode_Hub>();
    }
};

/** The step-value editor of one block of one track, as a label of its value
    display sees it: a typed value is written into the step's tree property. */
class OvKEVA_GridMode_StepValueTarget
{
public:
    virtual ~OvKEVA_GridMode_StepValueTarget() = default;

    /** Writes `value` as the step value of kind `kindCode` ("v", "g", "pc", "p",
        "st" or "r") of step `step` (0..7) of the shown snapshot. */
    virtual void setStepValueFromLabel (float value, juce::String kindCode, int step) = 0;

    static OvKEVA_GridMode_StepValueTarget* find (const juce::Component& c)
    {
        return c.findParentComponentOfClass<OvKEVA_GridMode_StepValueTarget>();
    }
};
