// Copying snapshots and blocks by drag and drop: when a drag starts, which
// drops are taken, the confirmation window, and the copy read back from the
// processor's tree and model.
#include "gui/gridmode/OvKEVA_GridMode_ChainerSelectors.h"
#include "gui/gridmode/SnapshotPanel.h"
#include "gui/widgets/BlackLabelBase.h"
#include "gui/widgets/OvMidiLearnMenu.h"
#include "gui/widgets/SnapButtonBase.h"
#include "support/FakeGridHub.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    using Details = juce::DragAndDropTarget::SourceDetails;

    // Builds the details a drop target receives: the description tells the kind of drag
    // ("snapshot" or "blkcp" here), and the source pointer lets the target read the properties the
    // source set on itself when its drag began.
    Details dragOf (juce::Component& source, const juce::String& description)
    {
        return Details (description, &source, { 5, 5 });
    }

    // A drag gesture on the component whose press began `pressMs` ago.
    void dragAfter (juce::Component& c, int pressMs)
    {
        // One timestamp serves both as the event time and, less `pressMs`, as the press time, so
        // the press age the component sees is exactly `pressMs`.
        const auto now = juce::Time::getCurrentTime();
        // The pointer went down at (2, 5) and is now at (20, 5), an 18-pixel move, with the
        // component as both event and originating component and the event flagged as dragged.
        const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), { 20.0f, 5.0f }, leftButton,
                                  juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now,
                                  { 2.0f, 5.0f }, now - juce::RelativeTime::milliseconds (pressMs), 1, true);
        // The handler is called directly instead of through a window, so the component alone
        // decides from the press age whether a drag begins.
        c.mouseDrag (e);
    }

    // Yields null when no confirmation call-out is open, which the tests use to check that one
    // closed or never opened.
    juce::CallOutBox* openBox (juce::Component& editor)    { return findChild<juce::CallOutBox> (editor); }

    OvCopyConfirmWndw* openWindow (juce::Component& editor)
    {
        auto* box = openBox (editor);
        // The window is searched for only inside the call-out, so a missing box gives null instead
        // of a failed search.
        return box != nullptr ? findChild<OvCopyConfirmWndw> (*box) : nullptr;
    }

    void press (juce::Button& b)
    {
        // A JUCE button's triggerClick delivers the click asynchronously, so the message loop must
        // run before the click's effects can be checked.
        b.triggerClick();
        runMessageLoop (20);
    }

    struct CopyDrag : public ::testing::Test
    {
        CopyDrag()
        {
            // The hub sits inside the editor, so slots and labels placed on it are within an
            // editor; the drops in DropsThatCannotCopyOpenNothing show that outside one nothing is
            // shown or copied.
            editor.place (hub, { 0, 0, 1000, 400 });
        }

        OvkevaAudioProcessor& processor() { return editor.processor; }

        // Node names count from 1, so track 0, snapshot 4 is looked up as track 1, snapshot 5.
        juce::ValueTree gridSnapshot (int track, int snapshot)    // 0-based
        {
            return gridNode (processor(), track + 1, snapshot + 1);
        }

        juce::ValueTree chainerSnapshot (int chainer, int snapshot)
        {
            // Example: chainer 0, snapshot 7 walks "cte", then "tk1te", then "sp8te"; if any step
            // is missing, the result is an invalid tree.
            return processor().getMainTree().getChildWithName ("cte").getChildWithName ("tk" + juce::String (chainer + 1) + "te")
                                            .getChildWithName ("sp" + juce::String (snapshot + 1) + "te");
        }

        // Distinctive values in block 3 of a track snapshot, loaded into the
        // model as a state load would.
        void markGridSnapshot (int track, int snapshot)
        {
            auto node = gridSnapshot (track, snapshot);
            const auto t = juce::String (track + 1);
            // Names carry the 1-based track number, so track 0 writes "tk1_bk3_v2"; the checks
            // after a copy show that suffix 2 lands in velo[1], oo5 in stepOnOff[4] and pc4 in
            // pitch[3].
            node.setProperty ("tk" + t + "_bk3_v2", 77.0, nullptr);
            node.setProperty ("tk" + t + "_bk3_oo5", 1, nullptr);
            node.setProperty ("tk" + t + "_bk3_pc4", -7.0, nullptr);
            node.setProperty ("tk" + t + "_bk3_dr", 2, nullptr);
            node.setProperty ("tk" + t + "_bk3_sz", 6, nullptr);
            // Editing the tree alone leaves the grid model as it was; this load makes the marks
            // visible in the model, so a copy can be checked in both.
            processor().updateGridDataSnapshotFromTree();
        }

        FakeEditor editor;
        // Members are destroyed in reverse order, so the hub goes before the editor it was placed
        // in.
        FakeGridHub hub;
    };

    // Two slots of one track or chainer, 60 pixels apart on the hub, serving as drag source and
    // drop target.
    struct SlotPair
    {
        explicit SlotPair (FakeGridHub& hub, int track, int fromSlot, int toSlot, bool grid = true)
            : from (fromSlot), to (toSlot)
        {
            for (auto* s : { &from, &to })
            {
                s->trkIndex = track;
                s->gridFlag = grid;
                // The parameter name follows the kind: track 1 gives "trk2_snap" and chainer 1
                // gives "chner2_snap", which is the name the MIDI-learn test maps its CC to.
                s->paramID = grid ? "trk" + juce::String (track + 1) + "_snap" : "chner" + juce::String (track + 1) + "_snap";
            }

            hub.place (from, { 100, 100, 15, 25 });
            hub.place (to, { 160, 100, 15, 25 });
        }

        SnapButtonBase from, to;
    };
}

TEST_F (CopyDrag, ADragStartsOnlyAfterAPressLongerThan200ms)
{
    SlotPair slots (hub, 1, 2, 3);
    BlackLabelBase label;
    hub.place (label, { 300, 100, 20, 15 });
    label.trkIndex = 2;
    label.blkIndex = 6;

    // A press of exactly 200 ms starts nothing, so the press must be strictly longer than that.
    for (int ms : { 0, 150, 200 })
    {
        dragAfter (slots.from, ms);
        dragAfter (label, ms);
    }

    // A started drag leaves these properties on its source, so their absence shows none of the
    // short presses began one.
    EXPECT_FALSE (slots.from.getProperties().contains ("snapindex"));
    EXPECT_FALSE (label.getProperties().contains ("blkindex"));

    // At 250 ms both start; snapindex is one more than the slot number the button was built with
    // (2 reports 3), while trkindex and blkindex repeat the fields as set.
    dragAfter (slots.from, 250);
    dragAfter (label, 250);

    // The source describes itself for the target.
    EXPECT_EQ ((int) slots.from.getProperties()["snapindex"], 3);
    EXPECT_EQ ((int) slots.from.getProperties()["trkindex"], 1);
    EXPECT_TRUE ((bool) slots.from.getProperties()["gridflag"]);
    EXPECT_EQ ((int) label.getProperties()["blkindex"], 6);
    EXPECT_EQ ((int) label.getProperties()["trkindex"], 2);
}

TEST_F (CopyDrag, SlotsTakeOnlySlotsOfTheirKindFromTheSameEditor)
{
    // Both pairs use track or chainer 0 and slots 1 and 4, so only the grid flag tells them apart.
    SlotPair trackSlots (hub, 0, 1, 4);
    SlotPair chainerSlots (hub, 0, 1, 4, false);
    BlackLabelBase labelA, labelB;
    hub.place (labelA, { 300, 100, 20, 15 });
    hub.place (labelB, { 330, 100, 20, 15 });

    // Each source must first start a drag, or it carries no properties for the targets to compare.
    for (auto* s : { &trackSlots.from, &chainerSlots.from })
        dragAfter (*s, 300);

    // A slot accepts only a snapshot drag whose source matches its own grid flag, and a block
    // label accepts only "blkcp" drags from labels.
    EXPECT_TRUE (trackSlots.to.isInterestedInDragSource (dragOf (trackSlots.from, "snapshot")));
    EXPECT_TRUE (chainerSlots.to.isInterestedInDragSource (dragOf (chainerSlots.from, "snapshot")));
    EXPECT_FALSE (trackSlots.to.isInterestedInDragSource (dragOf (chainerSlots.from, "snapshot")));
    EXPECT_FALSE (chainerSlots.to.isInterestedInDragSource (dragOf (trackSlots.from, "snapshot")));
    EXPECT_TRUE (labelB.isInterestedInDragSource (dragOf (labelA, "blkcp")));
    EXPECT_FALSE (labelB.isInterestedInDragSource (dragOf (trackSlots.from, "snapshot")));
    EXPECT_FALSE (trackSlots.to.isInterestedInDragSource (dragOf (labelA, "blkcp")));

    // A source in another plug-in instance's editor is refused: its indices
    // name that instance's data.
    FakeEditor otherEditor;
    SnapButtonBase otherSlot (1);
    BlackLabelBase otherLabel;
    otherEditor.place (otherSlot);
    otherEditor.place (otherLabel, { 10, 10, 20, 15 });
    dragAfter (otherSlot, 300);
    dragAfter (otherLabel, 300);

    // This source described itself as well, so the refusal rests only on its belonging to another
    // editor.
    EXPECT_FALSE (trackSlots.to.isInterestedInDragSource (dragOf (otherSlot, "snapshot")));
    EXPECT_FALSE (labelB.isInterestedInDragSource (dragOf (otherLabel, "blkcp")));

    // Hovering: slot "A" (index property 1) lights the target.
    SnapButtonBase slotA (0);
    hub.place (slotA, { 400, 100, 15, 25 });
    dragAfter (slotA, 300);
    trackSlots.to.itemDragEnter (dragOf (slotA, "snapshot"));
    // Entering lights the target as if hovered, and leaving returns it to normal.
    EXPECT_EQ (trackSlots.to.getState(), juce::Button::buttonOver);
    trackSlots.to.itemDragExit (dragOf (slotA, "snapshot"));
    EXPECT_EQ (trackSlots.to.getState(), juce::Button::buttonNormal);
}

TEST_F (CopyDrag, SnapshotCopyAsksThenCopiesIntoTreeAndModel)
{
    SlotPair slots (hub, 0, 1, 4);       // "B" onto "E" of track 1
    markGridSnapshot (0, 1);
    // With the history cleared, the canUndo check at the end shows the copy itself added no undo
    // step.
    processor().getUndoManager().clearUndoHistory();

    dragAfter (slots.from, 300);
    // A drop only opens the confirmation; nothing is copied until OK is pressed.
    slots.to.itemDropped (dragOf (slots.from, "snapshot"));

    auto* window = openWindow (editor);
    ASSERT_NE (window, nullptr);
    // Slot numbers 1 and 4 appear as letters B and E.
    EXPECT_EQ (window->getMessage(), "Copy Snapshot from B into E ?");
    EXPECT_EQ (window->getBounds().getWidth(), 214);
    EXPECT_EQ (window->getBounds().getHeight(), 100);
    EXPECT_EQ (window->getMessageBox(), juce::Rectangle<int> (15, 21, 184, 15));
    EXPECT_EQ (window->getCancelButton().getBounds(), juce::Rectangle<int> (21, 56, 74, 27));
    EXPECT_EQ (window->getOkButton().getBounds(), juce::Rectangle<int> (119, 56, 74, 27));
    EXPECT_EQ (window->getOkButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xff98605e));
    EXPECT_EQ (window->getBackgroundColour(), juce::Colour (0xff121212));
    EXPECT_TRUE (openBox (editor)->isAlwaysOnTop());
    EXPECT_EQ (openBox (editor)->findColour (juce::BubbleComponent::outlineColourId), juce::Colour (0xff707070));

    // Cancel copies nothing.
    press (window->getCancelButton());
    EXPECT_EQ (openBox (editor), nullptr);
    // Still 100.0, not the marked 77.0, so cancelling wrote nothing to the destination.
    EXPECT_DOUBLE_EQ ((double) gridSnapshot (0, 4)["tk1_bk3_v2"], 100.0);
    EXPECT_TRUE (hub.calls.isEmpty());

    // The source still carries the properties from its earlier drag, so it can be dropped again
    // without a new drag.
    slots.to.itemDropped (dragOf (slots.from, "snapshot"));
    ASSERT_NE (openWindow (editor), nullptr);
    press (openWindow (editor)->getOkButton());
    EXPECT_EQ (openBox (editor), nullptr);

    const auto dest = gridSnapshot (0, 4);
    EXPECT_DOUBLE_EQ ((double) dest["tk1_bk3_v2"], 77.0);
    EXPECT_EQ ((int) dest["tk1_bk3_oo5"], 1);
    EXPECT_DOUBLE_EQ ((double) dest["tk1_bk3_pc4"], -7.0);
    EXPECT_EQ ((int) dest["tk1_bk3_dr"], 2);
    EXPECT_EQ ((int) dest["tk1_bk3_sz"], 6);

    // Indices are 0-based here: track 1, snapshot E, block 3.
    const auto& block = processor().getGridData().trk[0].snap[4].blk[2];
    EXPECT_FLOAT_EQ (block.velo[1], 77.0f);
    EXPECT_TRUE (block.stepOnOff[4]);
    EXPECT_FLOAT_EQ (block.pitch[3], -7.0f);
    EXPECT_EQ (block.dir, 2);
    EXPECT_EQ (block.size, 6);

    // Exactly one reload, and only of the destination track.
    EXPECT_EQ (hub.calls, juce::StringArray ("reload track 0"));
    EXPECT_FALSE (processor().getUndoManager().canUndo());
}

TEST_F (CopyDrag, SnapshotCopyBetweenTracksAndBetweenChainers)
{
    SnapButtonBase fromTrack2 (2), toTrack3 (2);     // "C" onto "C"
    fromTrack2.trkIndex = 1;
    toTrack3.trkIndex = 2;
    hub.place (fromTrack2, { 100, 100, 15, 25 });
    hub.place (toTrack3, { 100, 200, 15, 25 });
    // Source is track index 1, snapshot C; the destination is track index 2, the same letter.
    markGridSnapshot (1, 2);

    dragAfter (fromTrack2, 300);
    toTrack3.itemDropped (dragOf (fromTrack2, "snapshot"));
    ASSERT_NE (openWindow (editor), nullptr);
    EXPECT_EQ (openWindow (editor)->getMessage(), "Copy Snapshot from C into C ?");
    press (openWindow (editor)->getOkButton());

    EXPECT_DOUBLE_EQ ((double) gridSnapshot (2, 2)["tk3_bk3_v2"], 77.0);
    EXPECT_FLOAT_EQ (processor().getGridData().trk[2].snap[2].blk[2].velo[1], 77.0f);

    // Chainer 1, snapshot A onto H.
    SlotPair chainerSlots (hub, 0, 0, 7, false);
    // Set on the tree only, with no model load, so this copy is checked in the tree alone.
    chainerSnapshot (0, 0).setProperty ("c1_sbk3", 8, nullptr);
    dragAfter (chainerSlots.from, 300);
    chainerSlots.to.itemDropped (dragOf (chainerSlots.from, "snapshot"));
    ASSERT_NE (openWindow (editor), nullptr);
    EXPECT_EQ (openWindow (editor)->getMessage(), "Copy Snapshot from A into H ?");
    press (openWindow (editor)->getOkButton());

    EXPECT_EQ ((int) chainerSnapshot (0, 7)["c1_sbk3"], 8);
    // The hub's calls build up across the test: the earlier track copy's reload comes first.
    EXPECT_EQ (hub.calls, juce::StringArray ("reload track 2", "reload chainer 0"));
}

TEST_F (CopyDrag, BlockCopyAsksThenCopiesBetweenTracks)
{
    BlackLabelBase block2Track1, block5Track3;
    // trkIndex is left as constructed, and the message below names it Track1.
    block2Track1.blkIndex = 1;
    block5Track3.trkIndex = 2;
    block5Track3.blkIndex = 4;
    hub.place (block2Track1, { 100, 300, 20, 15 });
    hub.place (block5Track3, { 200, 100, 20, 15 });

    auto node = gridSnapshot (0, 0);
    node.setProperty ("tk1_bk2_v6", 33.0, nullptr);
    node.setProperty ("tk1_bk2_sz", 7, nullptr);
    processor().updateGridDataSnapshotFromTree();

    dragAfter (block2Track1, 300);
    block5Track3.itemDropped (dragOf (block2Track1, "blkcp"));

    auto* window = openWindow (editor);
    ASSERT_NE (window, nullptr);
    // Numbers are 1-based: blkIndex 1 reads Block2, while trkIndex 2 and blkIndex 4 read Track3
    // and Block5.
    EXPECT_EQ (window->getMessage(), "Copy Block2 of Track1 to Block5 of Track3");
    EXPECT_EQ (window->getBounds().getWidth(), 252);
    EXPECT_EQ (window->getBounds().getHeight(), 126);
    EXPECT_EQ (window->getMessageBox(), juce::Rectangle<int> (18, 26, 216, 19));
    EXPECT_EQ (window->getCancelButton().getBounds(), juce::Rectangle<int> (25, 69, 87, 36));
    EXPECT_EQ (window->getOkButton().getBounds(), juce::Rectangle<int> (140, 69, 87, 36));
    EXPECT_EQ (window->getCancelButton().findColour (juce::TextButton::buttonColourId), juce::Colour (0xff303030).darker (0.2f));
    // Unlike the snapshot call-out, the block call-out is not kept on top.
    EXPECT_FALSE (openBox (editor)->isAlwaysOnTop());

    press (window->getOkButton());

    EXPECT_DOUBLE_EQ ((double) gridSnapshot (2, 0)["tk3_bk5_v6"], 33.0);
    EXPECT_EQ ((int) gridSnapshot (2, 0)["tk3_bk5_sz"], 7);
    // Property v6 of block 5 lands in velo[5] of blk[4], following the same 1-based-to-0-based
    // shift as the snapshot copy.
    EXPECT_FLOAT_EQ (processor().getGridData().trk[2].snap[0].blk[4].velo[5], 33.0f);
    EXPECT_EQ (processor().getGridData().trk[2].snap[0].blk[4].size, 7);
    EXPECT_EQ (hub.calls, juce::StringArray ("reload track 2"));
}

TEST_F (CopyDrag, DropsThatCannotCopyOpenNothing)
{
    SlotPair slots (hub, 0, 3, 5);
    BlackLabelBase label;
    hub.place (label, { 300, 100, 20, 15 });

    // Onto itself.
    dragAfter (slots.from, 300);
    dragAfter (label, 300);
    // A drop of a source onto itself opens no confirmation.
    slots.from.itemDropped (dragOf (slots.from, "snapshot"));
    label.itemDropped (dragOf (label, "blkcp"));

    // A source that never described itself.
    juce::Component stranger;
    // This component never started a drag, so it carries none of the properties a target needs.
    slots.to.itemDropped (dragOf (stranger, "snapshot"));
    label.itemDropped (dragOf (stranger, "blkcp"));
    // The loop runs so that any call-out opened asynchronously would exist before the check.
    runMessageLoop (10);
    EXPECT_EQ (openBox (editor), nullptr);

    // Outside an editor a drop shows nothing and copies nothing.
    juce::Component panel;
    SnapButtonBase loose (5);
    panel.addAndMakeVisible (loose);
    // The loose slot has no editor above it, so the drop leaves it unlit.
    loose.itemDropped (dragOf (slots.from, "snapshot"));
    EXPECT_EQ (loose.getState(), juce::Button::buttonNormal);
    // Even a direct copy request from outside an editor reloads nothing.
    loose.processCopyAndPasteSnapshot (0, 3, 5);
    EXPECT_TRUE (hub.calls.isEmpty());
}

TEST_F (CopyDrag, RightPressOnASlotShowsTheLearnMenuAndDoesNotSelect)
{
    ScopedRightButton rightButtonState;
    MenuCatcher menus;
    SlotPair slots (hub, 1, 0, 6);
    slots.to.setClickingTogglesState (true);
    // CC 42 is mapped to the parameter of track index 1's slots, so the menu can report it.
    processor().midiMapGrid.set (42, "trk2_snap");

    rightClick (slots.to, rightButtonState);

    ASSERT_TRUE (menus.last.has_value());
    EXPECT_EQ (menuLines (menus.last->menu),
               juce::StringArray ("1 Midi Learn", "2 Midi UnLearn", "--", "3 Assigned CC: 42 (off)"));
    // A right press neither toggles nor leaves the slot pressed, although clicks toggle it.
    EXPECT_FALSE (slots.to.getToggleState());
    EXPECT_EQ (slots.to.getState(), juce::Button::buttonNormal);

    menus.choose (OvMidiLearnMenu::learnItemId);
    // Choosing Learn arms MIDI learn for the slot's own parameter.
    EXPECT_EQ (processor().midiLearnParamId, "trk2_snap");

    leftClick (slots.to);
    EXPECT_TRUE (slots.to.getToggleState());
}

TEST (CopyDragSelection, APressThatBecameACopyDragSelectsNoSlotWhenReleased)
{
    // A track's selector and a chainer's on their parameters, slot A lit. The
    // group is made after the editor that owns its parameters, so that it
    // detaches from them before they go.
    auto check = [] (FakeEditor& editor, auto& group, const juce::String& parameter)
    {
        // The lambda runs twice, so each failure is labelled with its parameter.
        SCOPED_TRACE (parameter.toStdString());
        editor.place (group, { 100, 100, 280, 30 });
        group.setAttachment (editor.processor.getParamState(), parameter);

        // Slot B held, dragged and let go: the copy drag ran, nothing selected.
        auto& slotB = group.buttons[1];
        // The centre serves for both press and release, so the release lands on the button as a
        // click would.
        const auto centre = slotB.getLocalBounds().getCentre().toFloat();
        slotB.mouseDown (mouseEvent (slotB, centre, leftButton));
        // After 300 ms the copy drag begins, which the property check below confirms.
        dragAfter (slotB, 300);
        ASSERT_TRUE (slotB.getProperties().contains ("snapindex"));
        slotB.mouseUp (mouseEvent (slotB, centre, leftButton));

        // The parameter stays at 0, so slot A remains selected.
        EXPECT_EQ (plainValue (editor.processor, parameter), 0.0f);
        EXPECT_EQ (litButton (group), 0);
        EXPECT_EQ (slotB.getState(), juce::Button::buttonNormal);

        // Pressed and let go without a drag, it selects.
        leftClick (group.buttons[2]);
        // Slot C without a drag selects, and the parameter takes its index, 2.
        EXPECT_EQ (plainValue (editor.processor, parameter), 2.0f);
        // Removed here so the group, destroyed first at the end of the block, is no longer a child
        // of the editor.
        editor.removeChildComponent (&group);
    };

    {
        FakeEditor editor;
        SnapButton trackSlots;
        check (editor, trackSlots, "trk1_snap");
    }

    {
        FakeEditor editor;
        ChainerSnapButton chainerSlots;
        // Chainer index 0 goes with parameter "chner1_snap".
        chainerSlots.setChainerIndex (0);
        check (editor, chainerSlots, "chner1_snap");
    }
}
