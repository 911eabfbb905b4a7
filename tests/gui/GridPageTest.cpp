// The grid-mode page as the hub of its panels: the track focus, its timers
// after construction and preset changes, and what the widget library finds.
#include "support/GridPageRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    juce::String litNumbers (GridPageRig& rig)
    {
        juce::String s;

        for (int t = 0; t < 3; ++t)
            s << (rig.track (t).gridSection.trkSelPanel.selButton.getToggleState() ? "1" : "0");

        return s;
    }
}

TEST (GridPage, FocusesTheSelectedTrackAfterItIsBuilt)
{
    FakeEditor editor;
    auto& p = editor.processor;
    setPlainValue (p, "trksel", 2.0f);

    OvKEVA_GridMode_MainPanel page (p.getParamState(), p.getUndoManager(), p.getMainTree(), p.getGlobalData(),
                                    p.getGridData(), p.getChainerData());
    EXPECT_EQ (page.getComponentID(), "gridmodemain");
    EXPECT_EQ (page.getFocusedTrack(), -1);

    ASSERT_TRUE (waitFor ([&] { return page.getFocusedTrack() == 2; }));
    EXPECT_TRUE (page.getTrackPanel (2).gridSection.trkSelPanel.selButton.getToggleState());

    // The component IDs the editor's main panel routes its commands by.
    for (int n = 1; n <= 3; ++n)
    {
        auto* row = page.findChildWithID ("gridtrk" + juce::String (n));
        ASSERT_NE (row, nullptr);
        EXPECT_NE (row->findChildWithID ("gridsec" + juce::String (n)), nullptr);
    }

    EXPECT_NE (page.findChildWithID ("gridupper"), nullptr);
}

TEST (GridPage, FocusRequestsAndPresetChanges)
{
    GridPageRig rig;
    rig.settle();
    auto& page = *rig.page;
    ASSERT_EQ (page.getFocusedTrack(), 0);
    EXPECT_EQ (litNumbers (rig), "100");

    page.trkSelButtonClicked (1);
    EXPECT_EQ (page.getFocusedTrack(), 1);
    EXPECT_EQ (page.getShownTrack(), 1);
    EXPECT_EQ (litNumbers (rig), "010");

    // A request for the focused track changes nothing, not even a number
    // switched off by hand; the second form applies the focus again.
    rig.track (1).gridSection.trkSelPanel.setTrkSelButtonState (false);
    page.trkSelButtonClicked (1);
    EXPECT_EQ (litNumbers (rig), "000");
    page.trkSelButtonClicked2 (1);
    EXPECT_EQ (litNumbers (rig), "010");

    // Shown without the focus.
    page.setGridTrkSelState (2);
    EXPECT_EQ (page.getShownTrack(), 2);
    EXPECT_EQ (page.getFocusedTrack(), 1);

    // A preset change drops the focus and rebuilds it 50 ms later from the
    // track selector, also when that names the track focused before.
    setPlainValue (rig.processor(), "trksel", 1.0f);
    page.presetIsChanged();
    EXPECT_EQ (page.getFocusedTrack(), -1);
    EXPECT_EQ (page.getTimerInterval (OvKEVA_GridMode_MainPanel::presetFocusTimer), 50);
    ASSERT_TRUE (waitFor ([&] { return page.getFocusedTrack() == 1; }));
    EXPECT_FALSE (page.isTimerRunning (OvKEVA_GridMode_MainPanel::presetFocusTimer));

    page.initAllTriggered();
    EXPECT_EQ (page.getFocusedTrack(), 0);
}

TEST (GridPage, TheWidgetLibraryFindsThePageAsItsHub)
{
    GridPageRig rig;
    rig.settle();
    auto& slot = rig.track (1).ctrlPanel.snapshotPanel.snapButton.buttons[3];
    auto* hub = OvKEVA_GridMode_Hub::find (slot);
    ASSERT_EQ (hub, static_cast<OvKEVA_GridMode_Hub*> (rig.page.get()));

    // A right click on a step bar switches a step through the hub: the cell
    // is set and written.
    hub->gridStateChanged (true, 2, 5, 1);
    EXPECT_TRUE (rig.grid (1, 5).getCell (2).getToggleState());
    EXPECT_EQ (rig.stepValue (1, 0, 5, 2), 1);

    // Positions outside the page do nothing.
    hub->gridStateChanged (true, 8, 0, 1);
    hub->gridStateChanged (true, 0, 0, 3);
    hub->forceToLoadGridCurSnapState (5);

    // After a copy onto the track, the track reloads what the copy wrote.
    rig.processor().getGridData().trk[1].snap[0].blk[5].size = 6;
    hub->forceToLoadGridCurSnapState (1);
    EXPECT_TRUE (waitFor ([&] { return rig.param ("trk2_size6") == 6.0f; }));
}
