// The chain step's snapshot menu as JUCE shows it, in an editor window on an
// X display (run under Xvfb by gui.xvfb.Chainer; skipped elsewhere).
#include "support/ChainerRig.h"

#include <gtest/gtest.h>

using namespace ovtest;
using Kind = OvChainTree::Kind;

namespace
{
    struct ChainerOnDisplay : public DisplayTest
    {
        void SetUp() override
        {
            DisplayTest::SetUp();

            if (IsSkipped())
                return;

            rig = std::make_unique<ChainerRig>();
            showOnDesktop (rig->editor);
            runMessageLoop (50);
        }

        void TearDown() override
        {
            rig.reset();
            runMessageLoop (20);
        }

        juce::Component* menuWindow() { return openMenuWindow (rig->editor); }

        std::unique_ptr<ChainerRig> rig;
    };
}

TEST_F (ChainerOnDisplay, TheStepMenuOpensInTheEditorAndItsChoiceIsStored)
{
    auto& panel = rig->gridPanel (0);
    auto& button = panel.getSnapButton (2);

    leftClick (button);
    ASSERT_TRUE (waitFor ([&] { return menuWindow() != nullptr; }));

    // Nine items of 0.027 of the editor's width, at least 0.08 of it wide.
    auto* menu = menuWindow();
    EXPECT_GE (menu->getWidth(), 100);
    int items = 0;
    for (auto* item : menu->getChildren())
        if (item->getHeight() > 10)
        {
            EXPECT_EQ (item->getHeight(), 34);
            ++items;
        }
    EXPECT_EQ (items, 9);

    // Down four times: "Track Snapshot C".
    for (int i = 0; i < 4; ++i)
        menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    menu->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (waitFor ([&] { return menuWindow() == nullptr && panel.getSnapChoice (2) == 3; }));
    EXPECT_EQ (rig->stored (0, 0, Kind::snapChoice, 2), "3");

    // Escape dismisses it: the choice stays, and is written again.
    rig->chainNode (0, 0).setProperty (OvChainTree::key (Kind::snapChoice, 0, 2), 6, nullptr);
    leftClick (button);
    ASSERT_TRUE (waitFor ([&] { return menuWindow() != nullptr; }));
    menuWindow()->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (waitFor ([&] { return rig->stored (0, 0, Kind::snapChoice, 2) == "3"; }));
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
}
