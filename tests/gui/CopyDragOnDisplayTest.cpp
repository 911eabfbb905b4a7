// Drag and drop of snapshot slots and block labels with JUCE's own drag
// machinery, driven by mouse events through the editor windows on an X display
// (run under Xvfb by gui.xvfb.CopyDrag; skipped elsewhere).
#include "gui/gridmode/OvKEVA_GridMode_ChainerSelectors.h"
#include "gui/gridmode/SnapshotPanel.h"
#include "gui/widgets/BlackLabelBase.h"
#include "gui/widgets/SnapButtonBase.h"
#include "support/FakeGridHub.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    struct CopyDragOnDisplay : public DisplayTest
    {
        void SetUp() override
        {
            DisplayTest::SetUp();

            if (IsSkipped())
                return;

            // Small windows, side by side on Xvfb's default 640 x 480 screen.
            editor = std::make_unique<FakeEditor>();
            editor->setSize (windowSize, windowSize);
            editor->place (hub, { 0, 0, windowSize, windowSize });
            showOnDesktop (*editor);
        }

        void TearDown() override
        {
            editor.reset();
            runMessageLoop (20);
        }

        static OvCopyConfirmWndw* openWindow (juce::Component& window)
        {
            auto* box = findChild<juce::CallOutBox> (window);
            return box != nullptr ? findChild<OvCopyConfirmWndw> (*box) : nullptr;
        }

        static constexpr int windowSize = 300;

        std::unique_ptr<FakeEditor> editor;
        FakeGridHub hub;
        ScopedRightButton rightButtonState;
    };
}

TEST_F (CopyDragOnDisplay, ASlotDraggedOntoAnotherCopiesAfterOk)
{
    SnapButtonBase slotB (1), slotE (4);
    hub.place (slotB, { 100, 100, 20, 25 });
    hub.place (slotE, { 200, 100, 20, 25 });
    gridNode (editor->processor, 1, 2).setProperty ("tk1_bk4_v7", 21.0, nullptr);
    editor->processor.updateGridDataSnapshotFromTree();

    // A quick drag does nothing.
    dragAndDropInWindows (*editor, slotB, *editor, slotE, 150);
    EXPECT_EQ (openWindow (*editor), nullptr);

    dragAndDropInWindows (*editor, slotB, *editor, slotE, 400);
    auto* window = openWindow (*editor);
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getMessage(), "Copy Snapshot from B into E ?");

    clickInWindow (*editor, window->getOkButton());
    EXPECT_EQ (openWindow (*editor), nullptr);
    EXPECT_DOUBLE_EQ ((double) gridNode (editor->processor, 1, 5)["tk1_bk4_v7"], 21.0);
    EXPECT_FLOAT_EQ (editor->processor.getGridData().trk[0].snap[4].blk[3].velo[6], 21.0f);
    EXPECT_EQ (hub.calls, juce::StringArray ("reload track 0"));
}

TEST_F (CopyDragOnDisplay, ACopyGestureNeverSelectsASlot)
{
    // A track's selector and a chainer's, each on its parameter, slot A lit.
    SnapButton trackSlots;
    ChainerSnapButton chainerSlots;
    chainerSlots.setChainerIndex (0);
    auto& state = editor->processor.getParamState();

    struct Case { OvRadioButtonGroupBase& group; SnapButtonBase* slots; juce::String parameter; };
    const Case cases[] = { { trackSlots, trackSlots.buttons.data(), "trk1_snap" },
                           { chainerSlots, chainerSlots.buttons.data(), "chner1_snap" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameter.toStdString());
        hub.place (c.group, { 10, 100, 280, 30 });
        c.group.setAttachment (state, c.parameter);
        auto& slotB = c.slots[1];
        auto& slotE = c.slots[4];

        // Dragged from B onto E: the question comes, and while it waits and
        // after "Cancel" the slot that plays is still A.
        dragAndDropInWindows (*editor, slotB, *editor, slotE, 400);
        auto* window = openWindow (*editor);
        ASSERT_NE (window, nullptr);
        EXPECT_EQ (plainValue (editor->processor, c.parameter), 0.0f);
        EXPECT_EQ (litButton (c.group), 0);
        clickInWindow (*editor, window->getCancelButton());
        ASSERT_EQ (openWindow (*editor), nullptr);
        runMessageLoop (150);
        EXPECT_EQ (plainValue (editor->processor, c.parameter), 0.0f);
        EXPECT_EQ (litButton (c.group), 0);

        // A quick press on B released over E is no click of either.
        dragAndDropInWindows (*editor, slotB, *editor, slotE, 100);
        runMessageLoop (150);
        EXPECT_EQ (openWindow (*editor), nullptr);
        EXPECT_EQ (plainValue (editor->processor, c.parameter), 0.0f);
        EXPECT_EQ (litButton (c.group), 0);

        // A click selects, as on any button.
        clickInWindow (*editor, c.slots[2]);
        EXPECT_EQ (plainValue (editor->processor, c.parameter), 2.0f);
        EXPECT_EQ (litButton (c.group), 2);
        hub.removeChildComponent (&c.group);
    }
}

TEST_F (CopyDragOnDisplay, ABlockLabelDraggedOntoAnotherCopiesAfterOk)
{
    BlackLabelBase block1, block3;
    block3.blkIndex = 2;
    block3.trkIndex = 1;
    hub.place (block1, { 100, 200, 20, 15 });
    hub.place (block3, { 250, 200, 20, 15 });
    gridNode (editor->processor, 1, 1).setProperty ("tk1_bk1_g2", 12.0, nullptr);

    dragAndDropInWindows (*editor, block1, *editor, block3, 400);
    auto* window = openWindow (*editor);
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getMessage(), "Copy Block1 of Track1 to Block3 of Track2");

    clickInWindow (*editor, window->getOkButton());
    EXPECT_DOUBLE_EQ ((double) gridNode (editor->processor, 2, 1)["tk2_bk3_g2"], 12.0);
    EXPECT_EQ (hub.calls, juce::StringArray ("reload track 1"));
}

TEST_F (CopyDragOnDisplay, ADropFromAnotherPluginWindowIsRefused)
{
    SnapButtonBase target (4);
    BlackLabelBase targetLabel;
    hub.place (target, { 200, 100, 20, 25 });
    hub.place (targetLabel, { 250, 200, 20, 15 });

    FakeEditor other;
    other.setSize (windowSize, windowSize);
    SnapButtonBase source (1);
    BlackLabelBase sourceLabel;
    other.place (source, { 100, 100, 20, 25 });
    other.place (sourceLabel, { 100, 200, 20, 15 });
    showOnDesktop (other, { windowSize + 20, 0 });
    ASSERT_EQ (other.getScreenPosition(), juce::Point<int> (windowSize + 20, 0));

    // Both windows belong to one process, as two instances in one host do.
    for (auto [from, to] : { std::pair<juce::Component*, juce::Component*> { &source, &target }, { &sourceLabel, &targetLabel } })
    {
        dragAndDropInWindows (other, *from, *editor, *to, 400);
        EXPECT_EQ (findChild<juce::CallOutBox> (*editor), nullptr);
        EXPECT_EQ (findChild<juce::CallOutBox> (other), nullptr);
    }

    EXPECT_TRUE (hub.calls.isEmpty());
}

