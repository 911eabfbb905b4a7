// The editor's main panel: its layout at the logical size, the global mute
// and MIDI-thru buttons, and the routing of refresh commands by component ID.

#include "support/EditorRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
struct Recorder : public juce::Component
{
    explicit Recorder (const juce::String& id)          { setComponentID (id); }
    void handleCommandMessage (int command) override    { commands.add (command); }
    juce::Array<int> commands;
};
}

TEST (MainPanel, LayoutAtTheLogicalSize)
{
    EditorRig rig;
    rig.openEditor();
    auto& panel = rig.mainPanel();

    EXPECT_EQ (panel.getComponentID(), "mainpanel");
    EXPECT_EQ (panel.getGridModePanel().getComponentID(), "gridmodemain");
    EXPECT_EQ (panel.getTooltipPanel().getBounds(), juce::Rectangle<int> (0, 469, 1260, 23));
    EXPECT_EQ (panel.getTabComponent().getBounds(), juce::Rectangle<int> (1, 34, 1258, 435));
    EXPECT_EQ (panel.getTabComponent().getTabBarDepth(), 0);
    EXPECT_EQ (panel.getMuteButton().getBounds(), juce::Rectangle<int> (71, 2, 30, 30));
    EXPECT_EQ (panel.getThruButton().getBounds(), juce::Rectangle<int> (105, 2, 30, 30));
    EXPECT_EQ (panel.getMenuPanel().getBounds(), juce::Rectangle<int> (138, 1, 761, 32));

    // The grid-mode page fills the tab component, which shows it as its only page.
    EXPECT_EQ (panel.getTabComponent().getNumTabs(), 1);
    EXPECT_EQ (panel.getTabComponent().getTabContentComponent (0), &panel.getGridModePanel());
    EXPECT_EQ (panel.getGridModePanel().getScreenBounds().getPosition(),
               panel.getTabComponent().getScreenBounds().getPosition());

    // Three thin separators at x 69, 103 and 137 over the top strip.
    const auto separators = panel.getSeparatorPath().getBounds();
    EXPECT_NEAR (separators.getX(), 69.0f - 0.25f, 0.01f);
    EXPECT_NEAR (separators.getRight(), 137.0f + 0.25f, 0.01f);
    EXPECT_EQ (separators.getHeight(), 34.0f);

    // Where the overwrite call-out of "Save as" points: the button in main-panel coordinates less one.
    juce::Rectangle<int> saveAs;
    panel.getMenuPanel().getSaveAsButtonPos (saveAs);
    EXPECT_EQ (saveAs, juce::Rectangle<int> (609 + 137, 6, 64, 20));
}

TEST (MainPanel, MuteAndThruFollowTheirParametersBothWays)
{
    EditorRig rig;
    rig.openEditor();
    auto& p = rig.processor;

    struct Case { MappableButton& button; const char* parameterId; const char* name; const char* tooltip; };
    const Case cases[] = { { rig.mainPanel().getMuteButton(), "global_mute", "mute", "Mute" },
                           { rig.mainPanel().getThruButton(), "midithru", "thru", "Midi thru" } };

    for (const auto& c : cases)
    {
        auto* parameter = p.getParamState().getParameter (c.parameterId);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (c.button.paramID, c.parameterId);
        EXPECT_EQ (c.button.getName(), c.name);
        EXPECT_EQ (c.button.getTooltip(), c.tooltip);
        EXPECT_FALSE (c.button.getToggleState());

        // The host (or automation) switches it on: the button lights without a click.
        parameter->setValueNotifyingHost (1.0f);
        ASSERT_TRUE (waitFor ([&] { return c.button.getToggleState(); })) << c.parameterId;

        // A click switches the parameter off again.
        c.button.triggerClick();
        ASSERT_TRUE (waitFor ([&] { return parameter->getValue() < 0.5f; })) << c.parameterId;
        EXPECT_FALSE (c.button.getToggleState());
    }

    EXPECT_FALSE (p.getGlobalData().globalMute.get());
    EXPECT_FALSE (p.getGlobalData().midiThru.get());
}

TEST (MainPanel, RefreshCommandsReachThePanelsByComponentId)
{
    EditorRig rig;
    rig.openEditor();
    auto& panel = rig.mainPanel();
    auto& page = panel.getGridModePanel();

    Recorder track3 ("gridtrk3"), section3 ("gridsec3"), upper ("gridupper"), chainerMain ("chainermain"),
             chainer2 ("chainer2"), unit1 ("gridssunit1"), unit3 ("gridssunit3");
    shadowChildWithId (page, "gridtrk3");
    shadowChildWithId (page, "gridupper");
    page.addChildComponent (track3);
    track3.addChildComponent (section3);
    page.addChildComponent (upper);
    upper.addChildComponent (chainerMain);
    chainerMain.addChildComponent (chainer2);
    upper.addChildComponent (unit1);
    upper.addChildComponent (unit3);

    auto received = [&]
    {
        runMessageLoop (10);
        juce::StringArray out;

        for (auto* r : { &section3, &chainer2, &unit1, &unit3 })
        {
            for (int c : r->commands)
                out.add (r->getComponentID() + ":" + juce::String (c));

            r->commands.clear();
        }

        return out.joinIntoString (" ");
    };

    // Tracks 4..8, chainers 4..8 and commands below 8 have no panel: nothing happens.
    struct Case { int command; const char* expected; };
    const Case cases[] = { { 10, "gridsec3:2000" }, { 12, "" }, { 17, "chainer2:2000" }, { 20, "" }, { 7, "" },
                           { 0, "" }, { 9, "" } };

    for (const auto& c : cases)
    {
        panel.handleCommandMessage (c.command);
        EXPECT_EQ (received(), c.expected) << c.command;
    }

    // 24 and above: the step-value editor of the shown track ("trksel", clamped to 0..2).
    auto* trackSelect = rig.processor.getParamState().getParameter ("trksel");

    for (float shown : { 0.0f, 1.0f })
    {
        trackSelect->setValueNotifyingHost (trackSelect->convertTo0to1 (shown * 2.0f));
        panel.handleCommandMessage (24);
        panel.handleCommandMessage (30);
        const auto unit = shown == 0.0f ? juce::String ("gridssunit1") : juce::String ("gridssunit3");
        EXPECT_EQ (received(), unit + ":0 " + unit + ":0");
    }
}
